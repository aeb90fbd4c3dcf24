#pragma once
// A recorded animation: tracks, each bound to an object by a path relative to the animated object
// ("" is the object itself, "arm_l/hand" a descendant) and to a registered property
// (AnimatedProperties). Float tracks are curves; sprite swaps and activation are step tracks whose
// value changes at key times. Clips are data: loaded once by resource path and shared.
//
// Time in a clip runs from 0 to Length(); a looping clip wraps, a non-looping one holds its ends.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_property.h"
#include "engine/anim/animation_curve.h"

namespace engine {

class AnimationClip {
 public:
  struct CurveTrack {
    std::string path;
    const AnimatedProperty* property = nullptr;  // a Float property
    AnimationCurve curve;
  };
  struct StepKey {
    float time = 0.0f;
    bool flag = false;     // Bool properties
    std::string resource;  // Resource properties
  };
  struct StepTrack {
    std::string path;
    const AnimatedProperty* property = nullptr;  // a Bool or Resource property
    std::vector<StepKey> keys;                   // sorted by time, at least one
    // The key in force at `time`: the last one at or before it, the first before the start.
    [[nodiscard]] const StepKey& Sample(float time) const;
  };

  AnimationClip() = default;
  explicit AnimationClip(std::string name) : m_name(std::move(name)) {}

  // The clip at resource path `path` (a .json file), read once and then shared; nullptr when it
  // is missing or malformed (logged).
  [[nodiscard]] static std::shared_ptr<const AnimationClip> Load(std::string_view path);
  // A clip from its JSON form (docs/animation.md); nothing when malformed (logged with `name`).
  [[nodiscard]] static std::optional<AnimationClip> Parse(const nlohmann::json& json,
                                                          std::string name);

  // Building in code. Each refuses (false, logged) a property that is not registered or is of
  // the wrong kind, and a step track without keys.
  bool AddCurve(std::string path, std::string_view property, AnimationCurve curve);
  bool AddSteps(std::string path, std::string_view property, std::vector<StepKey> keys);

  [[nodiscard]] const std::string& Name() const { return m_name; }
  // The set length, or else the time of the latest key of any track.
  [[nodiscard]] float Length() const;
  void SetLength(float seconds) { m_length = seconds; }
  [[nodiscard]] bool IsLooping() const { return m_loop; }
  void SetLooping(bool loop) { m_loop = loop; }
  [[nodiscard]] const std::vector<CurveTrack>& Curves() const { return m_curves; }
  [[nodiscard]] const std::vector<StepTrack>& Steps() const { return m_steps; }

  // `time` mapped into the clip: wrapped when `loop`, else clamped to [0, Length()].
  [[nodiscard]] float LocalTime(float time, bool loop) const;

  // Applies every track at `time` (mapped with the clip's own loop flag) to `root`'s hierarchy.
  // Tracks whose object or component is missing are skipped (logged once per track).
  void Evaluate(GameObject& root, float time) const;
  // As Evaluate, with the caller's loop flag (an animator state may override the clip's).
  void Sample(GameObject& root, float time, bool loop) const;

 private:
  std::string m_name;
  std::optional<float> m_length;
  bool m_loop = false;
  std::vector<CurveTrack> m_curves;
  std::vector<StepTrack> m_steps;
};

}  // namespace engine
