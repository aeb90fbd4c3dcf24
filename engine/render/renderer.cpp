#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {
std::uint64_t g_nextCreation = 0;
std::uint64_t g_generation = 0;

// Never freed: renderers held by objects in static storage may go after ordinary statics.
std::vector<Renderer*>& List() {
  static auto* list = new std::vector<Renderer*>();
  return *list;
}
}  // namespace

Renderer::Renderer() : m_creationIndex(g_nextCreation++), m_listIndex(List().size()) {
  List().push_back(this);
  ++g_generation;
}

Renderer::~Renderer() {
  // Swap-remove keeps destruction O(1); draw order comes from sorting, not from this list.
  auto& list = List();
  Renderer* last = list.back();
  list[m_listIndex] = last;
  last->m_listIndex = m_listIndex;
  list.pop_back();
  ++g_generation;
}

std::uint64_t Renderer::Generation() {
  return g_generation;
}

const std::vector<Renderer*>& Renderer::All() {
  return List();
}

float Renderer::SortDepth() const {
  // World z depends only on the chain's z offsets and z scales: no need for the full matrix.
  const Transform* t = &GetTransform();
  float z = t->LocalPosition().z;
  for (t = t->Parent(); t != nullptr; t = t->Parent()) {
    z = t->LocalScale().z * z + t->LocalPosition().z;
  }
  return z;
}

void Renderer::Load(const FieldReader& fields) {
  m_sortingOrder = fields.Int("sortingOrder", m_sortingOrder);
}

}  // namespace engine
