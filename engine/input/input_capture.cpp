/*
 * Holds two process-wide states that decide whether a press belongs to the overlay: a count of
 * full-screen captures and a list of rectangles keyed by owner. Position queries consult the count
 * first and the rectangles only when it is zero, while the layer mask depends on the count alone,
 * so a region never narrows it.
 */
#include "engine/input/input_capture.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
int g_captures = 0;

struct Region {
  const void* owner;
  Vec2 min;
  Vec2 max;
};
std::vector<Region>& Regions() {
  static std::vector<Region> regions;
  return regions;
}
}  // namespace

void InputCapture::Raise() {
  ++g_captures;
}

void InputCapture::Lower() {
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
  Regions().clear();
}

// Clearing first keeps at most one rectangle per owner, so repeated calls replace it. Zero width
// or height stores nothing.
void InputCapture::SetRegion(const void* owner, Vec2 min, Vec2 max) {
  ClearRegion(owner);
  if (max.x > min.x && max.y > min.y) Regions().push_back({owner, min, max});
}

void InputCapture::ClearRegion(const void* owner) {
  auto& regions = Regions();
  regions.erase(std::remove_if(regions.begin(), regions.end(),
                               [owner](const Region& r) { return r.owner == owner; }),
                regions.end());
}

bool InputCapture::IsCapturedAt(Vec2 pixels) {
  if (IsCaptured()) return true;
  return std::any_of(Regions().begin(), Regions().end(), [pixels](const Region& r) {
    // All four edges count as inside.
    return pixels.x >= r.min.x && pixels.x <= r.max.x && pixels.y >= r.min.y && pixels.y <= r.max.y;
  });
}

}  // namespace engine
