// The game end to end through touches: the start screen and the bus ride to the children walking
// in, the game room's toys to a full bar and `next`, each change behind the fade with exactly
// one interstitial; the game waits for held seam callbacks; one change at a time.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/core/c_button.h"
#include "game/core/c_fader.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_touch_controller.h"
#include "game/levels/game_room/c_game_room_item.h"
#include "game/levels/game_room/c_mg_game_room.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_Button;
using game::C_PlayerController;

class GameFlow : public GameFixture {
 protected:
  bool Gate() { return game::C_UI::mc_this != nullptr && Ui().m_clik; }
  C_Button& ButtonAt(int _id) { return *Ui().Button(_id); }
  bool Running(int _level) { return Manager().m_idWorkLevel == _level && Manager().m_game; }

  // Level 0 from the start screen to the third child inside.
  void PlayStart() {
    ASSERT_TRUE(Until([&] { return Gate(); }, 3));
    Tap(ButtonAt(4));
    EXPECT_FALSE(Ui().m_clik) << "a pressed button closes the gate";
    // The bus arrives, the children step off, the bus leaves: the gate opens again.
    ASSERT_TRUE(Until([&] { return Gate(); }, 10));
    for (int slot = 0; slot < 3; ++slot) {
      game::C_Player* child = C_PlayerController::mc_this->PlayerInSlot(slot);
      ASSERT_TRUE(child->IsColliderOn());
      Tap(*child);
      EXPECT_FALSE(child->IsColliderOn()) << "a walking child cannot be tapped again";
    }
  }
  // Level 1: taps toys until `next` shows, then presses it.
  void PlayGameRoom(int* _taps) {
    auto* room = dynamic_cast<game::C_MG_GameRoom*>(Manager().c_usedLevel);
    ASSERT_NE(room, nullptr);
    int taps = 0;
    for (int round = 0; round < 60 && !ButtonAt(6).IsShown(); ++round) {
      for (game::C_GameRoomItem* toy : room->Items()) {
        if (!toy->IsColliderOn() || !Gate()) continue;
        Tap(*toy);
        ++taps;
        break;
      }
      Frames(40);
    }
    *_taps = taps;
    ASSERT_TRUE(Until([&] { return ButtonAt(6).IsShown(); }, 3));
    Frames(40);
    Tap(ButtonAt(6));
  }
};

TEST_F(GameFlow, StartLevelAndGameRoomPlayToTheGardenThroughTouches) {
  StartGame();
  EXPECT_EQ(seam.fadeIns, 1);
  EXPECT_EQ(seam.banners, 1);
  EXPECT_EQ(Manager().m_idWorkLevel, 0);
  EXPECT_FALSE(Manager().m_game) << "no idle fidget on the first start screen";
  ASSERT_TRUE(Until([&] { return seam.gameTopShown; }, 3)) << "the game top on the start screen";
  PlayStart();
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 12)) << "third child inside";
  EXPECT_FALSE(Ui().m_clik);
  ASSERT_TRUE(Until([&] { return Running(1); }, 6));
  EXPECT_FALSE(seam.gameTopShown) << "its corner is the levels' `next`";
  EXPECT_EQ(seam.gameTopShows, 1);
  EXPECT_EQ(seam.interstitials, 1);
  EXPECT_EQ(reclama, 1);
  EXPECT_FALSE(game::C_Fader::mc_this->Object().IsActiveSelf()) << "the fade is over";

  int taps = 0;
  PlayGameRoom(&taps);
  EXPECT_GE(taps, 10) << "ten stars fill the bar";
  ASSERT_TRUE(Until([&] { return Running(2); }, 12));
  EXPECT_EQ(seam.interstitials, 2);
  EXPECT_EQ(reclama, 2);
  // The garden has a bar of its own: it starts empty, without the game room's `next`.
  EXPECT_EQ(game::C_Progressbar::mc_this->Fill(), 0);
  EXPECT_FALSE(ButtonAt(6).IsShown());
}

TEST_F(GameFlow, OpensAtTheLevelAskedForAndPlaysOnFromThere) {
  StartGameAt(1);
  ASSERT_TRUE(Until([&] { return Gate(); }, 3));
  EXPECT_TRUE(Running(1));
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(C_PlayerController::mc_this->PlayerInSlot(slot)->IsVisible()) << slot;
  }
  int taps = 0;
  PlayGameRoom(&taps);
  ASSERT_TRUE(Until([&] { return Running(2); }, 12));
}

