#pragma once
// The fingers and the primary pointer, frame by frame. The platform (or a script) feeds raw
// downs, moves and ups as they arrive; BeginFrame turns everything fed since the last frame into
// this frame's list of touches and pointer flags, which stay readable until EndFrame clears them.
// The mouse is finger 0 on the desktop. One Input is current at a time (the program's, or a
// test's), as with World.
//
// Frame, as the platform loop drives it: feed the polled events, BeginFrame, World frame (its
// early hooks read the touches), EndFrame. Feeding between BeginFrame and EndFrame is allowed;
// those events belong to the next frame.

#include <cstdint>
#include <vector>

#include "engine/core/vec.h"
#include "engine/input/touch.h"

namespace engine {

class InputSource;

class Input {
 public:
  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();

  [[nodiscard]] static Input& Current();
  [[nodiscard]] static Input* CurrentOrNull();

  // The screen in pixels, in the units the platform reports positions in. Scripted input and
  // normalised touch coordinates are scaled by it.
  void SetScreenSize(int width, int height);
  [[nodiscard]] int ScreenWidth() const { return m_screenWidth; }
  [[nodiscard]] int ScreenHeight() const { return m_screenHeight; }
  // (0..1, 0..1) of the screen, origin top left, to pixels.
  [[nodiscard]] Vec2 FractionToPixels(Vec2 fraction) const;

  // Raw events, queued in arrival order for the next BeginFrame. A down for a finger already
  // held cancels the old hold first (its up was lost); a move or up for a finger that is not
  // held only moves the hover position (a mouse moving with no button down) or is dropped.
  // Cancel ends a hold without an up: the platform took the finger away (focus lost, app sent
  // to the background).
  void FeedDown(int finger, Vec2 position);
  void FeedMove(int finger, Vec2 position);
  void FeedUp(int finger, Vec2 position);
  void FeedCancel(int finger);
  void FeedCancelAll();
  // The mouse wheel turned by `notches` (positive away from the user: scroll up), for the next
  // frame's WheelDelta.
  void FeedWheel(float notches);
  // The back key (Escape on the desktop, the system's back button elsewhere), for the next
  // frame's BackPressed. Other keys are nobody's business: mashing them does nothing.
  void FeedBack();

  // Sources are polled in the order added, at the start of each BeginFrame. A source must stay
  // alive while added.
  void AddSource(InputSource& source);
  void RemoveSource(InputSource& source);

  // Builds this frame's touches from the queued events. The list holds, first, a Stationary
  // entry for every finger that was held before this frame and reported nothing new (in the
  // order those fingers went down), then the frame's events in arrival order: Began, Moved,
  // Ended or Cancelled. A finger may appear more than once (a tap inside one frame is Began
  // then Ended); successive moves of a finger merge into one Moved entry.
  void BeginFrame();
  // Clears the frame's touches and pointer flags; held fingers stay held.
  void EndFrame();
  // Frames begun so far; the first frame is 1.
  [[nodiscard]] std::uint64_t FrameCount() const { return m_frame; }

  [[nodiscard]] int TouchCount() const { return static_cast<int>(m_touches.size()); }
  // The i-th touch of this frame, 0 <= i < TouchCount().
  [[nodiscard]] const Touch& GetTouch(int index) const;
  [[nodiscard]] const std::vector<Touch>& Touches() const { return m_touches; }
  // Fingers down at the end of this frame's events.
  [[nodiscard]] int HeldCount() const { return static_cast<int>(m_held.size()); }

  // The primary pointer is the first finger that went down while no finger was held; it stays
  // primary until it lifts, and other fingers never change it. Down and Up may both be true in
  // one frame (a quick tap). A cancelled primary reports PointerCancelled, not PointerUp, so a
  // hold the platform took away is never mistaken for a tap.
  [[nodiscard]] bool PointerDown() const { return m_pointerDown; }
  [[nodiscard]] bool PointerHeld() const { return m_primary >= 0; }
  [[nodiscard]] bool PointerUp() const { return m_pointerUp; }
  [[nodiscard]] bool PointerCancelled() const { return m_pointerCancelled; }
  // Where the primary pointer is (or was last, or where the mouse hovers), in pixels.
  [[nodiscard]] Vec2 PointerPosition() const { return m_pointerPosition; }
  // Where the primary pointer went down most recently; the press point even when the finger has
  // moved on within the same frame.
  [[nodiscard]] Vec2 PointerDownPosition() const { return m_pointerDownPosition; }
  [[nodiscard]] int PointerFingerId() const { return m_primary; }
  // Wheel notches turned since the last frame; 0 in a frame without any.
  [[nodiscard]] float WheelDelta() const { return m_wheel; }
  [[nodiscard]] bool BackPressed() const { return m_back; }

 private:
  enum class EventKind { Down, Move, Up, Cancel, CancelAll };
  struct Event {
    EventKind kind;
    int finger;
    Vec2 position;
  };
  struct Held {
    int finger;
    Vec2 position;
  };

  void Feed(EventKind kind, int finger, Vec2 position);
  void Apply(const Event& event);
  void Press(int finger, Vec2 position);
  void MoveTo(int finger, Vec2 position);
  void Release(int finger, Vec2 position);
  void Cancel(int finger);
  [[nodiscard]] Held* FindHeld(int finger);
  void RemoveHeld(int finger);
  void Emit(int finger, TouchPhase phase, Vec2 position, Vec2 delta);

  std::vector<Event> m_queue;
  std::vector<Held> m_held;  // in the order the fingers went down
  std::vector<Touch> m_touches;
  std::vector<InputSource*> m_sources;
  int m_screenWidth = 0;
  int m_screenHeight = 0;
  std::uint64_t m_frame = 0;
  int m_primary = -1;
  bool m_pointerDown = false;
  bool m_pointerUp = false;
  bool m_pointerCancelled = false;
  float m_wheel = 0.0f;
  float m_wheelQueued = 0.0f;
  bool m_back = false;
  bool m_backQueued = false;
  Vec2 m_pointerPosition;
  Vec2 m_pointerDownPosition;
  Input* m_previous = nullptr;
};

}  // namespace engine
