// Sound: the game's toggle is stored and restored, the music comes back after an SDK screen only
// through both switches, indices outside a table do nothing, and a level's loops and voices end
// with the level whatever the music switch.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/prefs/preferences.h"
#include "game/core/c_saund_controller.h"
#include "game/core/e_buttons.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_SaundController;

class SaundTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 3));
  }
  C_SaundController& Saund() { return *C_SaundController::mc_this; }
};

TEST_F(SaundTest, TheToggleIsStoredAndReadBackAtTheNextStart) {
  EXPECT_EQ(engine::Preferences::GetInt("Saund", -1), 0) << "written as on at the first start";
  EXPECT_TRUE(Saund().Saund());
  Tap(*Ui().Button(3));
  ASSERT_TRUE(Until([&] { return !Saund().Saund(); }, 2));
  EXPECT_EQ(engine::Preferences::GetInt("Saund", -1), 1);
  EXPECT_TRUE(Ui().m_clik) << "the toggle reopens the gate";
  EXPECT_FALSE(Saund().Bg()->IsPlaying());
  // The next start reads the stored toggle.
  Saund().f_Init();
  EXPECT_FALSE(Saund().Saund());
}

// After an ad or the settings, music returns only when the game's own toggle allows it.
TEST_F(SaundTest, SetPauseOffOpensTheMusicGateLikeEveryMusicOperation) {
  Saund().f_SetSaund();  // the game's sound off
  Saund().SetPauseOn();
  Saund().SetPauseOff();
  EXPECT_FALSE(Saund().Bg()->IsPlaying());
  Saund().f_SetSaund();  // on again
  Saund().SetPauseOn();
  Saund().SetPauseOff();
  EXPECT_TRUE(Saund().Bg()->IsPlaying() || Saund().Bg()->Clip() == nullptr);
}

TEST_F(SaundTest, IndicesOutsideTheirTablesDoNothing) {
  for (const int id : {-1, 13, 99}) Saund().f_PlayOtherSaundLoop(id, true);
  for (const int id : {-1, 20}) Saund().f_PlayOtherSaund(id);
  for (const int id : {-1, 30}) Saund().f_Players(id, 0);
  Saund().f_BG(9);
  Saund().f_PlayMusicRoom(true, 5);
  EXPECT_EQ(Saund().OtherLoop()->Clip(), nullptr);
  EXPECT_FALSE(Saund().Other()->IsPlaying());
  EXPECT_TRUE(C_SaundController::f_LoopPlayers(8));
  EXPECT_FALSE(C_SaundController::f_LoopPlayers(7));
}

TEST_F(SaundTest, WithMusicOffALevelsLoopStillEndsWithTheLevel) {
  seam.music = false;
  Saund().UpdateChange();
  Manager().f_ChangeLevel();
  ASSERT_TRUE(
      Until([&] { return Manager().m_idWorkLevel == 1 && Manager().m_game && Ui().m_clik; }, 8));
  Saund().f_PlayOtherSaundLoop(8, true);
  Saund().f_Players(8, 0);
  Manager().f_Return();
  ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel == 0 && Manager().m_game; }, 8));
  EXPECT_EQ(Saund().OtherLoop()->Clip(), nullptr);
  EXPECT_EQ(Saund().PlayerSource(0)->Clip(), nullptr);
}

}  // namespace
}  // namespace kg_test
