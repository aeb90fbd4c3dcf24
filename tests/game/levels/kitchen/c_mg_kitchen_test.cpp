// The kitchen played through touches: aprons onto their owners, two dishes and a milk glass per
// child; the ninth meal ends the level five seconds later, once, into the bedroom. Misses fly home
// with the gate closed; the glass comes once and only when both dishes are eaten; a level left
// through `next` or `back` changes once, whatever meal ends afterwards.
#include <gtest/gtest.h>

#include "game/core/c_button.h"
#include "game/core/c_star.h"
#include "game/core/e_level.h"
#include "tests/game/levels/kitchen/kitchen_fixture.h"

namespace kg_test {
namespace {

class KitchenTest : public KitchenFixture {};

TEST_F(KitchenTest, PlayedToTheEndItChangesOnceToTheBedroom) {
  EXPECT_EQ(kitchen->Count(), 3);
  DressAll();
  EXPECT_EQ(kitchen->Count(), 0);
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(kitchen->IsWorn(slot));
  Feed(9);
  ASSERT_TRUE(Until([&] { return kitchen->Count() == 9; }, 5));
  EXPECT_TRUE(kitchen->IsWaiting());
  EXPECT_TRUE(game::C_Progressbar::mc_this->Done());
  // The timer closes the gate at the frame it changes the level.
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 6));
  EXPECT_FALSE(Ui().m_clik);
  ASSERT_TRUE(Until([&] { return Manager().c_usedLevel != kitchen; }, 15));
  EXPECT_EQ(Manager().m_idWorkLevel, static_cast<int>(game::E_Level::bedroom));
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(kitchen->IsWorn(slot));  // taken back
  Frames(400);
  EXPECT_EQ(Manager().m_idWorkLevel, static_cast<int>(game::E_Level::bedroom));
  EXPECT_EQ(reclama, 1);
}

TEST_F(KitchenTest, TheThirdApronSendsAStarFromTheMiddleAndBringsTheTrays) {
  for (int slot = 0; slot < 2; ++slot) {
    ASSERT_TRUE(Until([&] { return Apron(slot).IsColliderOn(); }, 3));
    Drag(Apron(slot), On(slot));
    EXPECT_FALSE(Apron(slot).IsShown());
    EXPECT_TRUE(kitchen->IsWorn(slot));
  }
  EXPECT_FALSE(kitchen->IsWorn(2));
  EXPECT_EQ(Tray(0).TrayScale(), 0.0f);
  Drag(Apron(2), On(2));
  bool fromMiddle = false;
  for (game::C_Star* star : game::C_Progressbar::mc_this->Stars()) {
    const engine::Vec3 p = star->GetTransform().Position();
    if (!star->IsFree() && std::abs(p.x) <= 0.41f && std::abs(p.y) <= 0.41f) fromMiddle = true;
  }
  EXPECT_TRUE(fromMiddle);
  // Taps stay blocked until the hinted tray's dishes are out.
  EXPECT_FALSE(Ui().m_clik);
  ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 2));
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_GT(Tray(slot).TrayScale(), 0.99f);
    EXPECT_TRUE(Dish(slot, 0).IsShown());
    EXPECT_TRUE(Dish(slot, 1).IsShown());
    EXPECT_FALSE(Milk(slot).IsShown());
    int shown = 0;
    for (const game::C_Eat* dish : Tray(slot).Dishes()) shown += dish->IsShown() ? 1 : 0;
    EXPECT_EQ(shown, 2);
  }
}

struct Miss {
  const char* name;
  bool dish;
  bool wrongChild;  // else over nothing
};

TEST_F(KitchenTest, AMissFliesHomeInAThirdOfASecondWithTheGateClosed) {
  for (const Miss miss :
       {Miss{"apron on the wrong child", false, true}, Miss{"apron on nothing", false, false},
        Miss{"dish on the wrong child", true, true}, Miss{"dish on nothing", true, false}}) {
    SCOPED_TRACE(miss.name);
    if (miss.dish && kitchen->Count() != 0) DressAll();
    game::C_Touch& item =
        miss.dish ? static_cast<game::C_Touch&>(Dish(1, 0)) : static_cast<game::C_Touch&>(Apron(1));
    const engine::Vec3 home = item.GetTransform().LocalPosition();
    ASSERT_TRUE(Until([&] { return item.IsColliderOn() && Ui().m_clik; }, 3));
    if (miss.dish) {
      ASSERT_TRUE(KidReady(1));
    }
    Drag(item, miss.wrongChild ? On(2) : Nowhere());
    EXPECT_FALSE(Ui().m_clik);
    EXPECT_TRUE(item.Object().IsActiveSelf());
    // 1/3 s at 20 ms frames: the flight ends in its 17th frame.
    Frames(16);
    EXPECT_FALSE(Ui().m_clik);
    Frames(1);
    EXPECT_TRUE(Ui().m_clik);
    const engine::Vec3 at = item.GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, home.x, 1e-4f);
    EXPECT_NEAR(at.y, home.y, 1e-4f);
    EXPECT_NE(LastOtherSaund().find("Choise/ScaleButtonPlayer"), std::string::npos);
    EXPECT_EQ(kitchen->Count(), miss.dish ? 0 : 3);
  }
}

