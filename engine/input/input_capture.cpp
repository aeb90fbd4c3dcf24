/*
 * Keeps one process-wide counter, from which the captured state and the press mask are worked out
 * on each call.
 */
#include "engine/input/input_capture.h"

namespace engine {
namespace {
int g_captures = 0;
}

void InputCapture::Raise() {
  ++g_captures;
}

void InputCapture::Lower() {
  // Stops at zero, so an extra Lower cannot swallow a later Raise.
  if (g_captures > 0) --g_captures;
}

bool InputCapture::IsCaptured() {
  return g_captures > 0;
}

int InputCapture::Count() {
  return g_captures;
}

std::uint32_t InputCapture::PressLayerMask() {
  return IsCaptured() ? kOverlayLayerMask : kEveryLayerMask;
}

void InputCapture::Reset() {
  g_captures = 0;
}

}  // namespace engine
