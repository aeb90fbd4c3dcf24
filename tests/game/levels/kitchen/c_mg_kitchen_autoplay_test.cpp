// The kitchen played by the autoplay: it drags every apron, dish and glass onto its owner (misses
// included) until the bar is full and presses `next`, or now and then presses `back`.
#include <gtest/gtest.h>

#include "game/core/c_autoplay.h"
#include "game/core/e_level.h"
#include "tests/game/levels/kitchen/kitchen_fixture.h"

namespace kg_test {
namespace {

class KitchenAutoplayTest : public KitchenFixture {
 protected:
  void SetUp() override {
    game::C_Autoplay::SetForced(true);
    KitchenFixture::SetUp();
    // A draw that plays the kitchen through without `back` (any draw passes, some take longer).
    engine::Random::Seed(1);
  }
  void TearDown() override {
    game::C_Autoplay::SetForced(false);
    KitchenFixture::TearDown();
  }
};

TEST_F(KitchenAutoplayTest, ItDressesAndFeedsEveryChildAndMovesOn) {
  // A `back` sends the day to the start screen; the autoplay then plays its way back here.
  int backs = 0;
  bool playing = true;  // in the kitchen with its change over (arriving is a change too)
  const bool leftForward = Until(
      [&] {
        const bool here = Manager().c_usedLevel == kitchen;
        if (playing && here && Manager().IsChanging()) {
          if (Manager().m_idWorkLevel == 3) return true;
          ++backs;
        }
        playing = here && !Manager().IsChanging();
        return false;
      },
      600);
  ASSERT_TRUE(leftForward) << backs << " presses of back";
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_FALSE(Apron(slot).IsShown());
    EXPECT_FALSE(Dish(slot, 0).IsShown());
    EXPECT_FALSE(Dish(slot, 1).IsShown());
  }
  EXPECT_TRUE(game::C_Progressbar::mc_this->Done());
  ASSERT_TRUE(Until([&] { return Manager().c_usedLevel != kitchen; }, 15));
  EXPECT_EQ(Manager().m_idWorkLevel, static_cast<int>(game::E_Level::bedroom));
}

}  // namespace
}  // namespace kg_test
