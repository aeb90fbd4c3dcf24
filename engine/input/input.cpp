/*
 * Turns queued finger, wheel and back events into the touch and pointer state of one frame. The
 * Feed calls only queue; BeginFrame polls the sources, applies the queued events in order and adds
 * the stationary touches, and EndFrame clears the results. Held fingers carry over between frames,
 * while the touch list is rebuilt in each. A finger pressed while no other is held becomes the
 * primary one, which drives the pointer flags.
 */
#include "engine/input/input.h"

#include <cmath>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input_source.h"

namespace engine {
namespace {
Input* g_current = nullptr;
}

// Instances nest: the newest is current and its destructor puts the previous one back, so they
// must end in reverse order.
Input::Input() : m_previous(g_current) {
  g_current = this;
}

Input::~Input() {
  g_current = m_previous;
}

Input& Input::Current() {
  KG_ASSERT(g_current != nullptr, "no Input exists");
  return *g_current;
}

Input* Input::CurrentOrNull() {
  return g_current;
}

void Input::SetScreenSize(int width, int height) {
  m_screenWidth = std::max(width, 0);
  m_screenHeight = std::max(height, 0);
}

Vec2 Input::FractionToPixels(Vec2 fraction) const {
  return {fraction.x * static_cast<float>(m_screenWidth),
          fraction.y * static_cast<float>(m_screenHeight)};
}

void Input::Feed(EventKind kind, int finger, Vec2 position) {
  if (finger < 0) {
    Log::Error("input", "finger id %d dropped: ids are 0 or more", finger);
    return;
  }
  m_queue.push_back({kind, finger, position});
}

void Input::FeedDown(int finger, Vec2 position) {
  Feed(EventKind::Down, finger, position);
}
void Input::FeedMove(int finger, Vec2 position) {
  Feed(EventKind::Move, finger, position);
}
void Input::FeedUp(int finger, Vec2 position) {
  Feed(EventKind::Up, finger, position);
}
void Input::FeedCancel(int finger) {
  Feed(EventKind::Cancel, finger, {});
}
void Input::FeedCancelAll() {
  m_queue.push_back({EventKind::CancelAll, 0, {}});
}

void Input::AddSource(InputSource& source) {
  if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) {
    m_sources.push_back(&source);
  }
}

void Input::RemoveSource(InputSource& source) {
  m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), &source), m_sources.end());
}

void Input::FeedWheel(float notches) {
  // A NaN would swallow every other notch summed for the same frame.
  if (std::isfinite(notches)) m_wheelQueued += notches;
}

void Input::FeedBack() {
  m_backQueued = true;
}

void Input::BeginFrame() {
  ++m_frame;
  m_touches.clear();
  m_pointerDown = m_pointerUp = m_pointerCancelled = false;
  m_wheel = m_wheelQueued;
  m_wheelQueued = 0.0f;
  m_back = m_backQueued;
  m_backQueued = false;
  // A source may remove itself while polled.
  const std::vector<InputSource*> sources = m_sources;
  // Polling comes before the queue is taken, so touches a source feeds here count in this frame.
  // Wheel and back were taken above, so those wait for the next one.
  for (InputSource* source : sources) source->Poll(*this, m_frame);

  std::vector<Held> heldBefore = m_held;
  // Events fed from inside Apply (none today) would wait for the next frame.
  std::vector<Event> queue;
  queue.swap(m_queue);
  for (const Event& event : queue) Apply(event);

  std::vector<Touch> stationary;
  for (const Held& h : heldBefore) {
    // A finger held since before this frame with no entry gets a Stationary one; a move to the
    // same position emits nothing and so ends up here too.
    const bool reported = std::any_of(m_touches.begin(), m_touches.end(),
                                      [&](const Touch& t) { return t.fingerId == h.finger; });
    if (!reported) stationary.push_back({h.finger, TouchPhase::Stationary, h.position, {}});
  }
  m_touches.insert(m_touches.begin(), stationary.begin(), stationary.end());
}

void Input::EndFrame() {
  m_touches.clear();
  m_pointerDown = m_pointerUp = m_pointerCancelled = false;
  m_wheel = 0.0f;
  m_back = false;
}

