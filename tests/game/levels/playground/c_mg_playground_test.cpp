// The playground played through a finger: children dragged onto the six rides, rides touched,
// children let go beside them, the car's look, and the autoplay.

#include <nlohmann/json.hpp>
#include <set>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/render/image_decoder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_help.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_touch_controller.h"
#include "game/levels/playground/c_mg_playground.h"
#include "game/levels/playground/c_playgraund_items.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace {

using game::C_MG_Playground;
using game::C_Player;
using game::C_PlaygraundItems;

// The values equal the rides' `m_idItems`; being a plain enum, they convert to the int that RideOf
// compares.
enum Ride { kSwing = 0, kTrampoline = 1, kHill = 2, kCar = 3, kBallPool = 4, kGreenCar = 5 };

// The level is started by Open and not by SetUp, so a test can first install an image decoder,
// force the autoplay or seed the random draws.
class Playground : public kg_test::GameFixture {
 protected:
  void Open() {
    StartGameAt(5);
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 4));
    ASSERT_NE(Level(), nullptr);
  }
  // Looked up anew at each call, and null as soon as a level of another class is in use.
  static C_MG_Playground* Level() { return dynamic_cast<C_MG_Playground*>(Manager().c_usedLevel); }
  // Searches by kind, so a test does not depend on the order of the list. An unknown kind records
  // a failure and yields the first ride, since a reference has to be returned.
  static C_PlaygraundItems& RideOf(int _kind) {
    for (C_PlaygraundItems* ride : Level()->Items()) {
      if (ride->m_idItems == _kind) return *ride;
    }
    ADD_FAILURE() << "no ride of kind " << _kind;
    return *Level()->Items().front();
  }
  static C_Player& Child(int _slot) {
    return *game::C_PlayerController::mc_this->PlayerInSlot(_slot);
  }
  static engine::AudioSource& Voice(int _slot) {
    return *game::C_SaundController::mc_this->PlayerSource(_slot);
  }
  static float Fill() { return game::C_Progressbar::mc_this->Fill(); }
  // A place in the yard where a released child finds no ride.
  static engine::Vec3 Lawn() { return {0.2f, 0.9f, 0}; }
  void DropOn(int _slot, C_PlaygraundItems& _ride) { Drag(Child(_slot), CenterOf(_ride)); }
  // Lets the stars in flight land.
  void Settle() { Frames(100); }
  // Compares local x and y with the start place for this child's `m_idPlayer`; depth is left out.
  static bool AtHome(const C_Player& _child) {
    const engine::Vec3 at = _child.GetTransform().LocalPosition();
    const engine::Vec3 home = _child.s_usedStruct.StartPos(_child.m_idPlayer);
    return std::abs(at.x - home.x) < 1e-3f && std::abs(at.y - home.y) < 1e-3f;
  }
  // The `joy` pose: a cheer or a hop.
  static bool Cheers(const C_Player& _child) {
    return _child.LastTrigger() == "Joy" || _child.LastTrigger() == "Jump";
  }
  static bool InState(C_PlaygraundItems& _ride, const char* _state) {
    // During a transition the wanted state is still the next one, so both are looked at. A ride
    // with no animator is in no state.
    const auto* anim = _ride.Object().GetComponent<engine::Animator>();
    return anim != nullptr && (anim->GetCurrentAnimatorStateInfo(0).IsName(_state) ||
                               anim->GetNextAnimatorStateInfo(0).IsName(_state));
  }
};

TEST_F(Playground, OpensWithThreeSadChildrenAndADragHint) {
  Open();
  EXPECT_TRUE(Ui().Button(5)->IsShown());
  EXPECT_TRUE(game::C_Progressbar::mc_this->IsUp());
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Child(slot).LastTrigger(), "Sad") << slot;
  // The hint does not have to be there when the gate opens; it gets 3 s to start.
  ASSERT_TRUE(Until([] { return game::C_Help::mc_this->Work(); }, 3));
  for (C_PlaygraundItems* ride : Level()->Items()) {
    EXPECT_EQ(ride->UsedPlayer(), nullptr);
    for (int id = 0; id < 6; ++id) EXPECT_FALSE(ride->PlayerWork(id)->IsActiveSelf());
  }
}

