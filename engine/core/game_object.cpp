/*
 * Keeps an object's components and its place in the hierarchy, and passes changes of active state
 * down the tree. SetActive and a change of parent both lead to RefreshActive, which compares the
 * new state with the cached one, tells the world about each component and then visits the
 * children.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : m_world(world), m_scene(scene), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() {
  // Components go first, newest first, while the hierarchy is still intact.
  while (!m_components.empty()) m_components.pop_back();
  m_transform.Detach();
  // Children that are still alive must not keep a pointer to this transform.
  for (Transform* child : m_transform.m_children) child->m_parent = nullptr;
}

void GameObject::SetLayer(int layer, bool recursive) {
  m_layer = layer;
  if (!recursive) return;
  for (Transform* child : m_transform.Children()) child->Object().SetLayer(layer, true);
}

GameObject* GameObject::Parent() const {
  return m_transform.Parent() != nullptr ? &m_transform.Parent()->Object() : nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  Transform* t = m_transform.Find(path);
  return t != nullptr ? &t->Object() : nullptr;
}

void GameObject::SetActive(bool active) {
  // A destroyed object may still be switched off, but not on again.
  if (m_destroyed && active) return;
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const GameObject* parent = Parent();
  // Only the direct parent's cached flag is read, so a parent must be updated before its children.
  // With the parent inactive, a child whose own flag is true still gets false.
  const bool now = m_activeSelf && (parent == nullptr || parent->m_activeInHierarchy);
  if (now != m_activeInHierarchy) {
    m_activeInHierarchy = now;
    // Index loops: a hook may add components to this object.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
      if (!m_activeInHierarchy) {
        m_world.Deactivate(*m_components[i]);
      } else {
        m_world.Activate(*m_components[i]);
      }
      if (m_activeInHierarchy != now) return;  // a hook changed the state again; it has recursed
    }
  }
  // Iterates over a copy, since hooks run by a child may change the list of children.
  const std::vector<Transform*> children = m_transform.Children();
  for (Transform* child : children) child->Object().RefreshActive();
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
  (void)wasActiveInHierarchy;
  RefreshActive();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  Attach(std::move(component));
  return ref;
}

// The back pointer is set before the world sees the component. On an inactive object activation
// waits for RefreshActive.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.m_object = this;
  m_components.push_back(std::move(component));
  m_world.Register(c);
  if (m_activeInHierarchy) m_world.Activate(c);
}

void GameObject::MarkDestroyed() {
  if (m_destroyed) return;
  m_destroyed = true;
  for (Transform* child : m_transform.Children()) child->Object().MarkDestroyed();
}

}  // namespace engine