TEST_F(KitchenTest, AFlightHomeEndingDuringALevelChangeLeavesTheGateClosed) {
  ASSERT_TRUE(Until([&] { return Apron(0).IsColliderOn(); }, 3));
  Drag(Apron(0), Nowhere());
  ASSERT_TRUE(Apron(0).IsReturning());
  Manager().f_ChangeLevel();  // as a level's timer does
  Frames(20);
  EXPECT_FALSE(Apron(0).IsReturning());
  EXPECT_FALSE(Ui().m_clik);
}

TEST_F(KitchenTest, ADishPutBackMakesItsChildStopWaiting) {
  DressAll();
  Frames(120);  // the cheer for the apron is over: the child sits waiting at the table
  game::C_Eat& dish = Dish(0, 0);
  const engine::Vec2 from = ScreenOf(CenterOf(dish));
  Down(from);
  Frames(2);
  EXPECT_TRUE(dish.IsSpoonOn());
  EXPECT_FALSE(dish.IsShadowShown());
  EXPECT_EQ(Kid(0).LastTrigger(), "Waiting_for_food");
  // Held over the table between two children, and let go there.
  const engine::Vec2 to = ScreenOf(Nowhere());
  for (int step = 1; step <= 10; ++step) {
    engine::Input::Current().FeedMove(0, from + (to - from) * (static_cast<float>(step) / 10.0f));
    Frames(2);
  }
  Up(to);
  Frames(1);
  EXPECT_EQ(Kid(0).LastTrigger(), "Idle");
  Frames(20);
  EXPECT_FALSE(dish.IsSpoonOn());
  EXPECT_TRUE(dish.IsShadowShown());
}

TEST_F(KitchenTest, TheMilkComesOnceAfterBothDishesAndCannotBeCaughtInFlight) {
  DressAll();
  Drag(Dish(0, 0), On(0));
  EXPECT_FALSE(Dish(0, 0).IsShown());
  Frames(100);
  EXPECT_FALSE(Milk(0).IsShown());  // one dish left: no glass
  ASSERT_TRUE(KidReady(0));
  Drag(Dish(0, 1), On(0));
  ASSERT_TRUE(Until([&] { return Milk(0).IsShown(); }, 2));
  EXPECT_LT(Tray(0).TrayScale(), 1e-4f);
  // Growing in: not to be caught until fully grown.
  int frames = 0;
  while (!Milk(0).IsColliderOn() && frames++ < 50) Frame();
  EXPECT_GT(frames, 20);
  EXPECT_NEAR(Milk(0).GetTransform().LocalScale().x, 1.0f, 1e-3f);
  ASSERT_TRUE(KidReady(0));
  Drag(Milk(0), On(0));
  EXPECT_TRUE(Milk(0).IsFlying());
  EXPECT_FALSE(Milk(0).IsColliderOn());
  ASSERT_TRUE(Until([&] { return !Milk(0).IsShown(); }, 1));
  Frames(250);
  EXPECT_FALSE(Milk(0).IsShown());
  EXPECT_EQ(kitchen->Count(), 3);
}

// The bar fills at the ninth meal's star, before the ninth meal is over: leaving then must not
// let the meal's end start the timer on a level that is going.
class KitchenLeaveTest : public KitchenFixture {
 protected:
  void LeaveDuringTheLastMeal(int _button, int _levelAfter) {
    DressAll();
    Feed(9);
    ASSERT_TRUE(Until([&] { return Ui().Button(6)->IsShown(); }, 3));
    ASSERT_LT(kitchen->Count(), 9);
    Tap(*Ui().Button(_button));
    ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 2));  // after the button's bounce
    Until([&] { return kitchen->Count() == 9 || Manager().c_usedLevel != kitchen; }, 10);
    EXPECT_FALSE(kitchen->IsWaiting());
    Frames(800);
    EXPECT_EQ(Manager().m_idWorkLevel, _levelAfter);
    EXPECT_EQ(reclama, 1);
  }
};

TEST_F(KitchenLeaveTest, ThroughNext) {
  LeaveDuringTheLastMeal(6, static_cast<int>(game::E_Level::bedroom));
}

TEST_F(KitchenLeaveTest, ThroughBack) {
  LeaveDuringTheLastMeal(5, static_cast<int>(game::E_Level::start));
}

TEST_F(KitchenTest, NextDuringTheWaitStopsItAndTheLevelChangesOnce) {
  DressAll();
  Feed(9);
  ASSERT_TRUE(Until([&] { return kitchen->IsWaiting(); }, 5));
  Frames(100);
  Tap(*Ui().Button(6));
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 2));
  EXPECT_FALSE(kitchen->IsWaiting());
  Frames(900);
  EXPECT_EQ(Manager().m_idWorkLevel, static_cast<int>(game::E_Level::bedroom));
  EXPECT_EQ(reclama, 1);
}

}  // namespace
}  // namespace kg_test