TEST_F(Playground, TenRidesFillTheBarAndNextLeadsToTheSwimmingPool) {
  Open();
  int drops = 0;
  for (int round = 0; round < 40 && !Ui().Button(6)->IsShown(); ++round) {
    const int slot = round % 3;
    // Round 4 puts slot 1 on ride 4 and round 6 starts again with slot 0 on ride 0, so each child
    // alternates between two rides: slot 0 between 0 and 3.
    C_PlaygraundItems& ride = *Level()->Items()[static_cast<std::size_t>(round % 6)];
    // A hidden child is still riding. Such a round waits 20 frames (0.4 s) and counts as a round
    // but not as a drop; the limit of 40 rounds keeps the loop finite.
    if (!Child(slot).IsVisible() || ride.UsedPlayer() != nullptr) {
      Frames(20);
      continue;
    }
    DropOn(slot, ride);
    ++drops;
    ASSERT_EQ(ride.UsedPlayer(), &Child(slot));
    EXPECT_FALSE(Child(slot).IsVisible());
    EXPECT_FALSE(Child(slot).HasShadow());
    // The ride shows its own figure of the child, picked by the child's `m_usedPlayer` and not by
    // its slot.
    EXPECT_TRUE(ride.PlayerWork(Child(slot).m_usedPlayer)->IsActiveSelf());
    EXPECT_TRUE(ride.IsWorking());
    Frames(60);
  }
  ASSERT_TRUE(Until([&] { return Ui().Button(6)->IsShown(); }, 4));
  // The count is exact, so `next` has to show before the loop finds another free child and ride
  // after the tenth drop.
  EXPECT_EQ(drops, 10) << "one star a ride, ten fill the bar";
  Frames(40);
  Tap(*Ui().Button(6));
  ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel == 6 && Ui().m_clik; }, 15));
  // Children still hidden on a ride when the level was left must be visible again in the next one.
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(Child(slot).IsVisible()) << slot;
}

// The car that takes one of two looks is found by its renderer: in the list of rides (in the
// order of their kinds) the fifth place is the ball pool, which has none.
TEST_F(Playground, TheCarLookIsChosenOnTheRideThatHasTheCar) {
  // The car's two pictures are real sprites only with an image decoder.
  engine::ImageDecoder::SetCurrent(std::make_shared<engine::sdl::SdlImageDecoder>());
  // The decoder has to be in place before the level loads its pictures.
  Open();
  ASSERT_EQ(Level()->Items()[4]->m_idItems, kBallPool);
  EXPECT_FALSE(Level()->Items()[4]->HasCar());
  C_PlaygraundItems& car = RideOf(kCar);
  ASSERT_TRUE(car.HasCar());
  // The looks are compared by address below, which relies on Load giving the same sprite object
  // for the same path.
  const auto red = engine::Sprites::Load("Game/Playground/ride_car_0");
  const auto blue = engine::Sprites::Load("Game/Playground/ride_car_1");
  std::set<const engine::Sprite*> seen;
  // If both looks are equally likely, 16 starts all show the same one with a chance of 2 / 65536,
  // about 1 in 33000.
  for (int start = 0; start < 16; ++start) {
    Level()->f_StartGame();
    const engine::Sprite* look = car.CarRenderer()->GetSprite().get();
    EXPECT_TRUE(look == red.get() || look == blue.get());
    seen.insert(look);
  }
  EXPECT_EQ(seen.size(), 2u) << "both looks come up";
  EXPECT_FALSE(RideOf(kGreenCar).HasCar()) << "the green car keeps its look";
  // The decoder is global, so it is removed for the tests that follow.
  engine::ImageDecoder::SetCurrent(nullptr);
}

