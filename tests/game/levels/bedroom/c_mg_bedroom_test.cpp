// The bedroom through touches: pajamas and blankets dragged onto their owners, the lamp pressed
// through the level object's own press, the nap with its dreams and the wake-up, and the level's
// own timer; with the mends: the timer closes the click gate, blankets stay untouchable until
// they wait by the beds, the blanket hint starts at a blanket, a dream tap is one burst.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_help.h"
#include "game/levels/bedroom/c_alarm_clock.h"
#include "game/levels/bedroom/c_blanket.h"
#include "game/levels/bedroom/c_dreams.h"
#include "game/levels/bedroom/c_mg_bedroom.h"
#include "game/levels/bedroom/c_pajamas.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_Blanket;
using game::C_Dreams;
using game::C_MG_Bedroom;
using game::C_Pajamas;
using game::C_PlayerController;

constexpr int kBedroom = 4;
constexpr int kPlayground = 5;

class Bedroom : public GameFixture {
 protected:
  void TearDown() override {
    game::C_Autoplay::SetForced(false);
    GameFixture::TearDown();
  }
  bool Gate() { return game::C_UI::mc_this != nullptr && Ui().m_clik; }
  bool Running(int _level) { return Manager().m_idWorkLevel == _level && Manager().m_game; }
  C_MG_Bedroom& Room() { return *dynamic_cast<C_MG_Bedroom*>(Manager().c_usedLevel); }
  static C_PlayerController& Controller() { return *C_PlayerController::mc_this; }
  static game::C_Player& Child(int _slot) { return *Controller().PlayerInSlot(_slot); }
  C_Pajamas& PajamasOf(int _slot) { return *Room().Pajamas()[static_cast<std::size_t>(_slot)]; }
  C_Blanket& BlanketOf(int _slot) { return *Room().Blankets()[static_cast<std::size_t>(_slot)]; }
  game::C_Button& ButtonAt(int _id) { return *Ui().Button(_id); }
  // Where a finger drops something on the child in a slot: on its body.
  static engine::Vec3 On(int _slot) {
    const engine::Vec2 at = Controller().f_GetPlayerVector(_slot);
    return {at.x, at.y + 0.3f, 0};
  }
  void PressAt(engine::Vec3 _world) {
    Down(ScreenOf(_world));
    Frames(2);
    Up(ScreenOf(_world));
    Frames(1);
  }

  void Open() {
    StartGameAt(kBedroom);
    ASSERT_TRUE(Until([&] { return Gate(); }, 3)) << "the stands have grown";
    ASSERT_NE(dynamic_cast<C_MG_Bedroom*>(Manager().c_usedLevel), nullptr);
  }
  void Dress(int _slot) {
    Drag(PajamasOf(_slot), On(_slot));
    ASSERT_TRUE(Until([&] { return Gate(); }, 1));
  }
  bool BlanketsWaiting() {
    for (int slot = 0; slot < 3; ++slot) {
      if (!BlanketOf(slot).IsColliderOn()) return false;
    }
    return Gate();
  }
  void DressAll() {
    for (int slot = 0; slot < 3; ++slot) Dress(slot);
    ASSERT_TRUE(Until([&] { return BlanketsWaiting(); }, 3)) << "the blankets wait by the beds";
  }
  void Cover(int _slot) {
    Drag(BlanketOf(_slot), On(_slot));
    ASSERT_TRUE(Until([&] { return Gate() && !BlanketOf(_slot).IsMoving(); }, 1));
  }
  void ToSleep() {
    Open();
    DressAll();
    for (int slot = 0; slot < 3; ++slot) Cover(slot);
    ASSERT_TRUE(Room().IsLampActiv());
    PressAt(Room().LampPoint());
    ASSERT_FALSE(Room().IsLightOn());
  }
  bool AnyDreamUp() {
    for (C_Dreams* dream : Room().Dreams()) {
      if (dream->Object().IsActiveInHierarchy() && dream->IsColliderOn()) return true;
    }
    return false;
  }
  C_Dreams* DreamUp() {
    for (C_Dreams* dream : Room().Dreams()) {
      if (dream->Object().IsActiveInHierarchy() && dream->IsColliderOn()) return dream;
    }
    return nullptr;
  }
  bool Awake() { return Room().AlarmClock()->IsWorking(); }
};

