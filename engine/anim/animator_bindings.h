#pragma once
// What one animator writes: the (object path, property) pairs of every track in its controller's
// clips, numbered once when the controller is set, so that sampling, cross-fading and layering
// work on flat arrays instead of names. A Pose holds one value per pair for one frame.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class AnimatorBindings {
 public:
  struct Value {
    bool set = false;  // the pose has a value for this binding
    float number = 0.0f;
    bool flag = false;
    const std::string* resource = nullptr;  // owned by the clip, which the controller holds
  };
  using Pose = std::vector<Value>;

  void Build(const AnimatorController* controller);
  [[nodiscard]] std::size_t Count() const { return m_slots.size(); }
  void Clear(Pose& pose) const { pose.assign(m_slots.size(), Value{}); }

  // Writes the clip's values at `time` into `pose` (other bindings are left as they are).
  void Sample(const AnimationClip* clip, float time, bool loop, Pose& pose) const;
  // The float bindings' values as `root`'s objects hold them now; NaN where unreadable.
  void Read(GameObject& root, std::vector<float>& out) const;
  // Writes every set value of `pose` to `root`'s objects. A missing object or component is
  // skipped and logged once per binding.
  void Apply(GameObject& root, const Pose& pose);

  // A cross-fade from `from` to `to` at `progress` (0..1). Floats mix linearly; a float that only
  // one side animates mixes with `held` (the value when the fade began); stepped values switch
  // at the half.
  void Blend(const Pose& from, const Pose& to, float progress, const std::vector<float>& held,
             Pose& out) const;
  // Lays `layer` over `base` at `weight`: floats mix (with the object's value `current` where the
  // base has none), stepped values of the layer win from the half weight on.
  void Overlay(Pose& base, const Pose& layer, float weight,
               const std::vector<float>& current) const;

 private:
  struct Slot {
    int path = 0;
    const AnimatedProperty* property = nullptr;
  };
  struct ClipSlots {
    std::vector<int> curves;  // slot of each curve track
    std::vector<int> steps;   // slot of each step track
  };
  int SlotFor(const std::string& path, const AnimatedProperty* property);
  GameObject* Resolve(GameObject& root, int path) const;

  std::vector<std::string> m_paths;
  std::vector<Slot> m_slots;
  std::unordered_map<const AnimationClip*, ClipSlots> m_clips;
  std::vector<bool> m_reported;
  // Per Apply or Read: each path looked up once.
  mutable std::vector<GameObject*> m_resolved;
  mutable std::vector<bool> m_isResolved;
};

}  // namespace engine
