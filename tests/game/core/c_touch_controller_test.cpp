// One finger at a time, through the engine's input: a second finger is ignored, a finger lifted
// or cancelled while input is off ends the tracking (without a release), empty space blocks
// nothing, and the hint hand goes at the first press.
#include <gtest/gtest.h>

#include "engine/input/input_capture.h"

#include "game/core/c_help.h"
#include "game/core/c_touch_controller.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_TouchController;

class TouchTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 3));
  }
  C_TouchController& Touch() { return *C_TouchController::mc_this; }
  engine::Vec2 ButtonPx(int _id) { return ScreenOf(CenterOf(*Ui().Button(_id))); }
};

TEST_F(TouchTest, TheFirstFingerOnAnItemHoldsItAndASecondIsIgnored) {
  Down({1, 1}, 3);  // empty sky: blocks nothing
  Down(ButtonPx(0), 1);
  Down(ButtonPx(4), 2);
  Frames(1);
  EXPECT_EQ(Touch().FingerId(), 1);
  EXPECT_EQ(Touch().Held(), Ui().Button(0));
  Up(ButtonPx(4), 2);
  Frames(1);
  EXPECT_EQ(Touch().FingerId(), 1) << "another finger's release is ignored";
  Up(ButtonPx(0), 1);
  Up({1, 1}, 3);
  Frames(1);
  EXPECT_EQ(Touch().FingerId(), -1);
  EXPECT_EQ(Touch().Held(), nullptr);
}

// While an SDK screen's full-screen blockers capture the pointer, a tap on an item behind them
// does not reach it.
TEST_F(TouchTest, APressUnderTheSdksBlockersReachesNothing) {
  engine::InputCapture::Raise();
  Down(ButtonPx(0), 1);
  Frames(1);
  EXPECT_EQ(Touch().Held(), nullptr);
  Up(ButtonPx(0), 1);
  Frames(1);
  engine::InputCapture::Lower();
  Down(ButtonPx(0), 2);
  Frames(1);
  EXPECT_EQ(Touch().Held(), Ui().Button(0));
  Up(ButtonPx(0), 2);
  Frames(1);
}

// A finger that ends while input is off (an ad or the settings cover the game) must not keep the
// controller holding an item for ever.
TEST_F(TouchTest, AFingerEndedWhileInputIsOffFreesTheController) {
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "lifted");
    Down(ButtonPx(2), 0);
    Frames(1);
    ASSERT_NE(Touch().Held(), nullptr);
    Touch()._isWork(false);
    if (cancel) {
      engine::Input::Current().FeedCancel(0);
    } else {
      Up(ButtonPx(2), 0);
    }
    Frames(1);
    EXPECT_EQ(Touch().Held(), nullptr);
    EXPECT_EQ(Touch().FingerId(), -1);
    Touch()._isWork(true);
    Frames(50);  // the settings button's bounce and its stand-in screen
  }
  ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 2));
  Down(ButtonPx(0), 4);
  Frames(1);
  EXPECT_EQ(Touch().FingerId(), 4) << "a later press works";
  Up(ButtonPx(0), 4);
  Frames(1);
}

TEST_F(TouchTest, AnyPressRemovesTheHintHandAndASecondRequestChangesNothing) {
  game::C_Help& help = *game::C_Help::mc_this;
  help.f_Help({0.5f, 0});
  help.f_Help({-1, -1});
  EXPECT_TRUE(help.Work());
  EXPECT_FLOAT_EQ(help.StartPos().x, 0.5f);
  Frames(30);
  Down({5, 5}, 0);
  Frames(1);
  EXPECT_FALSE(help.Work());
  Up({5, 5}, 0);
  Frames(1);
}

}  // namespace
}  // namespace kg_test