TEST_F(Bedroom, PlaysThroughTheNapToThePlayground) {
  Open();
  EXPECT_TRUE(Room().IsLightOn());
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_FLOAT_EQ(Room().StandScale(slot), 1.0f);
    EXPECT_FALSE(Child(slot).IsColliderOn()) << "children are found only by their own things";
  }
  for (int slot = 0; slot < 3; ++slot) {
    Dress(slot);
    EXPECT_FALSE(PajamasOf(slot).Object().IsActiveSelf()) << "worn pajamas are hidden";
    EXPECT_EQ(Child(slot).LastTrigger(), "Trambling");
    EXPECT_FLOAT_EQ(Child(slot).GetTransform().LocalPosition().y, 0.1f) << "in bed";
    EXPECT_EQ(Controller().Count(), slot < 2 ? 2 - slot : 3) << "the blankets count anew";
  }
  ASSERT_TRUE(Until([&] { return BlanketsWaiting(); }, 3));
  for (int slot = 0; slot < 3; ++slot) EXPECT_LT(Room().StandScale(slot), 0.05f);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_FALSE(Room().IsLampActiv()) << "the lamp waits for the third blanket";
    Cover(slot);
    EXPECT_FALSE(BlanketOf(slot).IsColliderOn()) << "a blanket on a bed stays there";
  }
  ASSERT_TRUE(Room().IsLampActiv());
  PressAt(Room().LampPoint());
  EXPECT_FALSE(Room().IsLightOn());
  EXPECT_FALSE(Room().IsLampActiv()) << "the lamp is pressed once per visit";
  Frames(40);
  EXPECT_FLOAT_EQ(Room().VeilAlpha(), 0.5f);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Child(slot).LastTrigger(), "Sleep");

  ASSERT_TRUE(Until([&] { return Awake(); }, 16.5f)) << "the alarm rings after 16 s";
  EXPECT_TRUE(Room().IsLightOn());
  EXPECT_FALSE(Gate()) << "taps wait until `next` is offered";
  ASSERT_TRUE(Until([&] { return ButtonAt(6).IsShown() && Gate(); }, 3));
  EXPECT_FLOAT_EQ(Room().VeilAlpha(), 0.0f);
  Frames(60);
  for (int slot = 0; slot < 3; ++slot) {
    const std::string woke = Child(slot).LastTrigger();
    EXPECT_TRUE(woke == "Joy_sleep_Wait" || woke == "Jump_sleep_Wait") << woke;
    EXPECT_LT(BlanketOf(slot).GetTransform().Position().y, -1.9f) << "the blankets slid away";
  }
  ASSERT_TRUE(Until([&] { return Running(kPlayground); }, 12)) << "5 s later the level moves on";
  EXPECT_EQ(reclama, 1);
}

// The level's own timer and `next` change the level once, whenever `next` is pressed; the timer
// closes the click gate as it fires, so no button answers after it. A press just before the timer
// is still bouncing when the timer fires: both reach the game manager, which changes once.
enum class Press { Never, BeforeTheTimer, JustBeforeTheTimer, AsTheTimerFires };

class BedroomTimer : public Bedroom, public ::testing::WithParamInterface<Press> {};

