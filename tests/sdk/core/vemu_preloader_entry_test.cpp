#include <gtest/gtest.h>

#include <vector>

#include "sdk/seam/i_vemu_preloader.h"

namespace {

using Vemu::DL_OnDone;
using Vemu::IVemuPreloader;

// Answers every IsVemu at once, as a ready SDK does.
class ReadyPreloader final : public IVemuPreloader {
 public:
  int asked = 0;
  void OnIsVemu(DL_OnDone _onDone) override {
    ++asked;
    _onDone();
  }
};

// A call made before start-up sets its slot waits, and is answered once, in order, when it does;
// a callback that asks again is answered too.
TEST(VemuPreloaderEntry, CallsBeforeTheSlotIsSetAreHandedOverInOrder) {
  std::vector<int> order;
  IVemuPreloader::IsVemu([&] { order.push_back(1); });
  IVemuPreloader::IsVemu([&] {
    order.push_back(2);
    IVemuPreloader::IsVemu([&] { order.push_back(3); });
  });
  EXPECT_TRUE(order.empty());

  ReadyPreloader preloader;
  IVemuPreloader::Set_this(&preloader);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(preloader.asked, 3);

  IVemuPreloader::IsVemu([&] { order.push_back(4); });
  EXPECT_EQ(order.back(), 4);
  IVemuPreloader::Set_this(nullptr);
}

}  // namespace