TEST_F(Playground, ALevelWithoutACarSkipsTheLookAndLessThanFiveRidesAreFine) {
  // A level of two rides, a swing and a pool, neither with a car renderer; the list has no fifth
  // place to index.
  const nlohmann::json level = nlohmann::json::parse(R"({
    "name": "Yard", "components": [{"type": "C_MG_Playground",
      "c_plygraundItems": ["/Yard/Swing", "/Yard/Pool"]}],
    "children": [
      {"name": "Swing", "components": [{"type": "C_PlaygraundItems", "m_idItems": 0}]},
      {"name": "Pool", "components": [{"type": "C_PlaygraundItems", "m_idItems": 4}]}]})");
  engine::GameObject* root = engine::SceneLoader::Build(level, nullptr, "yard");
  ASSERT_NE(root, nullptr);
  auto* yard = root->GetComponent<C_MG_Playground>();
  ASSERT_NE(yard, nullptr);
  ASSERT_EQ(yard->Items().size(), 2u);
  yard->f_StartGame();
  EXPECT_TRUE(root->IsActiveSelf());
  for (C_PlaygraundItems* ride : yard->Items()) {
    EXPECT_FALSE(ride->HasCar());
    // With no car renderer the call reports false and changes no picture.
    EXPECT_FALSE(ride->f_SetCarSprite(0));
  }
}

TEST_F(Playground, EveryDropSendsAStarAlsoOnABusyRideWhoseRiderGoesHomeSilenced) {
  Open();
  C_PlaygraundItems& swing = RideOf(kSwing);
  DropOn(0, swing);
  EXPECT_EQ(Voice(0).Clip(), engine::AudioClip::Load("Saund/Playgraund/RideSwing"));
  Settle();
  // A star counts when it lands, hence the Settle before reading. Each is worth 2, so the ten
  // stars of a full bar make 20.
  EXPECT_NEAR(Fill(), 2.0f, 1e-3f);
  DropOn(1, swing);
  EXPECT_EQ(swing.UsedPlayer(), &Child(1));
  EXPECT_NE(Voice(0).Clip(), engine::AudioClip::Load("Saund/Playgraund/RideSwing"))
      << "the earlier rider's ride sound stops (it cheers now)";
  EXPECT_TRUE(Child(0).IsVisible());
  EXPECT_TRUE(Child(0).HasShadow());
  // Checked with no frames after the drop: the replaced rider is put straight back at its place
  // and does not walk there.
  EXPECT_TRUE(AtHome(Child(0)));
  EXPECT_TRUE(Cheers(Child(0)));
  EXPECT_FALSE(swing.PlayerWork(Child(0).m_usedPlayer)->IsActiveSelf());
  EXPECT_TRUE(swing.PlayerWork(Child(1).m_usedPlayer)->IsActiveSelf());
  Settle();
  EXPECT_NEAR(Fill(), 4.0f, 1e-3f) << "a new star for the new rider";
}

TEST_F(Playground, ARideLastsItsTimeAndTheSoundsStillDueAreCutOff) {
  Open();
  C_PlaygraundItems& trampoline = RideOf(kTrampoline);
  // Nine bounces 0.8 s apart would last 6.4 s.
  trampoline.m_workTime = 1.5f;
  DropOn(2, trampoline);
  const engine::AudioClip* bounce = engine::AudioClip::Load("Saund/Playgraund/JumpingTrampoline");
  EXPECT_EQ(Voice(2).Clip(), bounce);
  // 1.4 s is about 70 frames of 20 ms, just short of the 1.5 s ride; the next wait leaves 0.2 s
  // for its end.
  Frames(static_cast<int>(1.4f / kDt));
  EXPECT_EQ(trampoline.UsedPlayer(), &Child(2)) << "still riding before its time";
  ASSERT_TRUE(Until([&] { return trampoline.UsedPlayer() == nullptr; }, 0.2f));
  EXPECT_TRUE(Child(2).IsVisible());
  EXPECT_TRUE(AtHome(Child(2)));
  EXPECT_TRUE(Cheers(Child(2)));
  EXPECT_TRUE(InState(trampoline, "Rest"));
  // Emptying the channel means a bounce clip found later must have been set after the ride.
  Voice(2).SetClip(nullptr);
  // The ride ends near 1.5 s, so 6 s more reach about 7.5 s, past the last bounce that would have
  // been due at 6.4 s.
  Frames(static_cast<int>(6.0f / kDt));
  EXPECT_NE(Voice(2).Clip(), bounce) << "no bounce after the ride";
}

