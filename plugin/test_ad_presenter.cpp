/*
 * Holds the one process-wide presenter behind a mutex, so Set can replace it while plug-in threads
 * call Get.
 */
#include "plugin/test_ad_presenter.h"

#include <mutex>

namespace plugin {
namespace {
struct Slot {
  std::mutex mutex;
  std::shared_ptr<TestAdPresenter> presenter;
};
Slot& PresenterSlot() {
  static Slot* slot = new Slot();  // never destroyed: plug-in threads read it until exit
  return *slot;
}
}  // namespace

void TestAdPresenter::Set(std::shared_ptr<TestAdPresenter> presenter) {
  Slot& s = PresenterSlot();
  const std::lock_guard lock(s.mutex);
  s.presenter = std::move(presenter);
}

std::shared_ptr<TestAdPresenter> TestAdPresenter::Get() {
  Slot& s = PresenterSlot();
  const std::lock_guard lock(s.mutex);
  // The returned copy shares ownership, so a presenter replaced in the meantime lives until its
  // caller is done.
  return s.presenter;
}

}  // namespace plugin
