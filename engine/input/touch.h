#pragma once
// One finger's report for one frame, as Input lists them. Positions are screen pixels, origin top
// left, y down.

#include "engine/core/vec.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = -1;
  TouchPhase phase = TouchPhase::Stationary;
  Vec2 position;
  // Movement since the finger's previous report: zero for Began, Stationary and Cancelled.
  Vec2 deltaPosition;
};

}  // namespace engine
