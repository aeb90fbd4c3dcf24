#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {
std::uint64_t g_nextCreation = 0;
}

Renderer::Renderer() : m_creationIndex(g_nextCreation++) {}
Renderer::~Renderer() = default;

float Renderer::SortDepth() const {
  return GetTransform().Position().z;
}

void Renderer::Load(const FieldReader& fields) {
  m_sortingOrder = fields.Int("sortingOrder", m_sortingOrder);
}

}  // namespace engine