TEST_F(GameFlow, ALevelThatDoesNotExistOpensTheStartScreen) {
  StartGameAt(99);
  EXPECT_EQ(Manager().m_idWorkLevel, 0);
  EXPECT_FALSE(Manager().m_game);
}

TEST_F(GameFlow, TheGameWaitsForTheSdkEntryAndForTheInterstitial) {
  seam.holdVemu = true;
  StartGame();
  Frames(20);
  EXPECT_FALSE(Manager().IsStarted()) << "nothing starts before the SDK answers";
  EXPECT_EQ(seam.heldVemu.size(), 1u);
  seam.ReleaseVemu();
  ASSERT_TRUE(Until([&] { return Gate(); }, 3));

  seam.holdInterstitial = true;
  seam.showAd = true;
  Manager().f_ChangeLevel();
  ASSERT_TRUE(Until([&] { return seam.interstitials == 1; }, 5));
  EXPECT_FALSE(game::C_TouchController::mc_this->IsWork()) << "an ad covers the game";
  Frames(100);
  EXPECT_EQ(Manager().m_idWorkLevel, 1);
  EXPECT_FALSE(Manager().m_game) << "black until the closed callback";
  EXPECT_GT(game::C_Fader::mc_this->Step(), 0.99f);
  seam.lastBeforeShowing(false);
  seam.ReleaseInterstitial();
  ASSERT_TRUE(Until([&] { return Running(1); }, 3));
  EXPECT_TRUE(game::C_TouchController::mc_this->IsWork());
  EXPECT_EQ(seam.interstitials, 1);
}

// The SDK answers after the game scene is gone (a scene change during its start-up): the answer
// finds no manager to call into and does nothing.
TEST_F(GameFlow, AnAnswerAfterTheManagerIsGoneDoesNothing) {
  seam.holdVemu = true;
  StartGame();
  ASSERT_EQ(seam.heldVemu.size(), 1u);
  world->NewScene("elsewhere", 0);
  Frames(1);
  EXPECT_EQ(game::C_GameMananger::mc_this, nullptr);
  const int fadeIns = seam.fadeIns;
  seam.ReleaseVemu();
  EXPECT_EQ(seam.fadeIns, fadeIns);
}

// Requests while a change runs are ignored: a `next` bounce that ends late, `back`, a level's own
// timer; the level index never skips a level.
TEST_F(GameFlow, OneChangeAtATime) {
  StartGame();
  ASSERT_TRUE(Until([&] { return Gate(); }, 3));
  Manager().f_ChangeLevel();
  Manager().f_ChangeLevel();
  Manager().f_Return();
  ASSERT_TRUE(Until([&] { return Running(1); }, 8));
  EXPECT_EQ(seam.interstitials, 1);
  Frames(60);
  Manager().f_Return();
  Frames(3);
  Manager().f_ChangeLevel();  // e.g. a late `next` bounce during the return
  ASSERT_TRUE(Until([&] { return Running(0); }, 8));
  EXPECT_EQ(seam.interstitials, 2);
  EXPECT_FALSE(ButtonAt(5).IsShown());
  EXPECT_FALSE(ButtonAt(6).IsShown());
}

// `back` in the middle of a show and with stars in flight: the start screen comes back without
// `next`, the bar down, and the room's loop silenced.
TEST_F(GameFlow, BackDuringAShowLeavesNothingBehind) {
  StartGame();
  ASSERT_TRUE(Until([&] { return Gate(); }, 3));
  Manager().f_ChangeLevel();
  ASSERT_TRUE(Until([&] { return Running(1) && Gate(); }, 8));
  auto* room = dynamic_cast<game::C_MG_GameRoom*>(Manager().c_usedLevel);
  Tap(*room->Items()[2]);  // the airplane: a show with its own routine
  Frames(10);
  EXPECT_FALSE(room->IsHintLoopRunning()) << "the first tap ends the hint loop";
  ASSERT_TRUE(Until([&] { return Gate() && ButtonAt(5).IsShown(); }, 3));
  Tap(ButtonAt(5));
  ASSERT_TRUE(Until([&] { return Running(0); }, 8));
  Frames(120);
  EXPECT_FALSE(ButtonAt(6).IsShown());
  EXPECT_FALSE(game::C_Progressbar::mc_this->Done());
  EXPECT_EQ(game::C_SaundController::mc_this->OtherLoop()->Clip(), nullptr);
}

}  // namespace
}  // namespace kg_test