TEST_P(BedroomTimer, ChangesTheLevelOnce) {
  ToSleep();
  ASSERT_TRUE(Until([&] { return ButtonAt(6).IsShown() && Gate(); }, 20));
  if (GetParam() == Press::BeforeTheTimer) {
    Frames(50);
    Tap(ButtonAt(6));
    EXPECT_TRUE(Until([&] { return Manager().IsChanging(); }, 0.8f)) << "`next` leaves at once";
  } else if (GetParam() == Press::JustBeforeTheTimer) {
    Frames(235);
    Tap(ButtonAt(6));
    ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 0.8f));
    Frames(40);
  } else {
    ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 5.5f));
    EXPECT_FALSE(Gate()) << "the timer closed the gate as it fired";
    if (GetParam() == Press::AsTheTimerFires) Tap(ButtonAt(6));
  }
  ASSERT_TRUE(Until([&] { return Running(kPlayground); }, 12));
  Frames(300);
  EXPECT_TRUE(Running(kPlayground)) << "no second change follows";
  EXPECT_EQ(reclama, 1);
}

INSTANTIATE_TEST_SUITE_P(Next, BedroomTimer,
                         ::testing::Values(Press::Never, Press::BeforeTheTimer,
                                           Press::JustBeforeTheTimer, Press::AsTheTimerFires));

// Before the mend the blankets could be taken from the start while the pajamas were handed out,
// and a delivered blanket counted towards the pajamas.
TEST_F(Bedroom, BlanketsAreUntouchableUntilTheyWaitByTheBeds) {
  Open();
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(BlanketOf(slot).IsColliderOn());
  for (int attempt = 0; attempt < 2; ++attempt) {
    Drag(BlanketOf(0), On(0));
    Frames(30);
  }
  EXPECT_EQ(Controller().Count(), 3);
  EXPECT_EQ(BlanketOf(0).GetTransform().LocalPosition(), BlanketOf(0).Pos(0));
  Dress(0);
  Dress(1);
  EXPECT_FALSE(BlanketOf(2).IsColliderOn());
  Dress(2);
  Frames(2);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_FALSE(BlanketOf(slot).IsColliderOn()) << "still off while the stands shrink";
  }
  ASSERT_TRUE(Until([&] { return BlanketsWaiting(); }, 3));
  for (int slot = 0; slot < 3; ++slot) {
    const engine::Vec3 at = BlanketOf(slot).GetTransform().LocalPosition();
    EXPECT_NEAR(at.y, BlanketOf(slot).Pos(1).y, 1e-4f);
  }
}

// Both hints start where the finger must take something: the pajamas on a stand, then a blanket
// at its waiting place (its stand has shrunk to nothing by then).
TEST_F(Bedroom, HintsStartAtWhatIsToBeTaken) {
  Open();
  game::C_Help& help = *game::C_Help::mc_this;
  const auto startsAtOneOf = [&](auto _at) {
    for (int slot = 0; slot < 3; ++slot) {
      const engine::Vec2 p = _at(slot);
      if (std::abs(p.x - help.StartPos().x) < 1e-4f && std::abs(p.y - help.StartPos().y) < 1e-4f)
        return true;
    }
    return false;
  };
  ASSERT_TRUE(Until([&] { return help.Work(); }, 3));
  EXPECT_TRUE(startsAtOneOf([&](int s) { return PajamasOf(s).GetTransform().Position().XY(); }));
  DressAll();
  ASSERT_TRUE(Until([&] { return help.Work(); }, 4));
  EXPECT_TRUE(startsAtOneOf([&](int s) { return BlanketOf(s).GetTransform().Position().XY(); }));
}

