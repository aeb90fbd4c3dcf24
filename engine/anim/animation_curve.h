#pragma once
// A curve of keyframes evaluated by cubic Hermite interpolation between neighbouring keys: the
// easing of every scripted movement and the tracks of animation clips. A curve is a pure value: it
// holds no clock, and Evaluate depends on nothing but its keys and the time given.
//
// Contract: keys are kept sorted by time, no two at the same time. Before the first key the curve
// holds the first value, after the last key the last value; an empty curve is 0 everywhere and a
// single key is its value everywhere. A segment whose left out-tangent or right in-tangent is
// infinite is a step: it holds the left key's value up to the right key.

#include <limits>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per second) on each side of the key.
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  bool operator==(const Keyframe&) const = default;
};

// The tangent that makes a segment hold its left value (a step).
constexpr float kStepTangent = std::numeric_limits<float>::infinity();

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; a key whose time another key already has is dropped (the first one stays).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1), and an S-curve with flat ends between the same.
  [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  [[nodiscard]] float Evaluate(float time) const;

  // Inserts in time order and returns the new key's index; -1 (and no change) when a key already
  // has that time or the time is not a finite number.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  // Replaces key `index` by `key` and moves it to its place in time order; returns its new index.
  // When another key already sits at key.time, the moved key keeps its old time (the other key is
  // never overwritten). -1 for an index out of range (logged, no change).
  int MoveKey(int index, const Keyframe& key);
  // Out-of-range indices are logged and ignored.
  void RemoveKey(int index);
  void SetKeys(std::vector<Keyframe> keys);
  void Clear() { m_keys.clear(); }

  [[nodiscard]] const std::vector<Keyframe>& Keys() const { return m_keys; }
  [[nodiscard]] int Length() const { return static_cast<int>(m_keys.size()); }
  [[nodiscard]] bool IsEmpty() const { return m_keys.empty(); }
  // Key `index`, which must exist.
  [[nodiscard]] const Keyframe& Key(int index) const;
  // Times of the first and last key; 0 for an empty curve.
  [[nodiscard]] float StartTime() const { return m_keys.empty() ? 0.0f : m_keys.front().time; }
  [[nodiscard]] float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

  // Tangent helpers. Flat: every tangent 0, so each segment eases in and out. Linear: each key's
  // in-tangent is the slope from the previous key and its out-tangent the slope to the next one,
  // so the curve is the polyline through its keys.
  void SetFlatTangents();
  void SetLinearTangents();
  void SetFlatTangents(int index);
  void SetLinearTangents(int index);
  // Smooths key `index`: its in- and out-tangent become one slope, so the curve passes through
  // the key without a kink. An end key takes the slope of the chord to its only neighbour (with two
  // keys each tangent points at the other key: a straight line at constant speed), whatever the
  // weight. An inner key blends the slopes of the chords from the previous and to the next key:
  //   slope = (1 + weight) / 2 * slopeIn + (1 - weight) / 2 * slopeOut
  // so weight 0 averages them, +1 takes the incoming chord, -1 the outgoing one (weights outside
  // [-1, 1] are clamped). A curve with fewer than two keys is left as it is.
  void SmoothTangents(int index, float weight);

  bool operator==(const AnimationCurve&) const = default;

 private:
  [[nodiscard]] bool IsIndex(int index) const { return index >= 0 && index < Length(); }
  [[nodiscard]] float ChordSlope(int left) const;  // slope from key `left` to key `left + 1`
  // The index at which a key of `time` belongs; -1 when a key already has that time.
  [[nodiscard]] int InsertionIndex(float time) const;

  std::vector<Keyframe> m_keys;
};

}  // namespace engine
