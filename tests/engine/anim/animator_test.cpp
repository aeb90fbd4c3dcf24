// Animator: default state, triggers on any-state and from-state transitions (consumed when
// taken, kept while nothing takes them, reset by hand), exit times, the blend of a transition
// (source still current, floats mixed, sprites switched at the half), Play, controller swaps,
// disabling, layers and scene loading.
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/anim_components.h"
#include "engine/core/world.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"
#include "tests/engine/anim/anim_test_support.h"

namespace engine {
namespace {

using test::Probe;

// Four steps make 0.25 s, the length of the blends in kKid, and sixteen make one round of its 1 s
// clips, so the tests below can count in whole steps.
constexpr float kStep = 0.0625f;  // exact in binary, so progress and times add up exactly

// The arm is held at 10 in Idle, 50 in Walk and 90 in Jump, so its rotation tells which state is
// applied and how far a blend has come: 50 between Idle and Jump means half-way. Change one of
// these values and the expected mixes change with it. Count starts at 2, one short of what Idle ->
// Wave asks for, so Idle is not left by itself. "Jump" names both a trigger and a state.
constexpr const char* kKid = R"({
  "parameters": [
    {"name": "Jump", "type": "trigger"}, {"name": "Stop", "type": "trigger"},
    {"name": "Sit", "type": "bool"}, {"name": "Speed", "type": "float"},
    {"name": "Count", "type": "int", "default": 2}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle",
     "clip": {"length": 1, "loop": true,
              "curves": [{"path": "arm", "property": "Transform.localRotation", "curve": [[0, 10]]}],
              "sprites": [{"path": "", "property": "Probe.sprite", "keys": [[0, "idle"]]}]},
     "transitions": [
       {"to": "Walk", "conditions": [{"param": "Speed", "greater": 0.5}], "duration": 0},
       {"to": "Wave", "conditions": [{"param": "Count", "equals": 3}], "duration": 0}
     ]},
    {"name": "Walk",
     "clip": {"length": 1, "loop": true,
              "curves": [{"path": "arm", "property": "Transform.localRotation", "curve": [[0, 50]]}]},
     "transitions": [{"to": "Idle", "conditions": [{"param": "Stop"}], "duration": 0}]},
    {"name": "Jump",
     "clip": {"length": 0.5,
              "curves": [{"path": "", "property": "Transform.localPosition.y", "curve": {"linear": [0, 0, 0.5, 1]}},
                         {"path": "arm", "property": "Transform.localRotation", "curve": [[0, 90]]}],
              "sprites": [{"path": "", "property": "Probe.sprite", "keys": [[0, "jump"]]}]},
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.25}]},
    {"name": "Wave", "clip": {"length": 1, "loop": true},
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 0.5,
                      "conditions": [{"param": "Sit", "equals": true}], "duration": 0}]}
  ],
  "anyState": [
    {"to": "Jump", "conditions": [{"param": "Jump"}], "duration": 0.25, "canTransitionToSelf": false}
  ]
})";

