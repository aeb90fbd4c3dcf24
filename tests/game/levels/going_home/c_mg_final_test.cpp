// The ride home through touches: backpacks dragged onto their owners send the children into the
// bus, seats 2, 1, 0 in turn; the full bus drives off and the day starts again at the start screen,
// which plays on into the game room. Wrong drops glide back; `back` and the bus's own timer make a
// single change; a late seat request, and a closed gate while the bus leaves, change nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_help.h"
#include "game/levels/going_home/c_backpacks.h"
#include "game/levels/going_home/c_mg_final.h"
#include "game/levels/start/c_mg_start.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_Backpacks;
using game::C_MG_Final;
using game::C_Player;
using game::C_PlayerController;

class GoingHome : public GameFixture {
 protected:
  void TearDown() override {
    game::C_Autoplay::SetForced(false);
    GameFixture::TearDown();
  }
  // Opens the game at the ride home and waits until the backpacks can be dragged.
  void Open() {
    StartGameAt(C_MG_Final::kIdLevel);
    ASSERT_NE(Level(), nullptr);
    ASSERT_TRUE(Until([&] { return Gate(); }, 8)) << "bus in, backpacks up";
  }
  bool Gate() { return game::C_UI::mc_this != nullptr && Ui().m_clik; }
  bool Running(int _level) { return Manager().m_idWorkLevel == _level && Manager().m_game; }
  static C_MG_Final* Level() { return dynamic_cast<C_MG_Final*>(Manager().c_usedLevel); }
  static C_PlayerController& Controller() { return *C_PlayerController::mc_this; }
  static C_Player& Child(int _slot) { return *Controller().PlayerInSlot(_slot); }
  C_Backpacks& Bag(int _slot) { return *Level()->Backpack(_slot); }
  static bool SitsOn(C_Player& _child, engine::GameObject* _seat) {
    return _seat != nullptr && _child.GetTransform().Parent() == &_seat->GetTransform();
  }
  void DropOn(C_Backpacks& _bag, C_Player& _child) { Drag(_bag, CenterOf(_child)); }
};

TEST_F(GoingHome, BackpacksOnTheirOwnersFillTheBusFromTheBackAndTheDayStartsAgain) {
  Open();
  EXPECT_EQ(Controller().e_enum, C_MG_Final::kIdLevel) << "placed by the ride home's record";
  ASSERT_TRUE(game::C_Help::mc_this->Work()) << "the dragging hint";
  bool hintFromABag = false;
  for (int slot = 0; slot < 3; ++slot) {
    hintFromABag |= game::C_Help::mc_this->StartPos() == Bag(slot).GetTransform().Position().XY();
  }
  EXPECT_TRUE(hintFromABag);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(Child(slot).IsColliderOn()) << "slot " << slot << ": a drop must find the child";
    EXPECT_EQ(Bag(slot).Id(), Controller().UsedPlayers()[static_cast<std::size_t>(slot)]);
  }
  EXPECT_TRUE(Ui().Button(5)->IsShown());
  // Slots board in the order 1, 2, 0; the seats go 2, 1, 0 all the same.
  const int order[] = {1, 2, 0};
  for (int k = 0; k < 3; ++k) {
    const int slot = order[k];
    DropOn(Bag(slot), Child(slot));
    EXPECT_FALSE(Bag(slot).IsShown()) << "the child took its backpack";
    EXPECT_FALSE(Bag(slot).HasShadow());
    EXPECT_FALSE(Child(slot).IsColliderOn());
    engine::GameObject* seat = Level()->Seat(2 - k);
    ASSERT_TRUE(Until([&] { return SitsOn(Child(slot), seat); }, 4)) << "child of slot " << slot;
    EXPECT_EQ(Child(slot).LastTrigger(), "IdleSitting");
    EXPECT_EQ(Level()->Count(), 2 - k);
  }
  EXPECT_TRUE(Level()->IsLeaving());
  EXPECT_FALSE(Ui().m_clik) << "the bus leaving closes the gate";
  EXPECT_FALSE(Manager().IsChanging()) << "the change waits for the bus";
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 4)) << "bus gone";
  EXPECT_FALSE(Ui().Button(5)->IsShown());
  EXPECT_FALSE(Child(0).IsVisible()) << "the bus took the children away";

  // 8 -> 0: the start screen again, new children, and a second day through touches.
  ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel == 0 && !Manager().IsChanging(); }, 5));
  EXPECT_EQ(reclama, 1);
  EXPECT_EQ(Manager().Days(), 1) << "the bus took the day with it";
  auto* start = dynamic_cast<game::C_MG_Start*>(Manager().c_usedLevel);
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->IsDoorOpen());
  ASSERT_TRUE(Until([&] { return Gate(); }, 3));
  Tap(*Ui().Button(4));
  ASSERT_TRUE(Until([&] { return Gate(); }, 10)) << "the children stepped off the bus";
  for (int slot = 0; slot < 3; ++slot) Tap(Child(slot));
  ASSERT_TRUE(Until([&] { return Running(1); }, 14)) << "the second day's game room";
  EXPECT_EQ(reclama, 2);
}

