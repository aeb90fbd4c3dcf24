#include "sdk/seam/i_vemu_preloader.h"

#include <utility>

namespace Vemu {

void IVemuPreloader::IsVemu(DL_OnDone _onDone) {
  if (mi_this != nullptr) {
    mi_this->OnIsVemu(std::move(_onDone));
    return;
  }
  ml_waiting.push_back(std::move(_onDone));
}

void IVemuPreloader::Set_this(IVemuPreloader* _preloader) {
  mi_this = _preloader;
  if (mi_this == nullptr) return;
  // The implementation may call back inside OnIsVemu and a callback may call IsVemu again, so the
  // list is taken before any of it runs.
  std::vector<DL_OnDone> waiting = std::exchange(ml_waiting, {});
  for (DL_OnDone& onDone : waiting) mi_this->OnIsVemu(std::move(onDone));
}

}  // namespace Vemu