// Each test gets a fresh world with an animated object, kid, and a child, arm, that the curves
// reach by the path "arm". Tests set parameters or call the animator directly, advance the world
// in steps, and then read back the state, the transforms and the sprite recorded by the probe. No
// test here depends on what another one left behind in these members.
class AnimatorTest : public ::testing::Test {
 protected:
  // The probe's properties are registered before the controller text that names Probe.sprite is
  // read. The controller is set before the first step, so a test body begins with the animator
  // already in Idle.
  void SetUp() override {
    test::RegisterProbeProperties();
    controller = AnimatorController::FromText(kKid, "kid");
    // A fatal failure in SetUp makes googletest skip the test body, so the tests use the
    // controller without checking it again.
    ASSERT_NE(controller, nullptr);
    anim.SetController(controller);
  }
  // Advances in n separate frames, not one frame of n * dt. The difference matters: a transition
  // that begins in one step has its blend advanced by the steps after it.
  void Steps(int n, float dt = kStep) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // Asks about the current state, which is still the source while a transition runs. In("Jump")
  // therefore becomes true when the blend ends, not when the trigger is taken.
  [[nodiscard]] bool In(const char* state) const {
    return anim.GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  [[nodiscard]] float ArmRotation() const { return arm.GetTransform().LocalRotation(); }

  // The references below are bound by calls on this world, and members are initialized in order of
  // declaration, so the world has to stay first and kid has to come before arm, probe and anim.
  World world;
  GameObject& kid = world.CreateObject("kid");
  GameObject& arm = world.CreateObject("arm", &kid.GetTransform());
  Probe& probe = kid.AddComponent<Probe>();
  Animator& anim = kid.AddComponent<Animator>();
  std::shared_ptr<const AnimatorController> controller;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndAppliesItsClip) {
  EXPECT_TRUE(In("Idle"));
  // kKid has no "layers" list. Its states form a single layer, and they also answer to their name
  // with the prefix "Base Layer.".
  EXPECT_TRUE(In("Base Layer.Idle"));
  EXPECT_FALSE(In("Walk"));
  EXPECT_FALSE(anim.IsInTransition(0));
  EXPECT_EQ(anim.GetCurrentAnimatorStateInfo(0).nameHash, Animator::StringToHash("Idle"));
  Steps(4);
  // Four steps are 0.25 s of a 1 s clip.
  EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  EXPECT_EQ(ArmRotation(), 10.0f);
  EXPECT_EQ(probe.sprite, "idle");
  // Queries on a layer that does not exist are empty.
  EXPECT_FALSE(anim.GetCurrentAnimatorStateInfo(3).IsValid());
  EXPECT_FALSE(anim.IsInTransition(-1));
}

TEST_F(AnimatorTest, AnyStateTriggerBlendsWithTheSourceStillCurrent) {
  anim.SetTrigger("Jump");
  // This step takes the trigger and begins the blend, but adds nothing to its progress. The 0.25 s
  // are counted from the next step on.
  Steps(1);
  EXPECT_FALSE(anim.IsTriggerSet("Jump"));  // consumed by the transition
  EXPECT_TRUE(anim.IsInTransition(0));
  EXPECT_TRUE(In("Idle"));
  EXPECT_TRUE(anim.GetNextAnimatorStateInfo(0).IsName("Jump"));

  Steps(2);  // half-way through the 0.25 s blend; Jump has run 0.125 s
  EXPECT_TRUE(In("Idle"));
  EXPECT_FLOAT_EQ(ArmRotation(), 50.0f);  // 10 and 90 mixed half and half
  // Only Jump moves y: it mixes with the y held when the blend began (0) -> 0.25 / 2.
  EXPECT_FLOAT_EQ(kid.GetTransform().LocalPosition().y, 0.125f);
  EXPECT_EQ(probe.sprite, "jump");  // stepped values switch at the half

  // The blend has now had its four steps. Jump kept the time it ran while fading in: 0.25 s of 0.5
  // s is normalized 0.5, and its y curve, rising from 0 to 1 over the clip, stands at 0.5 without
  // any mixing.
  Steps(2);
  EXPECT_FALSE(anim.IsInTransition(0));
  EXPECT_TRUE(In("Jump"));
  EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  EXPECT_FALSE(anim.GetNextAnimatorStateInfo(0).IsValid());
  EXPECT_FLOAT_EQ(kid.GetTransform().LocalPosition().y, 0.5f);
}

TEST_F(AnimatorTest, ExitTimeLeavesAStateAndAnUntakenTriggerWaits) {
  anim.SetTrigger("Jump");
  // One step to take the trigger and four for the 0.25 s blend, which leaves Jump current at 0.25
  // s.
  Steps(5);
  ASSERT_TRUE(In("Jump"));
  // Jump cannot restart itself: the trigger stays set while in Jump.
  anim.SetTrigger("Jump");
  // Brings Jump to 0.4375 s, normalized 0.875, the last step before its exit time.
  Steps(3);
  EXPECT_TRUE(In("Jump"));
  EXPECT_FALSE(anim.IsInTransition(0));
  EXPECT_TRUE(anim.IsTriggerSet("Jump"));
  Steps(1);  // normalized time reaches 1: the exit-time transition to Idle begins
  EXPECT_TRUE(anim.IsInTransition(0));
  EXPECT_TRUE(In("Jump"));
  EXPECT_TRUE(anim.GetNextAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(anim.IsTriggerSet("Jump"));  // a transition in progress is not interrupted
  // The blend back to Idle also lasts 0.25 s, four steps.
  Steps(4);
  EXPECT_TRUE(In("Idle"));
  Steps(1);  // back in Idle, the waiting trigger is taken at last
  EXPECT_TRUE(anim.IsInTransition(0));
  EXPECT_FALSE(anim.IsTriggerSet("Jump"));
}

TEST_F(AnimatorTest, FromStateTriggerWaitsForItsStateAndIsConsumed) {
  anim.SetTrigger("Stop");  // only Walk -> Idle tests it
  // Idle has no transition that tests Stop, so stepping neither moves the state nor uses the
  // trigger up.
  Steps(3);
  EXPECT_TRUE(In("Idle"));
  EXPECT_TRUE(anim.IsTriggerSet("Stop"));
  anim.SetFloat("Speed", 1.0f);
  // Speed 1 exceeds the threshold of 0.5, and with a duration of 0 Walk is current at the end of
  // the same step. Stop is already set, yet Walk is not left again at once: one step does not run
  // through both transitions.
  Steps(1);
  EXPECT_TRUE(In("Walk"));
  EXPECT_EQ(ArmRotation(), 50.0f);
  // Put back under the threshold so that Idle, once reached, has no reason to return to Walk.
  anim.SetFloat("Speed", 0.0f);
  Steps(1);
  EXPECT_TRUE(In("Idle"));
  EXPECT_FALSE(anim.IsTriggerSet("Stop"));
}

TEST_F(AnimatorTest, ResetTriggerClearsAPendingTrigger) {
  anim.SetTrigger("Jump");
  anim.ResetTrigger("Jump");
  // The any-state transition would have begun in the first of these steps had the trigger still
  // been set.
  Steps(2);
  EXPECT_TRUE(In("Idle"));
  EXPECT_FALSE(anim.IsInTransition(0));
  // Unknown names and wrong types change nothing.
  anim.SetTrigger("Fly");
  anim.SetBool("Jump", true);
  EXPECT_FALSE(anim.IsTriggerSet("Fly"));
  EXPECT_FALSE(anim.IsTriggerSet("Jump"));
}

TEST_F(AnimatorTest, ExitTimeBelowOneIsCheckedAtThatPointOfEveryLoop) {
  // Wave is entered by name because the test is about leaving it, and Count would otherwise have
  // to be changed first.
  anim.Play("Wave");
  // The second step lands on the exit point, 0.5, but the condition fails there. That chance is
  // not remembered: setting Sit afterwards has to wait for the same point of the next loop, at
  // 1.5.
  Steps(2, 0.25f);  // passes 0.5 with Sit false
  EXPECT_TRUE(In("Wave"));
  anim.SetBool("Sit", true);
  Steps(3, 0.25f);  // 0.75 .. 1.25: no exit point
  EXPECT_TRUE(In("Wave"));
  Steps(1, 0.25f);  // 1.5
  EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, IntConditionsCompareWithTheThreshold) {
  // The default from the controller text is readable before any step.
  EXPECT_EQ(anim.GetInteger("Count"), 2);
  Steps(1);
  EXPECT_TRUE(In("Idle"));
  anim.SetInteger("Count", 3);
  // Count now equals 3, and the duration of 0 completes the change within this step.
  Steps(1);
  EXPECT_TRUE(In("Wave"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateByName) {
  anim.SetTrigger("Jump");
  Steps(1);
  ASSERT_TRUE(anim.IsInTransition(0));
  // Play drops the blend towards Jump and takes effect at once, with no step needed before the
  // state can be queried.
  anim.Play("Walk");
  EXPECT_TRUE(In("Walk"));
  EXPECT_FALSE(anim.IsInTransition(0));
  // The third argument is a normalized start time, and it applies even though Walk is already the
  // current state.
  anim.Play("Walk", 0, 0.5f);
  EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  // An unknown state name and a layer that does not exist are both ignored, so Walk stays.
  anim.Play("Nowhere");
  anim.Play("Idle", 4);
  EXPECT_TRUE(In("Walk"));
  // The pose is checked after a step. Walk's arm curve has a single key, so the start time of 0.5
  // does not affect the expected 50.
  Steps(1);
  EXPECT_EQ(ArmRotation(), 50.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsForTheGivenTime) {
  anim.CrossFade("Walk", 0.25f);
  EXPECT_TRUE(anim.IsInTransition(0));
  // The fade was begun by the call itself, so the very first step counts towards it, unlike a
  // transition begun by a trigger inside a step. Three of four steps give 10 + 0.75 * 40 = 40.
  Steps(3);
  EXPECT_FLOAT_EQ(ArmRotation(), 40.0f);  // 10 -> 50 at 3/4
  Steps(1);
  EXPECT_TRUE(In("Walk"));
}

TEST_F(AnimatorTest, SwappingTheControllerStartsTheNewDefault) {
  // "Rest" is listed second, so reaching it shows that defaultState decides and not the order of
  // the list. Jump is declared in both controllers, which lets the test see whether a trigger of
  // that name is carried across a swap.
  const auto other = AnimatorController::FromText(
      R"({"parameters": [{"name": "Jump", "type": "trigger"}],
          "defaultState": "Rest", "states": [{"name": "Run"}, {"name": "Rest"}]})",
      "other");
  ASSERT_NE(other, nullptr);
  anim.Play("Walk");
  anim.SetTrigger("Stop");
  anim.SetController(other);
  EXPECT_TRUE(In("Rest"));
  EXPECT_FALSE(anim.IsTriggerSet("Jump"));
  // Set on the other controller and left pending, to show below that it does not come back with
  // the first one.
  anim.SetTrigger("Jump");
  anim.SetController(controller);
  EXPECT_TRUE(In("Idle"));
  EXPECT_FALSE(anim.IsTriggerSet("Stop"));  // parameters start over too
  EXPECT_FALSE(anim.IsTriggerSet("Jump"));
  // Setting the controller in use changes nothing.
  anim.Play("Walk");
  anim.SetController(controller);
  EXPECT_TRUE(In("Walk"));
  // Without a controller nothing is animated or reported.
  anim.SetController(nullptr);
  EXPECT_FALSE(anim.GetCurrentAnimatorStateInfo(0).IsValid());
  // There is nothing to compare here: the step just has to pass with no controller set.
  Steps(1);
}

TEST_F(AnimatorTest, LeavingTheActiveHierarchyGoesBackToTheStart) {
  anim.Play("Walk");
  anim.SetFloat("Speed", 2.0f);
  // No step runs between these two calls, so the return to Idle and the reset of Speed come from
  // the change of activity itself and not from a transition.
  kid.SetActive(false);
  kid.SetActive(true);
  EXPECT_TRUE(In("Idle"));
  EXPECT_EQ(anim.GetFloat("Speed"), 0.0f);

  // With this set, the same round trip keeps the state reached before.
  anim.SetKeepStateOnDisable(true);
  anim.Play("Walk");
  kid.SetActive(false);
  kid.SetActive(true);
  EXPECT_TRUE(In("Walk"));
}

TEST_F(AnimatorTest, ADestroyedChildIsSkipped) {
  // The "arm" curve of Idle loses its target before the first step.
  world.Destroy(arm);
  Steps(2);
  EXPECT_TRUE(In("Idle"));
  EXPECT_EQ(probe.sprite, "idle");  // the tracks on the object itself still play
}

TEST(AnimatorLayersTest, UpperLayerMixesByItsWeight) {
  test::RegisterProbeProperties();
  // Neither layer names a default state, so each starts in the one state it has. The clips hold
  // constant values, which makes the result independent of the time.
  const auto controller = AnimatorController::FromText(R"({
    "layers": [
      {"name": "Base", "states": [{"name": "Stand", "clip": {"curves": [
        {"path": "", "property": "Transform.localRotation", "curve": [[0, 10]]}]}}]},
      {"name": "Upper", "weight": 0.5, "states": [{"name": "Reach", "clip": {"curves": [
        {"path": "", "property": "Transform.localRotation", "curve": [[0, 50]]},
        {"path": "", "property": "Transform.localScale.x", "curve": [[0, 3]]}]}}]}
    ]})",
                                                       "layers");
  ASSERT_NE(controller, nullptr);
  World world;
  GameObject& object = world.CreateObject("o");
  Animator& anim = object.AddComponent<Animator>();
  anim.SetController(controller);
  world.Step(kStep);
  EXPECT_EQ(anim.LayerCount(), 2);
  EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(1).IsName("Upper.Reach"));
  // The upper layer's 50 goes over the base layer's 10 with weight 0.5: 10 + 0.5 * 40 = 30.
  EXPECT_FLOAT_EQ(object.GetTransform().LocalRotation(), 30.0f);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2.0f);  // mixed with the object's own 1
}

