/*
 * Turns the tracks of a controller's clips into numbered slots and moves values between clips,
 * poses and objects by slot index. Build assigns the slots; after that each pose, held list and
 * current list is indexed by the same numbers. In a frame, Sample fills cleared poses, Blend joins
 * the two sides of a fade, Overlay stacks layers and Apply writes the result. Build must run again
 * for each new controller, since poses and lists sized for the old slots no longer match.
 */
#include "engine/anim/animator_bindings.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {
float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}
}  // namespace

// Finds or appends the slot for a pair. Clips that animate the same property at the same path
// share one slot, which lets Blend and Overlay match their values by index alone. The linear
// searches run only during Build.
int AnimatorBindings::SlotFor(const std::string& path, const AnimatedProperty* property) {
  int pathIndex = -1;
  for (std::size_t i = 0; i < m_paths.size(); ++i) {
    if (m_paths[i] == path) pathIndex = static_cast<int>(i);
  }
  if (pathIndex < 0) {
    pathIndex = static_cast<int>(m_paths.size());
    m_paths.push_back(path);
  }
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    if (m_slots[i].path == pathIndex && m_slots[i].property == property) return static_cast<int>(i);
  }
  m_slots.push_back({pathIndex, property});
  return static_cast<int>(m_slots.size()) - 1;
}

void AnimatorBindings::Build(const AnimatorController* controller) {
  m_paths.clear();
  m_slots.clear();
  m_clips.clear();
  if (controller != nullptr) {
    for (const AnimatorLayer& layer : controller->Layers()) {
      for (const AnimatorState& state : layer.states) {
        const AnimationClip* clip = state.clip.get();
        // A clip used by several states is numbered once, as its slots depend only on its tracks.
        if (clip == nullptr || m_clips.count(clip) != 0) continue;
        ClipSlots slots;
        // Slots are stored in track order; Sample relies on entry i belonging to track i.
        for (const auto& c : clip->Curves()) slots.curves.push_back(SlotFor(c.path, c.property));
        for (const auto& s : clip->Steps()) slots.steps.push_back(SlotFor(s.path, s.property));
        m_clips.emplace(clip, std::move(slots));
      }
    }
  }
  // A new slot set starts with no warnings given, so each binding can report once again.
  m_reported.assign(m_slots.size(), false);
}

// `pose` must already have been sized by Clear, since slots index it directly. A missing or
// unknown clip writes nothing, leaving its bindings unset for Blend and Overlay to fill in.
void AnimatorBindings::Sample(const AnimationClip* clip, float time, bool loop, Pose& pose) const {
  if (clip == nullptr) return;
  const auto it = m_clips.find(clip);
  if (it == m_clips.end()) return;
  const float t = clip->LocalTime(time, loop);
  const auto& curves = clip->Curves();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    Value& v = pose[static_cast<std::size_t>(it->second.curves[i])];
    v.set = true;
    v.number = curves[i].curve.Evaluate(t);
  }
  const auto& steps = clip->Steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Value& v = pose[static_cast<std::size_t>(it->second.steps[i])];
    const AnimationClip::StepKey& key = steps[i].Sample(t);
    v.set = true;
    v.flag = key.flag;
    // Points into the clip's key without copying, so the pose must not be used after the
    // controller is released.
    v.resource = &key.resource;
  }
}

// Read and Apply must size both caches before calling this. The separate flag also remembers
// failed lookups, so a missing path is searched once and not for every slot that uses it.
GameObject* AnimatorBindings::Resolve(GameObject& root, int path) const {
  const auto p = static_cast<std::size_t>(path);
  if (!m_isResolved[p]) {
    m_isResolved[p] = true;
    m_resolved[p] = root.Find(m_paths[p]);
  }
  return m_resolved[p];
}