const Touch& Input::GetTouch(int index) const {
  KG_ASSERT(index >= 0 && index < TouchCount(), "touch index out of range");
  static const Touch kNone{};
  // Still needed where KG_ASSERT compiles to nothing: a bad index then yields a default touch.
  if (index < 0 || index >= TouchCount()) return kNone;
  return m_touches[static_cast<std::size_t>(index)];
}

void Input::Apply(const Event& event) {
  switch (event.kind) {
    case EventKind::Down:
      Press(event.finger, event.position);
      break;
    case EventKind::Move:
      MoveTo(event.finger, event.position);
      break;
    case EventKind::Up:
      Release(event.finger, event.position);
      break;
    case EventKind::Cancel:
      Cancel(event.finger);
      break;
    case EventKind::CancelAll:
      while (!m_held.empty()) Cancel(m_held.front().finger);
      break;
  }
}

void Input::Press(int finger, Vec2 position) {
  // NOTE: a second down without an up means the platform lost the up; the old hold must end
  // before the new one starts, or the finger would be held twice.
  if (FindHeld(finger) != nullptr) Cancel(finger);
  // Taken before the push, which would make it false every time. With finger 0 held, a press of
  // finger 1 emits Began but leaves the pointer alone.
  const bool noneHeld = m_held.empty();
  m_held.push_back({finger, position});
  Emit(finger, TouchPhase::Began, position, {});
  if (noneHeld) {
    m_primary = finger;
    m_pointerDown = true;
    m_pointerDownPosition = position;
    m_pointerPosition = position;
  }
}

void Input::MoveTo(int finger, Vec2 position) {
  Held* held = FindHeld(finger);
  if (held == nullptr) {
    if (m_held.empty()) m_pointerPosition = position;  // hovering
    return;
  }
  if (held->position == position) return;
  const Vec2 delta = position - held->position;
  held->position = position;
  if (finger == m_primary) m_pointerPosition = position;
  // Searches backwards because only the finger's latest entry may absorb the move. Moves from x 0
  // to 3 to 5 in one frame give one Moved with delta 5; after a Began, a separate Moved is added
  // so the press stays visible.
  for (auto it = m_touches.rbegin(); it != m_touches.rend(); ++it) {
    if (it->fingerId != finger) continue;
    if (it->phase == TouchPhase::Moved) {
      it->position = position;
      it->deltaPosition += delta;
      return;
    }
    break;
  }
  Emit(finger, TouchPhase::Moved, position, delta);
}

void Input::Release(int finger, Vec2 position) {
  Held* held = FindHeld(finger);
  if (held == nullptr) {
    if (m_held.empty()) m_pointerPosition = position;
    return;
  }
  // Must precede RemoveHeld, which invalidates the held pointer. The delta is what no move
  // reported: held at x 5 and lifted at 7 gives 2.
  Emit(finger, TouchPhase::Ended, position, position - held->position);
  RemoveHeld(finger);
  if (finger == m_primary) {
    // Fingers still down are not promoted; the next primary is one pressed after all have been
    // lifted.
    m_primary = -1;
    m_pointerUp = true;
    m_pointerPosition = position;
  }
}

void Input::Cancel(int finger) {
  const Held* held = FindHeld(finger);
  if (held == nullptr) return;
  Emit(finger, TouchPhase::Cancelled, held->position, {});
  RemoveHeld(finger);
  if (finger == m_primary) {
    m_primary = -1;
    m_pointerCancelled = true;
  }
}

Input::Held* Input::FindHeld(int finger) {
  const auto it = std::find_if(m_held.begin(), m_held.end(),
                               [finger](const Held& h) { return h.finger == finger; });
  // The pointer is good only until m_held next grows or shrinks.
  return it == m_held.end() ? nullptr : &*it;
}

void Input::RemoveHeld(int finger) {
  m_held.erase(std::remove_if(m_held.begin(), m_held.end(),
                              [finger](const Held& h) { return h.finger == finger; }),
               m_held.end());
}

void Input::Emit(int finger, TouchPhase phase, Vec2 position, Vec2 delta) {
  m_touches.push_back({finger, phase, position, delta});
}

}  // namespace engine
