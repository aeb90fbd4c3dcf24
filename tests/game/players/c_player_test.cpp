// One child: a walk back stops when the child is pressed again and never reopens the click gate
// while a change of level runs; a drop counts only on an object with the level's tag and the
// component the level expects.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "game/core/c_button.h"
#include "game/levels/game_room/c_game_room_item.h"
#include "game/levels/game_room/c_mg_game_room.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

class PlayerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 3));
    Manager().f_ChangeLevel();
    ASSERT_TRUE(
        Until([&] { return Manager().m_idWorkLevel == 1 && Manager().m_game && Ui().m_clik; }, 8));
    child = game::C_PlayerController::mc_this->PlayerInSlot(0);
  }
  void MoveAway() {
    child->GetTransform().SetLocalPosition({0.6f, 0.5f, -1});
    child->f_WalkBack();
  }
  game::C_Player* child = nullptr;
};

TEST_F(PlayerTest, PressingAWalkingChildStopsItsWalk) {
  MoveAway();
  Frames(5);
  ASSERT_TRUE(child->IsWalking());
  Tap(*child);
  EXPECT_FALSE(child->IsWalking());
  const engine::Vec3 stopped = child->GetTransform().LocalPosition();
  Frames(40);
  EXPECT_FLOAT_EQ(child->GetTransform().LocalPosition().x, stopped.x) << "the old walk is over";
}

TEST_F(PlayerTest, AWalkEndingDuringAChangeLeavesTheGateClosed) {
  MoveAway();
  Ui().m_clik = false;  // as a pressed `next` leaves it
  Manager().f_ChangeLevel();
  Frames(35);  // the walk (0.5 s) ends before full black (1 s)
  EXPECT_FALSE(child->IsWalking());
  EXPECT_FALSE(Ui().m_clik);
}

TEST_F(PlayerTest, ADropCountsOnlyOnTheTagAndComponentTheLevelExpects) {
  auto* room = dynamic_cast<game::C_MG_GameRoom*>(Manager().c_usedLevel);
  game::C_GameRoomItem* rope = room->Items()[0];
  const engine::Vec3 at = rope->GetTransform().Position();
  child->GetTransform().SetPosition({at.x, at.y + 0.05f, -1});
  EXPECT_EQ(child->f_RayFind<game::C_GameRoomItem>("Items"), rope);
  EXPECT_EQ(child->f_RayFind<game::C_GameRoomItem>("Input"), nullptr) << "another tag";
  // The back button carries "Items" too, but is no toy.
  const engine::Vec3 back = CenterOf(*Ui().Button(5));
  child->GetTransform().SetPosition({back.x, back.y - 0.1f, -8});
  EXPECT_EQ(child->f_RayFind<game::C_GameRoomItem>("Items"), nullptr);
  child->GetTransform().SetPosition({0, 1.4f, -1});  // empty wall
  EXPECT_EQ(child->f_RayFind<game::C_GameRoomItem>("Items"), nullptr);
}

}  // namespace
}  // namespace kg_test
