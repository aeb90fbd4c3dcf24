// The swimming pool through touches: the child's ring dragged onto its child, the race on the
// swim button to the podium and on to the music room by the level's own timer or by `next`;
// rings dropped anywhere else fly home; the power never leaves 0..1; the countdown never turns
// inside out; leaving by `back` silences the pool's loops; the autoplay plays the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_help.h"
#include "game/core/c_saund_controller.h"
#include "game/levels/swimming_pool/c_lifebouys.h"
#include "game/levels/swimming_pool/c_mg_swimming_pool.h"
#include "game/levels/swimming_pool/c_player_swim.h"
#include "game/levels/swimming_pool/c_progress_swim.h"
#include "game/levels/swimming_pool/c_swim_button.h"
#include "game/levels/swimming_pool/c_timer_swimming_pool.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_MG_SwimmingPool;
using game::C_PlayerController;

constexpr int kPool = 6;
constexpr int kMusic = 7;

class SwimmingPool : public GameFixture {
 protected:
  bool Gate() { return Ui().m_clik; }
  bool Running(int _level) { return Manager().m_idWorkLevel == _level && Manager().m_game; }

  void Open() {
    StartGameAt(kPool);
    pool = dynamic_cast<C_MG_SwimmingPool*>(Manager().c_usedLevel);
    ASSERT_NE(pool, nullptr);
    ASSERT_TRUE(Until([&] { return Gate(); }, 5)) << "the three rings are up";
  }
  game::C_Player& Child(int _slot) { return *C_PlayerController::mc_this->PlayerInSlot(_slot); }
  game::C_Lifebouys& Ring() { return *pool->Lifebouys()[0]; }
  game::C_SwimButton& Button() { return *pool->SwimButton(); }
  game::C_PlayerSwim& Swimmer(int _slot) { return *pool->Swimmers()[_slot]; }
  game::C_Button& UiButton(int _id) { return *Ui().Button(_id); }
  // The podium place a swimmer stands on, or -1 while it is still on its way.
  int PlaceOf(int _slot) {
    for (int place = 0; place < 3; ++place) {
      if (Swimmer(_slot).GetTransform().Parent() == &pool->Podium(place)->GetTransform())
        return place;
    }
    return -1;
  }
  std::string Loop() {
    const engine::AudioClip* clip = game::C_SaundController::mc_this->OtherLoop()->Clip();
    return clip != nullptr ? clip->Name() : std::string{};
  }

  // The ring onto its child; the children jump in and count down until the button is ready.
  void StartRace() {
    Drag(Ring(), CenterOf(Child(0)));
    ASSERT_FALSE(Gate()) << "taps are blocked while the children jump in";
    ASSERT_TRUE(Until([&] { return Gate() && Button().IsReady(); }, 8)) << "the race is on";
  }
  // A long press on the swim button, then the finger lifts.
  void Hold(int _frames) {
    const engine::Vec2 px = ScreenOf(CenterOf(Button()));
    Down(px);
    Frames(_frames);
    Up(px);
    Frames(1);
  }
  // Presses as a child would until the child's swimmer is out of the water.
  void SwimHome() {
    for (int press = 0; press < 40 && PlaceOf(0) < 0; ++press) Hold(100);
    ASSERT_GE(PlaceOf(0), 0);
  }

  C_MG_SwimmingPool* pool = nullptr;
};

TEST_F(SwimmingPool, TheChildWinsTheRaceAndTheTimerTakesTheDayToTheMusicRoom) {
  Open();
  EXPECT_TRUE(pool->Lifebouys()[1]->IsWorn()) << "the two other rings found their children";
  EXPECT_TRUE(pool->Lifebouys()[2]->IsWorn());
  EXPECT_FALSE(pool->Lifebouys()[1]->Object().IsActiveSelf());
  StartRace();
  EXPECT_TRUE(Ring().IsWorn()) << "the dragged ring is worn as well";
  EXPECT_NE(Loop().find("SwimmingPool/Swim"), std::string::npos);
  SwimHome();
  EXPECT_EQ(PlaceOf(0), 0) << "at full power the child's swimmer comes first";
  EXPECT_TRUE(pool->Win());
  pool->f_SpeedSwim(0.3f);
  EXPECT_EQ(pool->SpeedSwim(), 1.0f) << "power after a win is ignored";
  ASSERT_TRUE(Until([&] { return !Button().IsShown(); }, 2)) << "the button slides out";
  EXPECT_FALSE(UiButton(6).IsShown()) << "the level waits for the other two";

  ASSERT_TRUE(Until([&] { return pool->Count() == 3; }, 40));
  EXPECT_EQ(PlaceOf(1) + PlaceOf(2), 3) << "second and third place";
  EXPECT_TRUE(pool->IsConfettiOn());
  EXPECT_EQ(Loop(), "") << "the race's loop ends with the third arrival";
  ASSERT_TRUE(Until([&] { return UiButton(6).IsShown(); }, 2));
  EXPECT_TRUE(pool->IsWaitingWin());

  // Nobody presses `next`: three seconds later the level changes by itself and closes the gate,
  // so a late press of `next` cannot ask again.
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 4));
  EXPECT_FALSE(Gate());
  Tap(UiButton(6));
  ASSERT_TRUE(Until([&] { return Running(kMusic); }, 15));
  EXPECT_EQ(seam.interstitials, 1);
  Frames(100);
  EXPECT_EQ(Manager().m_idWorkLevel, kMusic);
  EXPECT_EQ(seam.interstitials, 1);
}