// A backpack dropped where its owner is not glides back, with the gate closed until it lands.
struct WrongDrop {
  const char* name;
  bool onOtherChild;
};
void PrintTo(const WrongDrop& _case, std::ostream* _out) {
  *_out << _case.name;
}
class GoingHomeWrongDrop : public GoingHome, public ::testing::WithParamInterface<WrongDrop> {};

TEST_P(GoingHomeWrongDrop, GlidesBackAndReopensTheGate) {
  Open();
  C_Backpacks& bag = Bag(0);
  const engine::Vec3 place = bag.GetTransform().Position();
  Drag(bag, GetParam().onOtherChild ? CenterOf(Child(1)) : engine::Vec3{-1.2f, 0.6f, 0});
  EXPECT_TRUE(bag.IsReturning());
  EXPECT_FALSE(Ui().m_clik);
  EXPECT_FALSE(bag.HasShadow());
  ASSERT_TRUE(Until([&] { return !bag.IsReturning(); }, 1));
  EXPECT_TRUE(Ui().m_clik);
  EXPECT_TRUE(bag.HasShadow());
  EXPECT_EQ(bag.GetTransform().Position(), place);
  EXPECT_EQ(bag.GetTransform().LocalPosition(), bag.StartPos());
  EXPECT_TRUE(Child(0).IsColliderOn() && Child(1).IsColliderOn()) << "nobody boarded";
  EXPECT_EQ(Level()->Count(), 3);
  // The same backpack then goes to its owner.
  DropOn(bag, Child(0));
  EXPECT_FALSE(bag.IsShown());
}

INSTANTIATE_TEST_SUITE_P(Drops, GoingHomeWrongDrop,
                         ::testing::Values(WrongDrop{"OnAnotherChild", true},
                                           WrongDrop{"OnTheStreet", false}),
                         [](const auto& _info) { return std::string(_info.param.name); });

// A finger that grabs a backpack while it glides back (gate closed) drags it once it has landed;
// dropped on its owner, the backpack goes with its shadow.
TEST_F(GoingHome, ABackpackGrabbedWhileGlidingBackStillGoesWithItsShadow) {
  Open();
  C_Backpacks& bag = Bag(0);
  Drag(bag, engine::Vec3{-1.2f, 0.6f, 0});
  ASSERT_TRUE(bag.IsReturning());
  Down(ScreenOf(CenterOf(bag)));
  ASSERT_TRUE(Until([&] { return !bag.IsReturning(); }, 1));
  EXPECT_TRUE(bag.HasShadow());
  const engine::Vec2 to = ScreenOf(CenterOf(Child(0)));
  engine::Input::Current().FeedMove(0, to);
  Frames(1);
  Up(to);
  Frames(1);
  EXPECT_FALSE(bag.IsShown());
  EXPECT_FALSE(bag.HasShadow());
  EXPECT_FALSE(Child(0).IsColliderOn()) << "the owner boards";
}