// The duration has to come out as 0.5 * 1 s / 2 = 0.25 s, or four steps. Read as seconds, or
// without the state's speed, it would be 0.5 s, and the transition would still be running at the
// final checks.
TEST(AnimatorDurationTest, NormalizedDurationIsAFractionOfTheSourceStateAtItsSpeed) {
  // Half of a 1 s state played at double speed: 0.25 s.
  const auto controller = AnimatorController::FromText(R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "states": [{"name": "A", "clip": {"length": 1}, "speed": 2,
                "transitions": [{"to": "B", "conditions": [{"param": "Go"}],
                                 "duration": 0.5, "fixedDuration": false}]},
               {"name": "B"}]})",
                                                       "durations");
  ASSERT_NE(controller, nullptr);
  World world;
  Animator& anim = world.CreateObject("o").AddComponent<Animator>();
  anim.SetController(controller);
  anim.SetTrigger("Go");
  // Takes the trigger and begins the transition. The three steps after it reach 0.1875 s, one
  // short of the end.
  world.Step(kStep);
  for (int i = 0; i < 3; ++i) world.Step(kStep);
  EXPECT_TRUE(anim.IsInTransition(0));
  world.Step(kStep);
  EXPECT_FALSE(anim.IsInTransition(0));
  EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("B"));
}