void AnimatorBindings::Read(GameObject& root, std::vector<float>& out) const {
  // Lookups start afresh on each call because the hierarchy may have changed since the last one.
  m_resolved.assign(m_paths.size(), nullptr);
  m_isResolved.assign(m_paths.size(), false);
  out.assign(m_slots.size(), std::numeric_limits<float>::quiet_NaN());
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    const Slot& slot = m_slots[i];
    if (slot.property->kind != PropertyKind::Float || !slot.property->getFloat) continue;
    GameObject* target = Resolve(root, slot.path);
    if (target == nullptr) continue;
    if (const auto v = slot.property->getFloat(*target)) out[i] = *v;
  }
}

void AnimatorBindings::Apply(GameObject& root, const Pose& pose) {
  m_resolved.assign(m_paths.size(), nullptr);
  m_isResolved.assign(m_paths.size(), false);
  for (std::size_t i = 0; i < m_slots.size() && i < pose.size(); ++i) {
    const Value& v = pose[i];
    // Unset slots leave the object's own value untouched.
    if (!v.set) continue;
    const Slot& slot = m_slots[i];
    GameObject* target = Resolve(root, slot.path);
    bool applied = false;
    if (target != nullptr) {
      switch (slot.property->kind) {
        case PropertyKind::Float:
          applied = slot.property->setFloat(*target, v.number);
          break;
        case PropertyKind::Bool:
          applied = slot.property->setBool(*target, v.flag);
          break;
        case PropertyKind::Resource:
          applied = v.resource != nullptr && slot.property->setResource(*target, *v.resource);
          break;
      }
    }
    // Covers both a missing object and a setter that returned false; the flag keeps a lasting
    // failure from logging every frame.
    if (!applied && !m_reported[i]) {
      m_reported[i] = true;
      Log::Warning("anim", "'%s' animates '%s' at path '%s', which it cannot find",
                   root.Name().c_str(), slot.property->name.c_str(),
                   m_paths[static_cast<std::size_t>(slot.path)].c_str());
    }
  }
}

void AnimatorBindings::Blend(const Pose& from, const Pose& to, float progress,
                             const std::vector<float>& held, Pose& out) const {
  // `out` is cleared before the inputs are read, so it must be a different pose from `from` and
  // `to`.
  out.assign(m_slots.size(), Value{});
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    const Value& a = from[i];
    const Value& b = to[i];
    if (!a.set && !b.set) continue;
    if (m_slots[i].property->kind != PropertyKind::Float) {
      // Stepped values switch at the half; a side without one keeps the other's.
      out[i] = (progress < 0.5f && a.set) || !b.set ? a : b;
      continue;
    }
    const float h = i < held.size() ? held[i] : std::numeric_limits<float>::quiet_NaN();
    // When only the source animates a float at 4 and the held value is 10, progress 0.25 gives 4 +
    // 6 * 0.25 = 5.5.
    float start = a.set ? a.number : h;
    float end = b.set ? b.number : h;
    // With no held value to mix with, both ends become the one known number and the float stays
    // there for the whole fade.
    if (std::isnan(start)) start = end;
    if (std::isnan(end)) end = start;
    out[i].set = true;
    out[i].number = Mix(start, end, progress);
  }
}

// Changes `base` in place, so calls must go from the lowest layer up. Base 2 under a layer value
// of 6 at weight 0.25 gives 3.
void AnimatorBindings::Overlay(Pose& base, const Pose& layer, float weight,
                               const std::vector<float>& current) const {
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    const Value& top = layer[i];
    if (!top.set) continue;
    Value& v = base[i];
    if (m_slots[i].property->kind != PropertyKind::Float) {
      if (weight >= 0.5f) v = top;
      continue;
    }
    float below = v.set
                      ? v.number
                      : (i < current.size() ? current[i] : std::numeric_limits<float>::quiet_NaN());
    // With nothing readable below, the layer's value applies in full, whatever the weight.
    if (std::isnan(below)) below = top.number;
    // Marking the slot as set lets the next layer up mix with this result instead of the object's
    // current value.
    v.set = true;
    v.number = Mix(below, top.number, weight);
  }
}

}  // namespace engine
