/*
 * Turns SDL mouse, touch, key, wheel and window events into calls on Input, so that a left mouse
 * button and touches arrive alike as numbered fingers. HandleEvent picks the handler by event
 * type. A touch gets its number from Allocate on its down event, is looked up with Find while it
 * moves, and gives the number back through Release when it lifts. CancelAll drops these mappings
 * together with Input's holds.
 */
#include "engine/platform/sdl/sdl_input_mapper.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>

#include "engine/input/input.h"

namespace engine::sdl {
namespace {
constexpr int kMouseFinger = 0;
}

bool SdlInputMapper::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return HandleTouch(event);
    case SDL_KEYDOWN:
      // Key repeats are skipped, so holding Escape goes back once rather than once per repeat.
      if (event.key.repeat != 0) return false;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        m_input.FeedBack();
        return true;
      }
      return false;
    case SDL_MOUSEWHEEL: {
      const float notches = static_cast<float>(event.wheel.y);
      m_input.FeedWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
      return true;
    }
    case SDL_WINDOWEVENT:
      // The up events may go elsewhere once focus is lost, so holds are ended here; the result
      // stays false even though the event was acted on.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      CancelAll();
      return false;
    default:
      return false;
  }
}

bool SdlInputMapper::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    // SDL made this event from a touch whose finger events arrive as well; feeding both would
    // count one touch twice.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
    m_input.FeedMove(kMouseFinger,
                     {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
    return true;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID) return true;
  if (event.button.button != SDL_BUTTON_LEFT) return true;
  const Vec2 position{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    m_mouseHeld = true;
    m_input.FeedDown(kMouseFinger, position);
  } else {
    m_mouseHeld = false;
    m_input.FeedUp(kMouseFinger, position);
  }
  return true;
}

bool SdlInputMapper::HandleTouch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& t = event.tfinger;
  if (t.touchId == SDL_MOUSE_TOUCHID) return true;
  const Vec2 position = TouchPosition(t.x, t.y);
  if (event.type == SDL_FINGERDOWN) {
    m_input.FeedDown(Allocate(t.touchId, t.fingerId), position);
    return true;
  }
  // Points into m_fingers, so it must not be used after Release.
  const Finger* finger = Find(t.touchId, t.fingerId);
  if (finger == nullptr) return true;  // its down came before a cancel, or never came
  const int id = finger->finger;
  if (event.type == SDL_FINGERMOTION) {
    m_input.FeedMove(id, position);
  } else {
    m_input.FeedUp(id, position);
    Release(t.touchId, t.fingerId);
  }
  return true;
}

// Fingers still down afterwards have no mapping, so HandleTouch ignores their moves and ups until
// a new down.
void SdlInputMapper::CancelAll() {
  m_input.FeedCancelAll();
  m_fingers.clear();
  m_mouseHeld = false;
}

const SdlInputMapper::Finger* SdlInputMapper::Find(SDL_TouchID device, SDL_FingerID id) const {
  const auto it = std::find_if(m_fingers.begin(), m_fingers.end(),
                               [&](const Finger& f) { return f.device == device && f.id == id; });
  return it == m_fingers.end() ? nullptr : &*it;
}

int SdlInputMapper::Allocate(SDL_TouchID device, SDL_FingerID id) {
  // A second down for a mapped finger (its up was lost) keeps its id; Input ends the old hold.
  if (const Finger* known = Find(device, id)) return known->finger;
  // Takes the lowest free number: with the mouse held and a touch on 1, the next touch gets 2; if
  // 1 then lifts, the one after gets 1 again.
  int candidate = 0;
  const auto taken = [&](int n) {
    if (m_mouseHeld && n == kMouseFinger) return true;
    return std::any_of(m_fingers.begin(), m_fingers.end(),
                       [n](const Finger& f) { return f.finger == n; });
  };
  while (taken(candidate)) ++candidate;
  m_fingers.push_back({device, id, candidate});
  return candidate;
}

void SdlInputMapper::Release(SDL_TouchID device, SDL_FingerID id) {
  m_fingers.erase(std::remove_if(m_fingers.begin(), m_fingers.end(),
                                 [&](const Finger& f) { return f.device == device && f.id == id; }),
                  m_fingers.end());
}

// SDL gives touch positions as fractions of the window: x = 0.5 at a screen width of 800 becomes
// 400.
Vec2 SdlInputMapper::TouchPosition(float x, float y) const {
  return {x * static_cast<float>(m_input.ScreenWidth()),
          y * static_cast<float>(m_input.ScreenHeight())};
}

}  // namespace engine::sdl