// A press on an empty ride plays its own sound on slot 0's channel, whichever ride it is, and
// wiggles it.
TEST_F(Playground, TouchingAnEmptyRidePlaysItsSoundOnSlotZero) {
  Open();
  const struct {
    Ride ride;
    const char* clip;
  } cases[] = {{kSwing, "Saund/Playgraund/RideSwing"},
               {kTrampoline, "Saund/Playgraund/JumpingTrampoline"},
               {kHill, "Saund/Playgraund/PulledDownHill"},
               {kCar, "Saund/Playgraund/RidingCar"},
               {kBallPool, "Saund/Playgraund/BallPool"},
               {kGreenCar, "Saund/Playgraund/RidingCar"}};
  for (const auto& c : cases) {
    // All three channels are emptied for each case, so a clip left from the case before cannot
    // pass for a new one, and null on slots 1 and 2 means they were not used.
    for (int slot = 0; slot < 3; ++slot) Voice(slot).SetClip(nullptr);
    Tap(RideOf(c.ride));
    EXPECT_EQ(Voice(0).Clip(), engine::AudioClip::Load(c.clip)) << c.clip;
    EXPECT_EQ(Voice(1).Clip(), nullptr);
    EXPECT_EQ(Voice(2).Clip(), nullptr);
    // Read right after the tap, while the wiggle is still the current or the next state.
    EXPECT_TRUE(InState(RideOf(c.ride), "Touch")) << c.clip;
    EXPECT_EQ(RideOf(c.ride).UsedPlayer(), nullptr);
    Frames(40);
  }
  Settle();
  EXPECT_NEAR(Fill(), 0.0f, 1e-3f) << "a touch is no ride";
}

TEST_F(Playground, AChildLetGoBesideTheRidesWalksHomeSadAndARiderIsNotMadeSad) {
  Open();
  // Makes sure the lawn is really empty, with a ray that starts 0.1 above the drop point: for y
  // 0.9 it starts at y 1.0.
  ASSERT_FALSE(engine::Physics::Raycast({Lawn().x, Lawn().y + 0.1f, 0}, {0, 0, 1}, 40.0f));
  Drag(Child(2), Lawn());
  EXPECT_EQ(Child(2).LastTrigger(), "Sad");
  EXPECT_TRUE(Child(2).IsWalking());
  ASSERT_TRUE(Until([&] { return !Child(2).IsWalking(); }, 1));
  EXPECT_TRUE(AtHome(Child(2)));
  EXPECT_TRUE(Child(2).HasShadow());

  // The children open the level sad, so the child is cheered first; otherwise a wrong "Sad" from
  // the drop could not be told from the old one.
  Child(1).f_SetAnimation(game::E_Animation::joy);
  DropOn(1, RideOf(kHill));
  EXPECT_TRUE(Cheers(Child(1))) << "a child on a ride is not made sad";
  EXPECT_FALSE(game::C_PlayerController::mc_this->f_GetPlayerPlaygraund(1));
  Settle();
  EXPECT_NEAR(Fill(), 2.0f, 1e-3f);
}

TEST_F(Playground, PullingAChildOffARideSilencesItAtOnceAndKeepsTheStar) {
  Open();
  C_PlaygraundItems& pool = RideOf(kBallPool);
  DropOn(0, pool);
  Settle();
  ASSERT_NEAR(Fill(), 2.0f, 1e-3f);
  // The ride's sound must still be set here, or the null check after the pull would prove nothing.
  ASSERT_NE(Voice(0).Clip(), nullptr);
  const engine::Vec3 on = CenterOf(pool);
  // A press without a release: the ride gives the child up on the press itself, and the same touch
  // goes on holding it.
  Down(ScreenOf(on));
  Frames(1);
  EXPECT_EQ(pool.UsedPlayer(), nullptr);
  EXPECT_FALSE(pool.IsWorking());
  EXPECT_EQ(Voice(0).Clip(), nullptr);
  EXPECT_TRUE(Child(0).IsVisible());
  EXPECT_FALSE(pool.PlayerWork(Child(0).m_usedPlayer)->IsActiveSelf());
  EXPECT_EQ(game::C_TouchController::mc_this->Held(), &Child(0)) << "the finger holds the child";
  const engine::Vec3 at = Child(0).GetTransform().Position();
  EXPECT_NEAR(at.x, on.x, 0.02f);
  // The child hangs 0.1 below the finger, so a finger at y 0.5 puts it at 0.4.
  EXPECT_NEAR(at.y, on.y - 0.1f, 0.02f);
  // The finger carries the child on and lets it go on the lawn.
  const engine::Vec2 from = ScreenOf(on);
  const engine::Vec2 to = ScreenOf(Lawn());
  // Ten moves, one per frame, carry the child along a line; step 3 is at 30 percent of the way.
  for (int step = 1; step <= 10; ++step) {
    engine::Input::Current().FeedMove(0, from + (to - from) * (static_cast<float>(step) / 10.0f));
    Frames(1);
  }
  Up(to);
  Frames(1);
  EXPECT_TRUE(Child(0).IsWalking());
  EXPECT_EQ(Child(0).LastTrigger(), "Sad");
  Settle();
  EXPECT_NEAR(Fill(), 2.0f, 1e-3f) << "no star is taken back";
  EXPECT_TRUE(AtHome(Child(0)));
}

