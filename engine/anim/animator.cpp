/*
 * Runs one state machine per controller layer and turns the result into values on the object's
 * hierarchy. LateUpdate hands scaled frame time to Advance, which first steps the layers (Takes
 * tests transitions, Begin and Enter change the run) and then lets Evaluate sample, blend and
 * overlay poses through m_bindings. Play and CrossFade change the same runs at once, but the
 * objects follow only at the next Advance. m_layers runs parallel to the controller's layers, so a
 * new controller needs its bindings built and its runs refilled by Restart before anything steps.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

// Whether the exit point `exitTime` (below 1: that point of every loop) lies in the normalized
// span from `from` to `to`, `from` itself included when `inclusive`.
bool ReachesExitTime(float exitTime, float from, float to, bool inclusive) {
  // Exit point 0.75 with an exclusive span from 1.9 to 2.8: k = floor(1.15) + 1 = 2, so the
  // candidate is 2.75 and the span reaches it.
  if (to < from) return false;  // a state played backwards has no exit time
  float point = exitTime;
  // An exit time of 1 or more is one fixed point and does not repeat: 2.5 is met once, halfway
  // through the third loop.
  if (exitTime < 1.0f) {
    // The first of exitTime, exitTime + 1, ... at (or after) `from`.
    const float k = inclusive ? std::ceil(from - exitTime) : std::floor(from - exitTime) + 1.0f;
    // A start before the first exit point, such as a negative one, must not shift the point below
    // exitTime itself.
    point += std::max(0.0f, k);
  }
  return (inclusive ? point >= from : point > from) && point <= to;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  if (name.empty()) return false;
  if (stateName == name) return true;
  // The size test comes first, so indexing the separator at layerName.size() stays in range.
  return stateName.size() == layerName.size() + 1 + name.size() &&
         stateName.substr(0, layerName.size()) == layerName && stateName[layerName.size()] == '.' &&
         stateName.substr(layerName.size() + 1) == name;
}

int Animator::StringToHash(std::string_view name) {
  return AnimatorNameHash(name);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Returning early keeps the running states and parameters when the same controller is set again.
  if (controller == m_controller) return;
  m_controller = std::move(controller);
  // The bindings are keyed by the controller's clips, so they are rebuilt before any run of the
  // new controller can be sampled.
  m_bindings.Build(m_controller.get());
  Restart();
}

bool Animator::LoadController(std::string_view path) {
  auto controller = AnimatorController::Load(path);
  if (controller == nullptr) return false;
  SetController(std::move(controller));
  return true;
}

void Animator::Restart() {
  m_parameters.Reset(m_controller.get());
  // Clearing before resizing gives every layer a default run, so no held values or fade survive a
  // restart. Without a controller the list stays empty.
  m_layers.clear();
  if (m_controller == nullptr) return;
  const auto& layers = m_controller->Layers();
  m_layers.resize(layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    Enter(m_layers[i], layers[i], layers[i].defaultState, 0.0f);
  }
}

// Makes `state` the layer's only state, ending any fade. The normalized start becomes seconds:
// 0.25 into a 2 s state is 0.5 s. The exit span restarts inclusively, so an exit time equal to the
// entry point still counts.
void Animator::Enter(LayerRun& run, const AnimatorLayer& layer, int state, float normalizedTime) {
  run.state = state;
  run.time = normalizedTime * layer.states[static_cast<std::size_t>(state)].Length();
  run.exitFrom = normalizedTime;
  run.exitInclusive = true;
  run.inTransition = false;
  run.next = -1;
  run.progress = 0.0f;
}

void Animator::Begin(LayerRun& run, const AnimatorLayer& layer, int to, float duration,
                     float offset) {
  // Written as a negation so that NaN also switches at once; StepLayer divides by the duration and
  // needs it positive.
  if (!(duration > 0.0f)) {
    Enter(run, layer, to, offset);
    return;
  }
  run.inTransition = true;
  run.next = to;
  run.nextTime = offset * layer.states[static_cast<std::size_t>(to)].Length();
  run.progress = 0.0f;
  run.duration = duration;
  // Values that only one side of the fade animates mix with what the objects hold now.
  if (IsActiveAndEnabled()) {
    // Held values are read once, at the start, because the objects change with every step of the
    // fade. Blend accepts an empty list and then uses the side that has a value.
    m_bindings.Read(Object(), run.held);
  } else {
    run.held.clear();
  }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (m_controller == nullptr || layer < 0 || layer >= LayerCount()) {
    Log::Warning("anim", "Play('%.*s'): no controller or no layer %d",
                 static_cast<int>(stateName.size()), stateName.data(), layer);
    return;
  }
  // A non-finite start would stay in the run's time through every later step.
  if (!std::isfinite(normalizedTime)) normalizedTime = 0.0f;
  const AnimatorLayer& l = m_controller->Layers()[static_cast<std::size_t>(layer)];
  const int state = l.FindState(stateName);
  if (state < 0) {
    Log::Warning("anim", "Play: controller '%s' has no state '%.*s'", m_controller->Name().c_str(),
                 static_cast<int>(stateName.size()), stateName.data());
    return;
  }
  Enter(m_layers[static_cast<std::size_t>(layer)], l, state, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
  if (m_controller == nullptr || layer < 0 || layer >= LayerCount()) return;
  const AnimatorLayer& l = m_controller->Layers()[static_cast<std::size_t>(layer)];
  const int state = l.FindState(stateName);
  if (state < 0) {
    Log::Warning("anim", "CrossFade: controller '%s' has no state '%.*s'",
                 m_controller->Name().c_str(), static_cast<int>(stateName.size()),
                 stateName.data());
    return;
  }
  LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
  if (run.inTransition) {
    // The fade in progress ends where it was heading; the new one starts from there.
    const float normalized = run.nextTime / l.states[static_cast<std::size_t>(run.next)].Length();
    Enter(run, l, run.next, normalized);
  }
  Begin(run, l, state, seconds, 0.0f);
}

// Only tests and changes nothing, so several candidates can be tried in one step. The exit span
// runs from the last checked time to `now`; the parameter conditions must hold in that same step.
bool Animator::Takes(const LayerRun& run, const AnimatorTransition& t, float now) const {
  if (t.hasExitTime && !ReachesExitTime(t.exitTime, run.exitFrom, now, run.exitInclusive)) {
    return false;
  }
  return m_parameters.Hold(t);
}

void Animator::StepLayer(LayerRun& run, const AnimatorLayer& layer, float seconds) {
  if (run.state < 0) return;
  const AnimatorState& current = layer.states[static_cast<std::size_t>(run.state)];
  // The source state keeps playing during a fade, so both sides of the blend move.
  run.time += seconds * current.speed;
  const float now = run.time / current.Length();

  if (run.inTransition) {
    const AnimatorState& next = layer.states[static_cast<std::size_t>(run.next)];
    run.nextTime += seconds * next.speed;
    // Progress ignores the speeds of both states: a 0.2 s fade stepped by 0.05 s gains 0.25 each
    // time.
    run.progress += seconds / run.duration;
    if (run.progress >= 1.0f) {
      // The target carries on from where the fade brought it instead of starting over. Entered at
      // 0.3, it treats an exit time of 0.2 as passed and next meets it at 1.2.
      const float start = run.nextTime / next.Length();
      const int to = run.next;
      Enter(run, layer, to, start);
    }
    // No transition is tested in a step that begins inside a fade, even when the fade ends in it;
    // the next step is the earliest.
    return;
  }

  const AnimatorTransition* taken = nullptr;
  for (const AnimatorTransition& t : layer.anyState) {
    // Without this, an any-state transition whose conditions stay true would keep restarting the
    // state it leads to.
    if (!t.canTransitionToSelf && t.to == run.state) continue;
    if (Takes(run, t, now)) {
      taken = &t;
      break;
    }
  }
  if (taken == nullptr) {
    for (const AnimatorTransition& t : current.transitions) {
      if (Takes(run, t, now)) {
        taken = &t;
        break;
      }
    }
  }
  // The span moves on whether or not a transition was taken, so successive spans join without
  // overlap. An exit point passed while the conditions failed is gone; one below 1 comes round
  // again in the next loop.
  run.exitFrom = now;
  run.exitInclusive = false;
  if (taken == nullptr) return;
  // Called for the chosen transition alone, not for those that were merely tested.
  m_parameters.Consume(*taken);
  // A normalized duration is a fraction of the source state as it plays now (at its speed; a
  // paused state counts at speed 1, so that the fade still ends).
  const float rate = std::fabs(current.speed) > 0.0f ? std::fabs(current.speed) : 1.0f;
  // A normalized duration of 0.25 on a 2 s state at speed 2 gives 0.25 * 2 / 2 = 0.25 s.
  const float duration =
      taken->fixedDuration ? taken->duration : taken->duration * current.Length() / rate;
  Begin(run, layer, taken->to, duration, taken->offset);
}

// Builds the frame's pose in m_pose from the bottom layer up and writes it once at the end, so
// objects receive only the combined result. It needs a controller and one run per layer, which
// Advance and Restart provide.
void Animator::Evaluate() {
  const auto& layers = m_controller->Layers();
  m_bindings.Clear(m_pose);
  const bool layered = layers.size() > 1;
  // Only Overlay uses these values, so a single layer skips the read. It must come before Apply,
  // which overwrites them.
  if (layered) m_bindings.Read(Object(), m_current);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const LayerRun& run = m_layers[i];
    if (run.state < 0) continue;
    const AnimatorState& current = layers[i].states[static_cast<std::size_t>(run.state)];
    // Layer 0 fills the final pose directly, so its weight plays no part.
    AnimatorBindings::Pose& target = i == 0 ? m_pose : m_layerPose;
    // The scratch pose is shared by the upper layers; a value left from the layer below would
    // count as this layer's own.
    if (i > 0) m_bindings.Clear(m_layerPose);
    if (!run.inTransition) {
      m_bindings.Sample(current.clip.get(), run.time, current.loop, target);
    } else {
      const AnimatorState& next = layers[i].states[static_cast<std::size_t>(run.next)];
      m_bindings.Clear(m_from);
      m_bindings.Clear(m_to);
      m_bindings.Sample(current.clip.get(), run.time, current.loop, m_from);
      m_bindings.Sample(next.clip.get(), run.nextTime, next.loop, m_to);
      m_bindings.Blend(m_from, m_to, std::min(run.progress, 1.0f), run.held, target);
    }
    if (i > 0) m_bindings.Overlay(m_pose, m_layerPose, layers[i].weight, m_current);
  }
  m_bindings.Apply(Object(), m_pose);
}

void Animator::Advance(float seconds) {
  if (m_controller == nullptr || !std::isfinite(seconds) || !IsActiveAndEnabled()) return;
  const auto& layers = m_controller->Layers();
  // Layers step in index order over one parameter set, so a lower layer consumes its transition
  // before higher layers test theirs. All have stepped before the pose is built.
  for (std::size_t i = 0; i < layers.size(); ++i) StepLayer(m_layers[i], layers[i], seconds);
  Evaluate();
}

// `layer` must already be in range, as the two public queries ensure; a negative state gives an
// empty info.
AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
  AnimatorStateInfo info;
  if (m_controller == nullptr || state < 0) return info;
  const AnimatorLayer& l = m_controller->Layers()[static_cast<std::size_t>(layer)];
  const AnimatorState& s = l.states[static_cast<std::size_t>(state)];
  info.name = s.name;
  info.layerName = l.name;
  info.nameHash = s.nameHash;
  info.length = s.Length();
  info.normalizedTime = time / info.length;
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
  return Info(layer, run.state, run.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
  if (!run.inTransition) return {};
  return Info(layer, run.next, run.nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() &&
         m_layers[static_cast<std::size_t>(layer)].inTransition;
}

// The count is 0 without a controller, so a range check against it also covers that case.
int Animator::LayerCount() const {
  return static_cast<int>(m_layers.size());
}

bool Animator::HasState(std::string_view stateName, int layer) const {
  return m_controller != nullptr && layer >= 0 && layer < LayerCount() &&
         m_controller->Layers()[static_cast<std::size_t>(layer)].FindState(stateName) >= 0;
}

void Animator::Load(const FieldReader& fields) {
  m_speed = fields.Float("speed", 1.0f);
  m_keepStateOnDisable = fields.Bool("keepStateOnDisable", false);
  const std::string path = fields.String("controller");
  // An empty path is no error and leaves the current controller in place.
  if (!path.empty() && !LoadController(path)) {
    Log::Error("anim", "%s: animator controller '%s' did not load", fields.Context().c_str(),
               path.c_str());
  }
}

void Animator::ReadAhead(const FieldReader& fields,
                         std::vector<std::shared_ptr<const void>>& /*keep: controllers stay*/) {
  const std::string path = fields.String("controller");
  if (!path.empty()) (void)AnimatorController::Load(path);
}

void Animator::LateUpdate() {
  // This speed multiplies each state's own and also scales fades: at 2, a 0.2 s fade takes 0.1 s
  // of game time.
  Advance(Time::DeltaTime() * m_speed);
}

void Animator::OnDisable() {
  // Restart writes nothing to the objects, so they keep the last applied values; parameters return
  // to their defaults too.
  if (!m_keepStateOnDisable) Restart();
}

}  // namespace engine