// Not touching the button: the child's swimmer and the water stay put, the two others finish,
// and the level waits; swimming home last ends the race without a win.
TEST_F(SwimmingPool, WithoutTheButtonTheOthersFinishAndTheLevelWaitsForTheChild) {
  Open();
  StartRace();
  const float x0 = Swimmer(0).GetTransform().LocalPosition().x;
  const float bg0 = pool->BgLeft()->GetTransform().LocalPosition().x;
  ASSERT_TRUE(Until([&] { return pool->Count() == 2; }, 40));
  Frames(100);
  EXPECT_EQ(Swimmer(0).GetTransform().LocalPosition().x, x0);
  EXPECT_EQ(pool->BgLeft()->GetTransform().LocalPosition().x, bg0);
  EXPECT_FALSE(UiButton(6).IsShown());
  EXPECT_TRUE(Button().IsReady());

  SwimHome();
  EXPECT_EQ(PlaceOf(0), 2);
  EXPECT_FALSE(pool->Win());
  EXPECT_FALSE(pool->IsConfettiOn());
  ASSERT_TRUE(Until([&] { return UiButton(6).IsShown(); }, 2));
  EXPECT_TRUE(Until([&] { return !Button().IsShown(); }, 2));
}

TEST_F(SwimmingPool, TheHintComesBackToTheSwimButtonAfterIdleSeconds) {
  Open();
  StartRace();
  game::C_Help& help = *game::C_Help::mc_this;
  ASSERT_TRUE(help.Work()) << "the hand taps the button as it arrives";
  // A tap beside the button removes the hand, and the child still has not found the button.
  Down({5, 5});
  Frames(2);
  Up({5, 5});
  Frames(2);
  ASSERT_FALSE(help.Work());
  Frames(static_cast<int>((game::C_SwimButton::kHelpAgain - 0.5f) / kDt));
  EXPECT_FALSE(help.Work()) << "too early";
  ASSERT_TRUE(Until([&] { return help.Work(); }, 1)) << "the hand came back";
  // Found and pressed, the button keeps the hand away while it is held.
  Hold(static_cast<int>((game::C_SwimButton::kHelpAgain + 1) / kDt));
  EXPECT_FALSE(help.Work());
}

TEST_F(SwimmingPool, NextDuringTheFinalSecondsLeavesAtOnceAndStopsTheTimer) {
  Open();
  StartRace();
  SwimHome();
  ASSERT_TRUE(Until([&] { return UiButton(6).IsShown(); }, 40));
  Tap(UiButton(6));
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 2));
  EXPECT_FALSE(pool->IsWaitingWin());
  ASSERT_TRUE(Until([&] { return Running(kMusic); }, 15));
  Frames(250);
  EXPECT_EQ(Manager().m_idWorkLevel, kMusic);
  EXPECT_EQ(seam.interstitials, 1);
}

