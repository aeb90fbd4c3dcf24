#pragma once
// Plays an AnimatorController on its object: keeps each layer's current state and its time,
// takes transitions when their conditions hold (any-state transitions first, then the current
// state's, in listed order, one per layer and step), cross-fades during a transition and writes
// the resulting values to the object's hierarchy through the animated properties.
//
// Timing: the animator steps in LateUpdate by Time::DeltaTime() times its speed, so parameters
// set in Update or in routines of the same frame are seen in that frame's step. State queries
// report the state after the last step (Play changes the state at once).
//
// During a transition the current state is still the source state and IsInTransition is true;
// the next state is the target. A transition in progress is not interrupted; triggers set
// meanwhile stay set and are taken once it has finished. Swapping the controller starts the new
// one at its default states with its parameters at their defaults. When the object leaves the
// active hierarchy (or the animator is disabled) the animator goes back to that same start,
// unless it keeps its state on disable.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_bindings.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_parameters.h"
#include "engine/core/component.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;  // empty when there is no such state
  std::string layerName;
  int nameHash = 0;             // Animator::StringToHash(name)
  float normalizedTime = 0.0f;  // 0..1 over the first play, growing past 1 (loops count up)
  float length = 0.0f;          // seconds
  float speed = 1.0f;
  bool loop = false;

  [[nodiscard]] bool IsValid() const { return !name.empty(); }
  // True for the state's name, or "Layer.State".
  [[nodiscard]] bool IsName(std::string_view stateName) const;
};

class Animator : public Component {
 public:
  // A stable 32-bit hash of a state name (FNV-1a), the form of AnimatorStateInfo::nameHash.
  [[nodiscard]] static int StringToHash(std::string_view name);

  // Controller. Setting the one already in use changes nothing; nullptr stops animating.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // As SetController with AnimatorController::Load(path); false (logged) when it cannot load.
  bool LoadController(std::string_view path);
  [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const {
    return m_controller;
  }

  // Parameters (see AnimatorParameters: unknown names are logged once and ignored).
  void SetTrigger(std::string_view name) { m_parameters.SetTrigger(name); }
  void ResetTrigger(std::string_view name) { m_parameters.ResetTrigger(name); }
  void SetBool(std::string_view name, bool value) { m_parameters.SetBool(name, value); }
  void SetFloat(std::string_view name, float value) { m_parameters.SetFloat(name, value); }
  void SetInteger(std::string_view name, int value) { m_parameters.SetInteger(name, value); }
  [[nodiscard]] bool IsTriggerSet(std::string_view name) const {
    return m_parameters.IsTriggerSet(name);
  }
  [[nodiscard]] bool GetBool(std::string_view name) const { return m_parameters.GetBool(name); }
  [[nodiscard]] float GetFloat(std::string_view name) const { return m_parameters.GetFloat(name); }
  [[nodiscard]] int GetInteger(std::string_view name) const {
    return m_parameters.GetInteger(name);
  }

  // Jumps to a state at once (ending any transition) at the given normalized time. An unknown
  // state or layer is logged and changes nothing.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  // Starts a transition of `seconds` from the current state to the named one.
  void CrossFade(std::string_view stateName, float seconds, int layer = 0);

  // State queries; an empty info (IsName always false) for a missing layer or controller.
  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  [[nodiscard]] bool IsInTransition(int layer) const;
  [[nodiscard]] int LayerCount() const;
  [[nodiscard]] bool HasState(std::string_view stateName, int layer = 0) const;

  [[nodiscard]] float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  [[nodiscard]] bool KeepsStateOnDisable() const { return m_keepStateOnDisable; }
  void SetKeepStateOnDisable(bool keep) { m_keepStateOnDisable = keep; }

  // One step of `seconds` (already scaled by any speed the caller wants): state machine, then
  // the pose. LateUpdate calls it with Time::DeltaTime() * Speed(). Does nothing unless the
  // animator is enabled on an active object.
  void Advance(float seconds);

  // Scene fields: "controller" (resource path), "speed" (1), "keepStateOnDisable" (false).
  void Load(const FieldReader& fields) override;
  // Loads the controller (and its clips) that Load of these fields will use into their shared
  // caches; safe off the main thread (the registry's read-ahead of a scene).
  static void ReadAhead(const FieldReader& fields, std::vector<std::shared_ptr<const void>>& keep);
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct LayerRun {
    int state = -1;
    float time = 0.0f;  // seconds into the state, already scaled by the state's speed
    // Exit times are checked over (exitFrom, now] in normalized time; [exitFrom, now] after
    // entering a state.
    float exitFrom = 0.0f;
    bool exitInclusive = true;
    bool inTransition = false;
    int next = -1;
    float nextTime = 0.0f;
    float progress = 0.0f;    // 0..1 through the transition
    float duration = 0.0f;    // seconds
    std::vector<float> held;  // float values when the transition began
  };

  void Restart();
  void Enter(LayerRun& run, const AnimatorLayer& layer, int state, float normalizedTime);
  // Starts a fade of `duration` seconds to state `to`; a duration of 0 switches at once.
  void Begin(LayerRun& run, const AnimatorLayer& layer, int to, float duration, float offset);
  void StepLayer(LayerRun& run, const AnimatorLayer& layer, float seconds);
  [[nodiscard]] bool Takes(const LayerRun& run, const AnimatorTransition& t, float now) const;
  void Evaluate();
  [[nodiscard]] AnimatorStateInfo Info(int layer, int state, float time) const;

  std::shared_ptr<const AnimatorController> m_controller;
  AnimatorParameters m_parameters;
  AnimatorBindings m_bindings;
  std::vector<LayerRun> m_layers;
  float m_speed = 1.0f;
  bool m_keepStateOnDisable = false;
  // Scratch poses, kept to avoid allocating every frame.
  AnimatorBindings::Pose m_pose, m_from, m_to, m_layerPose;
  std::vector<float> m_current;
};

}  // namespace engine