TEST(AnimatorControllerTest, MalformedControllersAreRefused) {
  // Where a text is meant to fail for one reason, the rest of it has to be acceptable. The
  // transition to the unknown state "B" has an exit time, for example, because one with neither
  // exit time nor conditions is refused as well, as the next text shows. The last text is cut off
  // and is not JSON at all.
  const char* bad[] = {
      R"([])",
      R"({"states": []})",
      R"({"states": [{"name": "A"}, {"name": "A"}]})",
      R"({"defaultState": "B", "states": [{"name": "A"}]})",
      R"({"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]})",
      R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
      R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "X"}]}]}]})",
      R"({"parameters": [{"name": "T", "type": "trigger"}],
          "states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"param": "T", "equals": 1}]}]})",
      R"({"parameters": [{"name": "F", "type": "float"}],
          "states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"param": "F", "equals": 1}]}]})",
      R"({"parameters": [{"name": "T", "type": "trigger"}],
          "states": [{"name": "A"}], "anyState": [{"to": "A", "hasExitTime": true, "conditions": [{"param": "T"}]}]})",
      R"({"parameters": [{"name": "N", "type": "int", "default": 1.5}], "states": [{"name": "A"}]})",
      R"({"parameters": [{"name": "N", "type": "colour"}], "states": [{"name": "A"}]})",
      R"({"states": [{"name": "A", "clip": 3}]})",
      R"({"states": [{"name": "A", "speed": "fast"}]})",
      R"({"states": [{"name": "A", "transitions": [{"to": "A", "hasExitTime": true, "duration": -1}]}]})",
      R"({"states": [{"name": "A"})",
  };
  test::ErrorCounter errors;
  for (const char* text : bad) {
    EXPECT_EQ(AnimatorController::FromText(text, "bad"), nullptr) << text;
    // One error is expected for each text, so Take has to start counting afresh after every call.
    // A second message for the same text would fail here.
    EXPECT_EQ(errors.Take(), 1) << text;
  }
}