// What the autoplay offers: drags onto the rides (each onto a ride's collider), now and then a
// drop where no ride is, a tap on a ride, and rarely `back`.
TEST_F(Playground, AutoplayMovesAreDropsOnRidesWithSomeMissesTapsAndBack) {
  Open();
  // With slot 0 riding, the draws below also show that a hidden child is not offered for a drag.
  DropOn(0, RideOf(kSwing));
  int onRide = 0;
  int beside = 0;
  int rideTaps = 0;
  int backs = 0;
  // The moves are asked for but not carried out, and no frame passes, so all 1000 draws see the
  // same state of the level.
  for (int i = 0; i < 1000; ++i) {
    const auto move = Level()->f_AutoplayMove();
    ASSERT_TRUE(move.has_value());
    ASSERT_NE(move->m_item, nullptr);
    // A move with a drop point is a drag and its item must be a child; one without is a tap on a
    // ride or on `back`.
    if (move->m_dropAt) {
      auto* child = dynamic_cast<C_Player*>(move->m_item);
      ASSERT_NE(child, nullptr);
      EXPECT_TRUE(child->IsVisible());
      const engine::Vec3 p = *move->m_dropAt;
      // The ray starts 0.1 above the drop point, as in the lawn check, so it tells which ride, if
      // any, lies under the drop.
      const auto hit = engine::Physics::Raycast({p.x, p.y + 0.1f, 0}, {0, 0, 1}, 40.0f);
      if (hit && hit->object->GetComponent<C_PlaygraundItems>() != nullptr) {
        ++onRide;
      } else {
        // A miss has to be over nothing at all; hitting some other collider would fail here.
        EXPECT_FALSE(hit.has_value());
        ++beside;
      }
    } else if (move->m_item == Ui().Button(5)) {
      ++backs;
    } else {
      EXPECT_NE(dynamic_cast<C_PlaygraundItems*>(move->m_item), nullptr);
      ++rideTaps;
    }
  }
  EXPECT_GT(onRide, 700);
  EXPECT_GT(beside, 50);
  // The limits leave room for chance: for a share of one in ten, 1000 draws give 100 with a spread
  // of about 9.5, so 50 and 150 are over five spreads away.
  EXPECT_LT(beside, 150);
  EXPECT_GT(rideTaps, 50);
  EXPECT_LT(rideTaps, 150);
  EXPECT_GE(backs, 1);
  EXPECT_LT(backs, 20);
}

TEST_F(Playground, AutoplayPlaysTheLevelToTheSwimmingPool) {
  // Forced before the level opens, and with a fixed seed, so the same moves are drawn on each run.
  game::C_Autoplay::SetForced(true);
  engine::Random::Seed(11);
  Open();
  // The result is kept and asserted after the autoplay is switched off, so a failure does not
  // leave it forced for later tests. The limit of 240 s is 12000 frames of 20 ms.
  const bool reached = Until([&] { return Manager().m_idWorkLevel == 6; }, 240);
  game::C_Autoplay::SetForced(false);
  ASSERT_TRUE(reached);
}

}  // namespace
