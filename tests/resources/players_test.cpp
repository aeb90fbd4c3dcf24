// The six children as the game loads them: each template builds with its parts and pictures,
// every clip of both animation sets finds the parts it moves, and every animator trigger the
// game sends leads to its state, including the states the game reads back and those the
// animator enters on its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_components.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"

namespace engine {
namespace {

// Builds the children from their resource templates and checks them in two ways. The first test
// looks at the structure: parts, sprites, and the path of each clip track in both controllers. The
// second runs the state machines on one child, row by row, from a fresh controller and in fixed
// time steps, and compares the state reached. Warnings and errors logged on the way gather in the
// fixture's problems list, which must still be empty at the end of each test.
constexpr const char* kStanding = "Game/Players/Controllers/Player";
// The spelling is part of the resource path and has to stay as it is for the load to succeed.
constexpr const char* kKitchen = "Game/Players/Controllers/Player_Kithen";

struct PlayersTest : ::testing::Test {
  void SetUp() override {
    // Component types are registered before anything is loaded, since the templates carry
    // renderers, animators and colliders.
    RegisterRenderComponents();
    RegisterAnimComponents();
    RegisterPhysicsComponents();
    Resources::SetRoot(KG_RESOURCE_DIR);
    // The pictures need a current decoder, so it is set before the first child is built.
    ImageDecoder::SetCurrent(std::make_shared<sdl::SdlImageDecoder>());
    // The sink captures the fixture, so TearDown has to remove it before the fixture is destroyed.
    // Its threshold relies on the log levels rising with severity.
    Log::SetSink([this](LogLevel level, std::string_view subsystem, std::string_view text) {
      if (level >= LogLevel::Warning)
        problems.push_back(std::string(subsystem) + ": " + std::string(text));
    });
  }
  void TearDown() override {
    Log::SetSink(nullptr);
    ImageDecoder::SetCurrent(nullptr);
  }
  // Child(3) loads "Game/Players/Player3". The result can be null, so callers assert on it before
  // use.
  static GameObject* Child(int index) {
    return SceneLoader::Instantiate("Game/Players/Player" + std::to_string(index));
  }

  World world;
  std::vector<std::string> problems;
};

TEST_F(PlayersTest, EveryChildBuildsWithItsPartsPicturesAndAnimationSets) {
  // The parts the game code looks up or switches, and those the clips move.
  const char* const named[] = {"Shadow",
                               "Body",
                               "Body/LegLeft",
                               "Body/LegRight",
                               "Body/Torso",
                               "Body/Torso/Head",
                               "Body/Torso/Head/Eyes",
                               "Body/Torso/Head/Mouth",
                               "Body/Torso/Head/Hair",
                               "Body/Torso/Head/HairBack",
                               "Body/Torso/Head/HeadBack",
                               "Body/Torso/Backpack0",
                               "Body/Torso/Backpack1",
                               "Body/Torso/ArmLeft/ArmLeftLower",
                               "Body/Torso/ArmRight/ArmRightLower"};
  const auto standing = AnimatorController::Load(kStanding);
  const auto kitchen = AnimatorController::Load(kKitchen);
  ASSERT_TRUE(standing && kitchen);

  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("Player" + std::to_string(i));
    GameObject* child = Child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Name(), "Player" + std::to_string(i));
    EXPECT_EQ(child->Tag(), "Player");  // what the kitchen's and bedroom's drops look for
    EXPECT_NE(child->GetComponent<BoxCollider>(), nullptr);
    const Animator* animator = child->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Compares pointers, not contents: the template's animator must hold the same controller
    // object that Load returned above. The kitchen set is therefore not what a child starts with.
    EXPECT_EQ(animator->Controller(), standing);
    // Paths are relative to the child, so they start at "Body" or "Shadow" and leave out the
    // child's own name.
    for (const char* path : named) EXPECT_NE(child->Find(path), nullptr) << path;
    // The backpacks and the back view start hidden; the code and the clips show them.
    EXPECT_FALSE(child->Find("Body/Torso/Backpack0")->IsActiveSelf());
    EXPECT_FALSE(child->Find("Body/Torso/Backpack1")->IsActiveSelf());
    EXPECT_FALSE(child->Find("Body/Torso/Head/HeadBack")->IsActiveSelf());