// Only the ring's own child takes it. Dropped on another child (whose collider is on) or on the
// water, it flies home in a third of a second with taps blocked, and the race does not begin.
TEST_F(SwimmingPool, ARingDroppedAnywhereButOnItsChildFliesHome) {
  Open();
  ASSERT_TRUE(Child(1).IsColliderOn());
  ASSERT_TRUE(Child(2).IsColliderOn());
  struct Case {
    const char* name;
    engine::Vec3 at;
  };
  const Case cases[] = {{"the second child", CenterOf(Child(1))},
                        {"the third child", CenterOf(Child(2))},
                        {"the water", {0.4f, -0.9f, 0}},
                        {"the wall", {1.2f, 1.0f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drag(Ring(), c.at);
    EXPECT_TRUE(Ring().IsReturning());
    EXPECT_FALSE(Gate());
    ASSERT_TRUE(Until([&] { return Gate(); }, 1));
    EXPECT_FALSE(Ring().IsReturning());
    const engine::Vec3 home = Ring().GetTransform().LocalPosition();
    EXPECT_NEAR(home.x, Ring().StartPos().x, 1e-4f);
    EXPECT_NEAR(home.y, Ring().StartPos().y, 1e-4f);
    EXPECT_FALSE(Ring().IsWorn());
    EXPECT_EQ(Swimmer(0).GetTransform().Parent(), &pool->GetTransform()) << "still on the deck";
  }
  StartRace();
}

// Released power fades to exactly nothing: the swimmer never goes back, the water never scrolls
// back and the bar is never narrower than empty.
TEST_F(SwimmingPool, ReleasedPowerFadesToZeroAndNoFurther) {
  Open();
  StartRace();
  for (const int frames : {5, 17}) {
    SCOPED_TRACE(frames);
    Hold(frames);
    EXPECT_GT(Button().Power(), 0.0f);
    float x = Swimmer(0).GetTransform().LocalPosition().x;
    float bg = pool->BgLeft()->GetTransform().LocalPosition().x;
    for (int i = 0; i < 250; ++i) {
      Frame();
      const float nx = Swimmer(0).GetTransform().LocalPosition().x;
      const float nbg = pool->BgLeft()->GetTransform().LocalPosition().x;
      ASSERT_GE(nx, x) << "frame " << i;
      ASSERT_LE(nbg, bg) << "frame " << i;
      ASSERT_GE(Button().Power(), 0.0f);
      ASSERT_GE(pool->SpeedBar()->Width(), 0.0f);
      x = nx;
      bg = nbg;
    }
    EXPECT_EQ(Button().Power(), 0.0f);
    EXPECT_EQ(pool->SpeedSwim(), 0.0f);
    EXPECT_EQ(Swimmer(0).OffsetSpeed(), 0.0f);
    EXPECT_EQ(pool->SpeedBar()->Width(), 0.0f);
  }
}

// Frames of 30 ms do not divide the countdown's half seconds: each picture still grows to full
// size and shrinks to nothing, never below.
TEST_F(SwimmingPool, TheCountdownScaleStaysWithinNothingAndFullSize) {
  Open();
  Drag(Ring(), CenterOf(Child(0)));
  game::C_TimerSwimmingPool& timer = *pool->Timer();
  ASSERT_TRUE(Until([&] { return timer.Object().IsActiveSelf(); }, 4));
  float low = 1;
  float high = 0;
  int frames = 0;
  while (timer.Object().IsActiveSelf() && frames < 200) {
    input->BeginFrame();
    world->Step(0.03f);
    input->EndFrame();
    low = std::min(low, timer.Scale());
    high = std::max(high, timer.Scale());
    ++frames;
  }
  EXPECT_FALSE(timer.Object().IsActiveSelf()) << "the countdown hides when it is done";
  EXPECT_EQ(low, 0.0f);
  EXPECT_EQ(high, 1.0f);
  EXPECT_NEAR(static_cast<float>(frames) * 0.03f, 3.0f, 0.2f) << "one second per picture";
}

// `back` leaves at once; neither the countdown's loop nor the race's sounds on during the fade.
class LeavingByBack : public SwimmingPool, public ::testing::WithParamInterface<bool> {};

TEST_P(LeavingByBack, SilencesTheCountdownAndTheRace) {
  const bool race = GetParam();
  Open();
  if (race) {
    StartRace();
    Hold(30);
    EXPECT_NE(Loop().find("SwimmingPool/Swim"), std::string::npos);
    Tap(UiButton(5));
  } else {
    Drag(Ring(), CenterOf(Child(0)));
    ASSERT_TRUE(Until([&] { return pool->Timer()->Object().IsActiveSelf(); }, 4));
    Frames(10);
    EXPECT_NE(Loop().find("CountSwim"), std::string::npos);
    // No finger can reach `back` while the countdown runs; the return comes from elsewhere.
    Manager().f_Return();
  }
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 2));
  while (Manager().c_usedLevel == pool) {
    Frame();
    ASSERT_EQ(Loop(), "");
  }
  ASSERT_TRUE(Until([&] { return Running(0); }, 10));
}

INSTANTIATE_TEST_SUITE_P(SwimmingPool, LeavingByBack, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& _info) {
                           return std::string(_info.param ? "Race" : "Countdown");
                         });

TEST_F(SwimmingPool, TheAutoplayDragsTheRingAndSwimsTheRace) {
  game::C_Autoplay::SetForced(true);
  Open();
  auto* autoplay = world->Find("/Autoplay")->GetComponent<game::C_Autoplay>();
  ASSERT_NE(autoplay, nullptr);
  const bool left = Until([&] { return Manager().m_idWorkLevel != kPool; }, 90);
  game::C_Autoplay::SetForced(false);
  ASSERT_TRUE(left);
  EXPECT_GE(autoplay->Drags(), 1);
  EXPECT_GE(autoplay->Taps(), 1) << "the swim button's long presses";
}

}  // namespace
}  // namespace kg_test
