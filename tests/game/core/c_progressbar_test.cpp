// The bar: ten stars fill a target of 20 and `next` shows once; a star landing the frame after the
// fill reached the target still shows `next`; stars in flight when the bar is taken down never
// fill it afterwards; an exhausted pool adds nothing; a reached target is drawn as a full bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/c_button.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_star.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_Progressbar;

class BarTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 3));
    bar = C_Progressbar::mc_this;
    bar->f_ActivBar(20);
  }
  bool NextShown() { return Ui().Button(6)->IsShown(); }
  C_Progressbar* bar = nullptr;
};

TEST_F(BarTest, TenStarsFillTheBarAndShowNextOnce) {
  for (int i = 0; i < 12; ++i) {
    bar->f_StarDone();
    Frames(40);
  }
  EXPECT_GE(bar->Fill(), 20.0f);
  EXPECT_TRUE(bar->Done());
  EXPECT_TRUE(NextShown());
  Ui().f_DiactivButton(6);
  Frames(60);
  bar->f_StarDone();  // a late star: cheers and a pulse, no second `next`
  Frames(60);
  EXPECT_FALSE(NextShown());
}

TEST_F(BarTest, AStarLandingRightAfterTheLastFillStillShowsNext) {
  for (int i = 0; i < 9; ++i) {
    bar->f_StarDone();
    Frames(40);
  }
  bar->f_StarDone();
  // Step until the fill reaches its target, then land another star before the fill's own check.
  ASSERT_TRUE(Until([&] { return bar->Fill() >= 20.0f; }, 2));
  bar->f_StarDone();
  Frames(40);
  EXPECT_TRUE(bar->Done());
  EXPECT_TRUE(NextShown());
}

TEST_F(BarTest, StarsInFlightWhenTheBarGoesDownNeverFillIt) {
  for (int i = 0; i < 9; ++i) {
    bar->f_StarDone();
    Frames(40);
  }
  bar->f_AddProgress({0, 0});
  bar->f_AddProgress({0.5f, 0});
  Frames(5);
  EXPECT_FALSE(bar->f_DiactivBar());
  Frames(150);
  EXPECT_FALSE(bar->Done());
  EXPECT_FALSE(NextShown());
  for (game::C_Star* star : bar->Stars()) EXPECT_TRUE(star->IsFree());
}

TEST_F(BarTest, AnExhaustedPoolAddsNothing) {
  const std::size_t pool = bar->Stars().size();
  for (std::size_t i = 0; i < pool + 3; ++i) bar->f_AddProgress({0, 0});
  for (game::C_Star* star : bar->Stars()) EXPECT_FALSE(star->IsFree());
  Frames(150);
  EXPECT_NEAR(bar->Fill(), 2.0f * static_cast<float>(pool), 0.01f);
}

TEST_F(BarTest, AReachedTargetIsDrawnFullAndTheTenthStarShowsNext) {
  // 19 is the kitchen's: ten stars of 40/19 each would reach 21.05.
  for (const int target : {19, 20}) {
    SCOPED_TRACE(target);
    bar->f_ActivBar(target);
    float most = 0;
    for (int star = 1; star <= 10; ++star) {
      bar->f_StarDone();
      for (int f = 0; f < 40; ++f) {
        Frame();
        most = std::max(most, bar->Fill());
      }
      EXPECT_EQ(NextShown(), star == 10) << "after star " << star;
    }
    EXPECT_LE(most, 20.0f + 1e-4f);
    EXPECT_NEAR(bar->Fill(), 20.0f, 1e-4f) << "the bar looks full";
    Ui().f_HideButton(6);
  }
}

}  // namespace
}  // namespace kg_test