// Each seat once: a request after the third answers null, and the bus leaves only once.
TEST_F(GoingHome, ASeatRequestAfterTheThirdChangesNothing) {
  Open();
  EXPECT_EQ(Level()->f_DonePlayer(), Level()->Seat(2));
  EXPECT_EQ(Level()->f_DonePlayer(), Level()->Seat(1));
  EXPECT_EQ(Level()->f_DonePlayer(), Level()->Seat(0));
  EXPECT_EQ(Level()->f_DonePlayer(), nullptr);
  EXPECT_EQ(Level()->f_DonePlayer(), nullptr);
  EXPECT_EQ(Level()->Count(), 0);
  ASSERT_TRUE(Until([&] { return Running(0) || Manager().m_idWorkLevel == 0; }, 8));
  Frames(400);
  EXPECT_EQ(Manager().m_idWorkLevel, 0);
  EXPECT_EQ(reclama, 1);
}

// While the bus leaves the gate is closed and `back` is hidden: a press does nothing, and the bus
// makes the one change when it is gone.
TEST_F(GoingHome, WhileTheBusLeavesBackIsClosed) {
  Open();
  for (int slot = 0; slot < 3; ++slot) DropOn(Bag(slot), Child(slot));
  ASSERT_TRUE(Until([&] { return Level()->IsLeaving(); }, 5));
  EXPECT_FALSE(Ui().m_clik);
  Tap(*Ui().Button(5));
  Frames(40);
  EXPECT_FALSE(Manager().IsChanging()) << "the pressed `back` did nothing";
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 4));
  ASSERT_TRUE(Until([&] { return Running(0) || Manager().m_idWorkLevel == 0; }, 5));
  Frames(300);
  EXPECT_EQ(reclama, 1);
}

// `back` while the children board returns to the start screen. Pressed so late that the bus
// starts to leave during its bounce, the bus hides `back` (which ends the bounce) and makes the
// change itself: one change either way, never two.
struct BackPress {
  const char* name;
  int boarded;        // children dropped onto before `back`
  float waitSeconds;  // after the last drop, before the press
};
void PrintTo(const BackPress& _case, std::ostream* _out) {
  *_out << _case.name;
}
class GoingHomeBack : public GoingHome, public ::testing::WithParamInterface<BackPress> {};

TEST_P(GoingHomeBack, WhileBoardingMakesOneChange) {
  Open();
  for (int slot = 0; slot < GetParam().boarded; ++slot) DropOn(Bag(slot), Child(slot));
  Frames(static_cast<int>(GetParam().waitSeconds / kDt));
  ASSERT_TRUE(Ui().m_clik);
  Tap(*Ui().Button(5));
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 4));
  ASSERT_TRUE(Until([&] { return !Manager().IsChanging(); }, 5));
  EXPECT_EQ(Manager().m_idWorkLevel, 0);
  Frames(300);
  EXPECT_EQ(Manager().m_idWorkLevel, 0) << "the bus's own return was not made as well";
  EXPECT_EQ(reclama, 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, GoingHomeBack,
                         ::testing::Values(BackPress{"Early", 1, 0.2f},
                                           BackPress{"AsTheThirdChildSits", 3, 2.4f}),
                         [](const auto& _info) { return std::string(_info.param.name); });

// The autoplay plays the ride home to its end and on into the second day.
TEST_F(GoingHome, AutoplayTakesTheChildrenHomeAndIntoTheNextDay) {
  game::C_Autoplay::SetForced(true);
  StartGameAt(C_MG_Final::kIdLevel);
  ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel == 0 && !Manager().IsChanging(); }, 60));
  ASSERT_TRUE(Until([&] { return Running(1); }, 60));
}

}  // namespace
}  // namespace kg_test