TEST(AnimatorSceneTest, LoadsItsControllerFromSceneFields) {
  test::RegisterProbeProperties();
  // The resource root is shared by the whole program, so the old one is kept and put back at the
  // end.
  const auto previous = Resources::Root();
  Resources::SetRoot(KG_TEST_DATA_DIR);
  RegisterAnimComponents();
  ASSERT_TRUE(ComponentRegistry::Instance().Has("Animator"));

  World world;
  GameObject& kid = world.CreateObject("kid");
  GameObject& body = world.CreateObject("body", &kid.GetTransform());
  world.CreateObject("arm_l", &body.GetTransform());
  GameObject& face = world.CreateObject("face", &body.GetTransform());
  GameObject& sparkle = world.CreateObject("sparkle", &body.GetTransform());
  Probe& faceProbe = face.AddComponent<Probe>();

  auto component = ComponentRegistry::Instance().Create("Animator");
  const nlohmann::json fields = {{"controller", "anim/child"}, {"speed", 2.0}};
  // The fields are loaded while the component belongs to no object yet. It is added to kid
  // afterwards, with its controller already in place, and reports Idle before any step.
  component->Load(FieldReader(fields, nullptr, "kid.Animator"));
  auto& anim = static_cast<Animator&>(kid.AddComponent(std::move(component)));
  ASSERT_NE(anim.Controller(), nullptr);
  EXPECT_EQ(anim.Speed(), 2.0f);
  EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  world.Step(kStep);
  EXPECT_EQ(faceProbe.sprite, "Art/Kids/face_open");

  anim.SetTrigger("Waving_with_one_hand");
  // At speed 2 a step counts as 0.125 s. After the step that takes the trigger, the other three
  // give 0.375 s, past both the blend and the 0.25 s mark checked below.
  for (int i = 0; i < 4; ++i) world.Step(kStep);  // 0.2 s blend at double speed
  EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("Waving"));
  EXPECT_EQ(faceProbe.sprite, "Art/Kids/face_smile");
  EXPECT_TRUE(sparkle.IsActiveSelf());  // Waving has run past 0.25 s
  Resources::SetRoot(previous);
}

}  // namespace
}  // namespace engine
