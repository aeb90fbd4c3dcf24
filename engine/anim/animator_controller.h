#pragma once
// The state machine an Animator runs: parameters (triggers, bools, floats, ints) and layers of
// states, each state playing a clip, with transitions between them taken on conditions or at an
// exit time, and transitions from any state. Controllers are data: loaded once by resource path
// (or parsed from JSON, docs/animation.md) and shared by every animator that uses them.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

// A stable 32-bit hash of a state name (FNV-1a): AnimatorState::nameHash.
[[nodiscard]] int AnimatorNameHash(std::string_view name);

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  // The starting value: `flag` for bools, `number` for floats, `integer` for ints.
  bool flag = false;
  float number = 0.0f;
  int integer = 0;
};

// If: a trigger is set, or a bool is true. IfNot: a bool is false. The comparisons test a float
// or int parameter against `threshold` (Equals and NotEqual only for ints).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int to = -1;                                // state index in the layer
  std::vector<AnimatorCondition> conditions;  // all must hold
  // With an exit time the transition is taken in the step in which the source state's normalized
  // time reaches `exitTime` (below 1: that point of every loop), and only if the conditions hold.
  bool hasExitTime = false;
  float exitTime = 1.0f;
  // The blend's length: seconds when fixed, else a fraction of the source state's length as
  // it plays at its speed.
  float duration = 0.25f;
  bool fixedDuration = true;
  // Where the target state starts, as normalized time.
  float offset = 0.0f;
  // Any-state transitions only: whether the transition may restart the state it leads to.
  bool canTransitionToSelf = true;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: the state animates nothing
  float speed = 1.0f;
  bool loop = false;  // the clip's own flag unless the state sets one
  std::vector<AnimatorTransition> transitions;

  // The state's length in seconds: its clip's, or 1 s for a state without a clip or with a
  // clip of length 0, so that normalized time and exit times still advance.
  [[nodiscard]] float Length() const;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1.0f;  // layer 0 is always at full weight
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;  // checked before the current state's own

  // The state of that name; -1 when none.
  [[nodiscard]] int FindState(std::string_view name) const;
};

class AnimatorController {
 public:
  AnimatorController() = default;
  explicit AnimatorController(std::string name) : m_name(std::move(name)) {}

  // The controller at resource path `path` (a .json file), read once and then shared; nullptr
  // when missing or malformed (logged). Clips named by its states load with it.
  [[nodiscard]] static std::shared_ptr<const AnimatorController> Load(std::string_view path);
  // A controller from its JSON form; nothing when malformed (logged with `name`).
  [[nodiscard]] static std::optional<AnimatorController> Parse(const nlohmann::json& json,
                                                               std::string name);
  // As Parse, from JSON text (for controllers written in code and tests).
  [[nodiscard]] static std::shared_ptr<const AnimatorController> FromText(std::string_view json,
                                                                          std::string name);

  [[nodiscard]] const std::string& Name() const { return m_name; }
  [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
  [[nodiscard]] const std::vector<AnimatorLayer>& Layers() const { return m_layers; }
  // The parameter of that name; -1 when none.
  [[nodiscard]] int FindParameter(std::string_view name) const;

 private:
  bool ParseParameters(const nlohmann::json& json);
  bool ParseLayer(const nlohmann::json& json, AnimatorLayer& layer);
  bool ParseTransition(const nlohmann::json& json, const AnimatorLayer& layer, bool anyState,
                       AnimatorTransition& out, const std::string& context);
  bool ParseCondition(const nlohmann::json& json, AnimatorCondition& out,
                      const std::string& context);

  std::string m_name;
  std::vector<AnimatorParameter> m_parameters;
  std::vector<AnimatorLayer> m_layers;
};

}  // namespace engine
