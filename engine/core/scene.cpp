#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(std::string name, int index) : m_name(std::move(name)), m_index(index) {}

Scene::~Scene() {
  // Children before parents, newest first, so no object outlives the one it points at.
  while (!m_objects.empty()) m_objects.pop_back();
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& o : m_objects) {
    if (o->Parent() == nullptr && !o->IsDestroyed()) roots.push_back(o.get());
  }
  return roots;
}

}  // namespace engine