    std::vector<SpriteRenderer*> renderers;
    child->GetComponentsInChildren<SpriteRenderer>(renderers, true);
    // The lower bound keeps the sprite check below from passing on an empty or nearly empty list.
    EXPECT_GE(renderers.size(), 20u);
    for (const SpriteRenderer* r : renderers) {
      EXPECT_NE(r->GetSprite(), nullptr) << r->Object().Name();
    }

    // Both sets are checked against the same child, because the kitchen clips have to find their
    // parts on it although the template carries the standing set.
    for (const auto& controller : {standing, kitchen}) {
      for (const AnimatorState& state : controller->Layers()[0].states) {
        // A missing clip ends the whole test here, as the loops below go through the pointer.
        ASSERT_NE(state.clip, nullptr) << state.name;
        // A clip keeps its tracks in two lists, Curves and Steps, each with its own paths.
        // Checking one of them would miss parts named in the other.
        for (const auto& track : state.clip->Curves()) {
          EXPECT_NE(child->Find(track.path), nullptr) << state.name << " " << track.path;
        }
        for (const auto& track : state.clip->Steps()) {
          EXPECT_NE(child->Find(track.path), nullptr) << state.name << " " << track.path;
        }
      }
    }
  }
  // The streamed message is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// One run of the animator: load the controller, play from if it is set, fire the trigger if it is
// set, advance by seconds, then expect state. With from null the run begins in the controller's
// resting state.
struct Row {
  const char* controller;
  const char* trigger;  // nullptr: the animator gets there on its own from `from`
  const char* from;
  // Long enough for the change to finish, yet short enough that the animator does not move on
  // again. "Idle 0" gets 10.5 seconds to reach "Jump 0", which itself goes back within 1.5, so a
  // much longer wait would end in another state.
  float seconds;
  const char* state;
};

TEST_F(PlayersTest, EveryTriggerLeadsToItsStateInBothSets) {
  std::vector<Row> rows;
  // The triggers the game sends and the state each reaches, the same in both sets apart from
  // the kitchen's resting state.
  const char* const same[] = {"Jump",
                              "Joy",
                              "Walk_Back",
                              "Walk_Side",
                              "Trambling",
                              "Sleep",
                              "Sad",
                              "Swing",
                              "Car",
                              "Hil",
                              "Bal",
                              "GoToSlide",
                              "Jump_rope_left_hand",
                              "Jump_rope_right_hand",
                              "JumpRope",
                              "Bubble",
                              "DrawPaper",
                              "Reads_books_letters",
                              "Looking_leaves",
                              "Fold_paper",
                              "Reads_books_numbers",
                              "Swim",
                              "Drink",
                              "Eat",
                              "Drums",
                              "Sing",
                              "Syntesizer",
                              "Waving_with_one_hand",
                              "Waving_with_two_hands",
                              "JoySwim",
                              "Waiting_for_food",
                              "Joy_sleep_1",
                              "Joy_sleep_2",
                              "Joy_sleep_Wait",
                              "Jump_sleep_Wait",
                              "JoyWin"};
  for (const char* controller : {kStanding, kKitchen}) {
    // For these the trigger and its state share one name. The 0.3 seconds are about eighteen
    // steps, enough for the blend to end.
    for (const char* trigger : same) rows.push_back({controller, trigger, nullptr, 0.3f, trigger});
    // From here the trigger and state names differ, so the state is written out.
    rows.push_back({controller, "IdleSwim", nullptr, 0.3f, "Idle_swims"});
    rows.push_back({controller, "JumpEat", nullptr, 0.3f, "Jump_Eat"});
    rows.push_back({controller, "JoyEat", nullptr, 0.3f, "Joy_Eat"});
    rows.push_back({controller, "IdleSitting", nullptr, 0.3f, "Idle 0"});
    // States entered on their own.
    rows.push_back({controller, nullptr, "Idle 0", 10.5f, "Jump 0"});
    // The way back from the row above: left alone, sitting and jumping follow each other in a
    // loop.
    rows.push_back({controller, nullptr, "Jump 0", 1.5f, "Idle 0"});
    rows.push_back({controller, nullptr, "JoySwim", 2.5f, "Idle_swims"});
    rows.push_back({controller, nullptr, "Joy_sleep_1", 2.0f, "Sleep"});
  }
  // Starts from "Sad" because the standing set already rests in "Idle"; from there the trigger
  // would prove nothing.
  rows.push_back({kStanding, "Idle", "Sad", 0.3f, "Idle"});
  rows.push_back({kStanding, nullptr, "Idle", 12.5f, "Yawns"});
  rows.push_back({kStanding, nullptr, "Yawns", 3.0f, "Idle"});
  rows.push_back({kStanding, nullptr, "Jump", 2.0f, "Idle"});
  rows.push_back({kStanding, nullptr, "Joy_Eat", 2.5f, "Idle"});
  // The same trigger means another state in this set: "Idle" leads to "Idle_Eat". The rows below
  // differ likewise, as "Joy_Eat" ends in "Idle" when standing and in "Idle_Eat" here.
  rows.push_back({kKitchen, "Idle", "Waiting_for_food", 0.3f, "Idle_Eat"});
  rows.push_back({kKitchen, nullptr, "Joy_Eat", 2.5f, "Idle_Eat"});
  rows.push_back({kKitchen, nullptr, "Jump_Eat", 2.0f, "Idle_Eat"});
  rows.push_back({kKitchen, nullptr, "Eat", 3.5f, "Idle_Eat"});
  rows.push_back({kKitchen, nullptr, "Drink", 3.5f, "Idle_Eat"});
  rows.push_back({kKitchen, nullptr, "Jump", 2.0f, "Idle_Eat"});

  // One child stands for the six, since the test above finds the same controller and the same
  // named parts on each.
  GameObject* child = Child(3);
  ASSERT_NE(child, nullptr);
  Animator& animator = *child->GetComponent<Animator>();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.controller) + " " + (row.trigger ? row.trigger : "-") + " from " +
                 (row.from ? row.from : "start"));
    // Neighbouring rows often use the same controller, so it is dropped before loading. Otherwise
    // a row could depend on the state in which the last one ended.
    animator.SetController(nullptr);
    ASSERT_TRUE(animator.LoadController(row.controller));  // a fresh start, no triggers left
    if (row.from != nullptr) animator.Play(row.from);
    if (row.trigger != nullptr) {
      // Checked first so that a misspelt or removed trigger is reported as a missing parameter and
      // not as a wrong final state.
      ASSERT_NE(animator.Controller()->FindParameter(row.trigger), -1);
      animator.SetTrigger(row.trigger);
    }
    // Advances in steps of a sixtieth of a second, as frames would, instead of one large jump. The
    // 10.5 second row takes about 630 of them.
    for (float t = 0; t < row.seconds; t += 1.0f / 60.0f) animator.Advance(1.0f / 60.0f);
    // A blend still running means the row's time was too short or a further change has begun, and
    // the state name alone might not show it.
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, row.state);
  }
  // The kitchen's set rests at the table and has no standing idle for the game to read back.
  animator.SetController(nullptr);
  ASSERT_TRUE(animator.LoadController(kKitchen));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle_Eat");
  EXPECT_FALSE(animator.HasState("Idle"));
  // Here the controller is replaced without being dropped first, and the animator still begins in
  // the new set's resting state.
  ASSERT_TRUE(animator.LoadController(kStanding));
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace engine
