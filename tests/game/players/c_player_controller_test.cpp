// The trio: three different children, chosen anew at every start level; all 120 ordered choices
// occur. The idle fidget waits for the first faded-in level.
#include <gtest/gtest.h>

#include <set>

#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_PlayerController;

class TrioTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    // A wait that fails here is fatal to SetUp, so gtest skips the test body instead of running it
    // on a half-started game.
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 3));
  }
};

TEST_F(TrioTest, EveryOrderedChoiceOfThreeDifferentChildrenOccurs) {
  C_PlayerController& controller = *C_PlayerController::mc_this;
  std::set<std::array<int, 3>> seen;
  // Six ids in three ordered places give 6 * 5 * 4 = 120 trios, so 1200 draws are ten for each on
  // average.
  for (int i = 0; i < 1200; ++i) {
    controller.f_ChoisePlayers();
    const auto trio = controller.UsedPlayers();
    ASSERT_TRUE(trio[0] != trio[1] && trio[1] != trio[2] && trio[0] != trio[2]);
    for (const int id : trio) ASSERT_TRUE(id >= 0 && id < 6);
    seen.insert(trio);
  }
  EXPECT_EQ(seen.size(), 120u);
}

TEST_F(TrioTest, EachStartLevelChoosesANewTrioAndPlacesIt) {
  C_PlayerController& controller = *C_PlayerController::mc_this;
  std::set<std::array<int, 3>> trios;
  for (int visit = 0; visit < 4; ++visit) {
    Manager().f_ChangeLevel();
    ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel == 1 && Manager().m_game; }, 8));
    // The trio is read while level 1 runs, because the return to level 0 may already choose the
    // next one.
    const auto inRoom = controller.UsedPlayers();
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_TRUE(controller.PlayerInSlot(slot)->IsVisible());
      // m_idPlayer is expected to hold the slot, 0 to 2, and not the chosen id, which can be as
      // high as 5.
      EXPECT_EQ(controller.PlayerInSlot(slot)->m_idPlayer, slot);
    }
    Manager().f_Return();
    ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel == 0 && Manager().m_game; }, 8));
    EXPECT_EQ(controller.e_enum, 0);
    trios.insert(inRoom);
  }
  // Two visits may draw the same trio by chance; the test fails only when all four are equal.
  EXPECT_GT(trios.size(), 1u);
}

}  // namespace
}  // namespace kg_test
