#pragma once
// Turns SDL's pointer events into Input's fingers. The left mouse button is finger 0; each
// touch-screen finger gets the smallest free small id (0, 1, 2, ...; 0 is skipped while the
// mouse button is held). Touch positions are SDL's normalised coordinates times Input's screen
// size, so the loop keeps that size in the units of SDL's mouse coordinates (the window size, or
// the renderer's logical size when one is set).
//
// SDL reports every touch a second time as a mouse event (and, where enabled, every mouse click
// as a touch); those copies are dropped, so one tap is one finger. When the window loses focus or
// the app goes to the background, every held finger is cancelled, since its up may never come.
//
// The platform calls HandleEvent for each polled event; the runtime then runs Input's frame
// (Input::BeginFrame and EndFrame) around the World frame.

#include <SDL_events.h>

#include <vector>

#include "engine/core/vec.h"

namespace engine {
class Input;
}

namespace engine::sdl {

class SdlInputMapper {
 public:
  explicit SdlInputMapper(Input& input) : m_input(input) {}
  SdlInputMapper(const SdlInputMapper&) = delete;
  SdlInputMapper& operator=(const SdlInputMapper&) = delete;

  // True for an event that only input cares about (used, or dropped as a copy); false for the
  // rest, window events included, which the loop handles as well.
  bool HandleEvent(const SDL_Event& event);

  // Touch-screen fingers currently mapped to ids.
  [[nodiscard]] int MappedFingerCount() const { return static_cast<int>(m_fingers.size()); }

 private:
  struct Finger {
    SDL_TouchID device;
    SDL_FingerID id;
    int finger;
  };

  bool HandleMouse(const SDL_Event& event);
  bool HandleTouch(const SDL_Event& event);
  void CancelAll();
  [[nodiscard]] const Finger* Find(SDL_TouchID device, SDL_FingerID id) const;
  [[nodiscard]] int Allocate(SDL_TouchID device, SDL_FingerID id);
  void Release(SDL_TouchID device, SDL_FingerID id);
  [[nodiscard]] Vec2 TouchPosition(float x, float y) const;

  Input& m_input;
  std::vector<Finger> m_fingers;
  bool m_mouseHeld = false;
};

}  // namespace engine::sdl
