// The start screen's SDK buttons call the seam: quit asks for confirmation and quits only on yes,
// settings pause the music and bring it back through both switches; each answer reopens the gate.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/core/c_button.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_touch_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

class UiTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 3));
  }
  void Press(int _id) {
    Tap(*Ui().Button(_id));
    Frames(40);  // the bounce, then the action
  }
};

TEST_F(UiTest, QuitAsksTheSdkAndQuitsOnlyOnYes) {
  for (const auto answer :
       {Vemu::EButtonResponse::_NO, Vemu::EButtonResponse::_ESC, Vemu::EButtonResponse::_YES}) {
    seam.quitAnswer = answer;
    Press(0);
    EXPECT_TRUE(Ui().m_clik);
    EXPECT_TRUE(game::C_TouchController::mc_this->IsWork());
  }
  EXPECT_EQ(seam.quitTries, 3);
  EXPECT_EQ(seam.quits, 1);
}

TEST_F(UiTest, SettingsReReadTheSwitchesAndTheMusicFollowsThem) {
  seam.music = false;
  Press(2);
  EXPECT_EQ(seam.settings, 1);
  EXPECT_TRUE(Ui().m_clik);
  EXPECT_FALSE(game::C_SaundController::mc_this->Bg()->IsPlaying()) << "music switched off";
  seam.music = true;
  Press(2);
  EXPECT_TRUE(game::C_SaundController::mc_this->Bg()->IsPlaying());
}

TEST_F(UiTest, APressWhileTheGateIsClosedDoesNothing) {
  Ui().m_clik = false;
  Press(0);
  EXPECT_EQ(seam.quitTries, 0);
  Ui().f_ActivButton(1);  // rate is never shown
  Frames(40);
  EXPECT_FALSE(Ui().Button(1)->IsShown());
}

}  // namespace
}  // namespace kg_test
