/*
 * Holds the active back end, unowned, and a counter that SetActive raises on each call, even for
 * the same pointer.
 */
#include "engine/text/font_backend.h"

namespace engine {
namespace {
FontBackend* g_active = nullptr;
std::uint64_t g_generation = 1;
}  // namespace

void FontBackend::SetActive(FontBackend* backend) {
  g_active = backend;
  ++g_generation;
}

FontBackend* FontBackend::Active() {
  return g_active;
}

std::uint64_t FontBackend::Generation() {
  return g_generation;
}

}  // namespace engine
