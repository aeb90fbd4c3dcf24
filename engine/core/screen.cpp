/*
 * Keeps the drawing size and the keep-awake wish in process-wide variables, without a lock;
 * orientation is worked out from the size on each call.
 */
#include "engine/core/screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = 1280;
int g_height = 720;
bool g_keepAwake = true;
}  // namespace

int Screen::Width() {
  return g_width;
}
int Screen::Height() {
  return g_height;
}

ScreenOrientation Screen::Orientation() {
  // A square screen, such as 500 by 500, counts as landscape.
  return g_width >= g_height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetSize(int width, int height) {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}

void Screen::SetKeepAwake(bool awake) {
  g_keepAwake = awake;
}
bool Screen::IsKeepAwake() {
  return g_keepAwake;
}

}  // namespace engine
