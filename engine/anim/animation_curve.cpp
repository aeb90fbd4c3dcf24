/*
 * Stores keyframes and evaluates the piecewise cubic Hermite curve through them. The rule
 * everything leans on is that keys are sorted by time with no two times equal: SetKeys, AddKey and
 * MoveKey keep it, and Evaluate, InsertionIndex and ChordSlope depend on it. The tangent functions
 * compute slopes from the neighbouring keys at the moment of the call, so they have to run again
 * after keys are added, moved or removed.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  AnimationCurve curve;
  curve.AddKey(t0, v0);
  curve.AddKey(t1, v1);
  // Comes after both keys, as a slope needs a neighbour: from 0 to 10 over 2 seconds sets tangents
  // of 5.
  curve.SetLinearTangents();
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  AnimationCurve curve;
  curve.AddKey(t0, v0);
  curve.AddKey(t1, v1);
  return curve;
}

// An empty curve reads 0; outside its keys a curve holds the nearest end value, so a single key
// makes a constant.
float AnimationCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  // A NaN time compares false everywhere; it reads as "before the start".
  if (!(time > m_keys.front().time)) return m_keys.front().value;
  // Past this test `time` lies strictly between the first and last keys, so the search below finds
  // a key that has another before it.
  if (time >= m_keys.back().time) return m_keys.back().value;

  // The first key after `time`; the segment is [right - 1, right].
  const auto right = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                      [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k0 = *(right - 1);
  const Keyframe& k1 = *right;
  const float span = k1.time - k0.time;
  // Tangents are slopes per second; over a segment of `span` seconds they scale by it.
  const float m0 = k0.outTangent * span;
  const float m1 = k1.inTangent * span;
  // An infinite tangent makes the segment a step: it holds the left value until the next key's
  // time, then jumps.
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

  const float s = (time - k0.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite weights of the two values and two scaled tangents. With values 0 and 10 and zero
  // tangents, s = 0.25 gives h01 = 0.15625 and a result of 1.5625; s = 0.5 gives 5.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

// Where a key at `time` would go, or -1 when one is already there. For times 0, 1 and 2, 1.5 gives
// 2 and 1 gives -1.
int AnimationCurve::InsertionIndex(float time) const {
  const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (it != m_keys.end() && it->time == time) return -1;
  return static_cast<int>(it - m_keys.begin());
}

// Returns the new key's index, or -1 with the curve unchanged when the time is taken or not
// finite.
int AnimationCurve::AddKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) return -1;
  const int index = InsertionIndex(key.time);
  if (index < 0) return -1;
  m_keys.insert(m_keys.begin() + index, key);
  return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (!IsIndex(index)) {
    Log::Error("anim", "MoveKey: no key %d in a curve of %d keys", index, Length());
    return -1;
  }
  // Copied first, since `key` may refer to an element of this curve, which the erase would shift
  // or remove.
  Keyframe moved = key;
  const float oldTime = m_keys[static_cast<std::size_t>(index)].time;
  // Taken out before the search so the key cannot collide with its own time. Moving key 0 of times
  // 0, 1, 2 to 1.5 leaves 1 and 2, and it lands at index 1.
  m_keys.erase(m_keys.begin() + index);
  int to = std::isfinite(moved.time) ? InsertionIndex(moved.time) : -1;
  if (to < 0) {
    // Another key holds that time (or the time is not a number): keep the old place in time.
    moved.time = oldTime;
    // The old time is free now that its key is out, so this cannot give -1. The new value and
    // tangents are still taken.
    to = InsertionIndex(oldTime);
  }
  m_keys.insert(m_keys.begin() + to, moved);
  return to;
}

void AnimationCurve::RemoveKey(int index) {
  if (!IsIndex(index)) {
    Log::Error("anim", "RemoveKey: no key %d in a curve of %d keys", index, Length());
    return;
  }
  m_keys.erase(m_keys.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  m_keys.clear();
  m_keys.reserve(keys.size());
  for (const Keyframe& k : keys) {
    if (!std::isfinite(k.time)) continue;
    // Of several keys at one time, the first in the given order is kept.
    if (!m_keys.empty() && m_keys.back().time == k.time) continue;
    m_keys.push_back(k);
  }
}

const Keyframe& AnimationCurve::Key(int index) const {
  KG_ASSERT(IsIndex(index), "curve key index out of range");
  return m_keys[static_cast<std::size_t>(index)];
}

// Slope of the straight line from key `left` to the next. The caller ensures that both exist;
// distinct times keep the divisor from being zero.
float AnimationCurve::ChordSlope(int left) const {
  const Keyframe& a = m_keys[static_cast<std::size_t>(left)];
  const Keyframe& b = m_keys[static_cast<std::size_t>(left) + 1];
  return (b.value - a.value) / (b.time - a.time);
}

void AnimationCurve::SetFlatTangents(int index) {
  if (!IsIndex(index)) return;
  Keyframe& k = m_keys[static_cast<std::size_t>(index)];
  k.inTangent = 0.0f;
  k.outTangent = 0.0f;
}

void AnimationCurve::SetFlatTangents() {
  for (int i = 0; i < Length(); ++i) SetFlatTangents(i);
}

void AnimationCurve::SetLinearTangents(int index) {
  if (!IsIndex(index) || Length() < 2) return;
  Keyframe& k = m_keys[static_cast<std::size_t>(index)];
  const bool first = index == 0;
  const bool last = index == Length() - 1;
  // An end key has one segment, whose slope serves both sides. For times 0, 1, 3 with values 0, 2,
  // 0, the middle key gets 2 in and -1 out.
  const float in = first ? ChordSlope(index) : ChordSlope(index - 1);
  const float out = last ? ChordSlope(index - 1) : ChordSlope(index);
  k.inTangent = in;
  k.outTangent = out;
}

void AnimationCurve::SetLinearTangents() {
  for (int i = 0; i < Length(); ++i) SetLinearTangents(i);
}

// Gives both sides one slope, so the curve passes through the key without a corner. `weight`
// matters only for inner keys.
void AnimationCurve::SmoothTangents(int index, float weight) {
  if (!IsIndex(index) || Length() < 2) return;
  float slope = 0.0f;
  if (index == 0) {
    slope = ChordSlope(0);
  } else if (index == Length() - 1) {
    slope = ChordSlope(index - 1);
  } else {
    // NaN is tested apart because clamp would let it through.
    const float w = std::isnan(weight) ? 0.0f : std::clamp(weight, -1.0f, 1.0f);
    // Weight 0 averages the slopes: 2 and -1 give 0.5. Weight 1 takes the left slope alone, -1 the
    // right.
    slope = (1.0f + w) * 0.5f * ChordSlope(index - 1) + (1.0f - w) * 0.5f * ChordSlope(index);
  }
  Keyframe& k = m_keys[static_cast<std::size_t>(index)];
  k.inTangent = slope;
  k.outTangent = slope;
}

}  // namespace engine
