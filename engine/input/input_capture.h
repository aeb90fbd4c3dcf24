#pragma once
// Full-screen captures of the pointer: while any is raised (an SDK screen's touch blockers, for
// example), taps belong to the overlay layer alone. The pointer-press system then asks only the
// colliders of the overlay layer, and the game's own touch handling checks IsCaptured() before it
// casts its ray, so that nothing behind a blocker hears a tap.
//
// Captures are counted: screens stacked on each other (the parental gate over the settings) each
// raise one and lower it when they go; the pointer is free again when the last one is lowered.
// Lowering more than was raised is ignored. Main thread only.

#include <cstdint>

#include "engine/core/vec.h"

namespace engine {

class InputCapture {
 public:
  // The layer the SDK's screens and their blockers are on (GameObject::Layer).
  static constexpr int kOverlayLayer = 5;
  static constexpr std::uint32_t kOverlayLayerMask = 1u << kOverlayLayer;
  // The same as the physics' every-layer mask.
  static constexpr std::uint32_t kEveryLayerMask = 0xFFFFFFFFu;

  InputCapture() = delete;

  static void Raise();
  static void Lower();
  [[nodiscard]] static bool IsCaptured();
  [[nodiscard]] static int Count();
  // The layers a press may reach now: every layer while free, the overlay alone while captured.
  [[nodiscard]] static std::uint32_t PressLayerMask();
  // Frees the pointer whatever was raised (tests, a new world), regions too.
  static void Reset();

  // Regions of the screen that an overlay takes for itself while it is up (a banner, a corner
  // widget): a press inside one is the overlay's, never the game's. By owner, in pixels (origin
  // top left); an empty rectangle removes the owner's region.
  static void SetRegion(const void* owner, Vec2 min, Vec2 max);
  static void ClearRegion(const void* owner);
  // Whether a press at this screen position belongs to the overlay: a full-screen capture is up,
  // or the position lies in a region.
  [[nodiscard]] static bool IsCapturedAt(Vec2 pixels);
};

}  // namespace engine