// A pajamas dropped anywhere but on its owner flies back to its stand in half a second, with
// taps blocked meanwhile; nothing is counted.
TEST_F(Bedroom, WrongDropsFlyBack) {
  struct Case {
    const char* name;
    engine::Vec3 at;
  };
  Open();
  const Case cases[] = {
      {"another child", On(1)}, {"the floor", {0.6f, -1.35f, 0}}, {"the wall", {0, 0.8f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drag(PajamasOf(0), c.at);
    EXPECT_FALSE(Gate()) << "taps are blocked while it flies";
    EXPECT_TRUE(PajamasOf(0).IsFlying());
    EXPECT_TRUE(Until([&] { return Gate(); }, 0.6f));
    EXPECT_EQ(PajamasOf(0).GetTransform().LocalPosition(), engine::Vec3(0, 0, -1));
    EXPECT_TRUE(PajamasOf(0).Object().IsActiveSelf());
    EXPECT_FALSE(Child(0).IsColliderOn());
    EXPECT_EQ(Controller().Count(), 3);
  }
  DressAll();
  Drag(BlanketOf(0), On(2));
  EXPECT_TRUE(Until([&] { return Gate() && BlanketOf(0).IsColliderOn(); }, 0.6f));
  EXPECT_NEAR(BlanketOf(0).GetTransform().LocalPosition().y, BlanketOf(0).Pos(1).y, 1e-4f);
  EXPECT_EQ(Controller().Count(), 3);
}

TEST_F(Bedroom, TheLampAnswersOnlyWithTheThirdBlanketAndOnlyOnce) {
  Open();
  PressAt(Room().LampPoint());
  EXPECT_TRUE(Room().IsLightOn());
  DressAll();
  Cover(0);
  Cover(1);
  PressAt(Room().LampPoint());
  EXPECT_TRUE(Room().IsLightOn()) << "two blankets are not enough";
  Cover(2);
  PressAt(Room().LampPoint());
  ASSERT_FALSE(Room().IsLightOn());
  Frames(50);
  PressAt(Room().LampPoint());
  // A second press would start the 16 s again.
  EXPECT_TRUE(Until([&] { return Awake(); }, 15.2f));
}

// A dream tap: the sleeper smiles, one burst of sparkles that ends by itself, and a new dream.
TEST_F(Bedroom, ADreamTapIsOneBurstAndANewDream) {
  ToSleep();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Until([&] { return AnyDreamUp(); }, 4));
    C_Dreams& dream = *DreamUp();
    Tap(dream);
    const std::string smile = Child(dream.m_id).LastTrigger();
    EXPECT_TRUE(smile == "Joy_sleep_1" || smile == "Joy_sleep_2") << smile;
    EXPECT_GT(dream.Sparkle()->ParticleCount(), 0);
    EXPECT_EQ(dream.ShownPicture(), -1) << "the dream starts over";
    EXPECT_TRUE(Until([&] { return !dream.Sparkle()->IsEmitting(); }, 1.0f))
        << "no emission outlives the burst";
    EXPECT_TRUE(Until([&] { return dream.Sparkle()->ParticleCount() == 0; }, 2.0f));
  }
}

TEST_F(Bedroom, DreamsShowAPictureAndCycle) {
  ToSleep();
  C_Dreams& dream = *Room().Dreams()[0];
  ASSERT_TRUE(Until([&] { return dream.ShownPicture() >= 0; }, 4));
  ASSERT_TRUE(Until([&] { return dream.ShownPicture() < 0; }, 5.2f)) << "5 s of a picture";
  EXPECT_TRUE(Until([&] { return dream.ShownPicture() >= 0; }, 5)) << "and the next dream";
}

TEST_F(Bedroom, LeavingHidesEveryDream) {
  ToSleep();
  ASSERT_TRUE(Until([&] { return AnyDreamUp(); }, 4));
  auto& room = Room();
  Tap(ButtonAt(5));
  ASSERT_TRUE(Until([&] { return Running(0); }, 10));
  for (C_Dreams* dream : room.Dreams()) EXPECT_FALSE(dream->Object().IsActiveSelf());
  EXPECT_FALSE(room.Object().IsActiveSelf());
}

TEST_F(Bedroom, AutoplayDressesCoversAndSleeps) {
  game::C_Autoplay::SetForced(true);
  StartGameAt(kBedroom);
  ASSERT_TRUE(Until([&] { return Gate(); }, 3));
  auto& room = Room();
  bool slept = false;
  ASSERT_TRUE(Until(
      [&] {
        slept = slept || !room.IsLightOn();
        return Manager().m_idWorkLevel != kBedroom;
      },
      90));
  const int next = Manager().m_idWorkLevel;
  EXPECT_TRUE((slept && next == kPlayground) || next == 0)
      << "dressed, covered and slept on to the playground, or pressed `back`: " << next;
}

}  // namespace
}  // namespace kg_test
