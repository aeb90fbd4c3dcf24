#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {
std::uint64_t g_nextCreation = 0;

// Never freed: renderers held by objects in static storage may go after ordinary statics.
std::vector<Renderer*>& List() {
  static auto* list = new std::vector<Renderer*>();
  return *list;
}
}  // namespace

Renderer::Renderer() : m_creationIndex(g_nextCreation++), m_listIndex(List().size()) {
  List().push_back(this);
}

Renderer::~Renderer() {
  // Swap-remove keeps destruction O(1); draw order comes from sorting, not from this list.
  auto& list = List();
  Renderer* last = list.back();
  list[m_listIndex] = last;
  last->m_listIndex = m_listIndex;
  list.pop_back();
}

const std::vector<Renderer*>& Renderer::All() {
  return List();
}

float Renderer::SortDepth() const {
  return GetTransform().Position().z;
}

void Renderer::Load(const FieldReader& fields) {
  m_sortingOrder = fields.Int("sortingOrder", m_sortingOrder);
}

}  // namespace engine
