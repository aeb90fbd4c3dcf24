#pragma once
// A named object in a scene: a transform, a tag, a layer, an active flag and a list of
// components. Objects are created and owned by the World (World::CreateObject, templates, scene
// loads) and live until destroyed; their pointers stay valid until the end of the frame in which
// Destroy was called.
//
// Active-in-hierarchy is the object's own flag and every ancestor's. When it turns false, every
// component below stops its routines and gets OnDisable; when it turns true, OnEnable (and the
// first time, Awake; before the next update, Start).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class World;

class GameObject {
 public:
  GameObject(World& world, Scene* scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  [[nodiscard]] const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  [[nodiscard]] const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  // Cameras draw the layers in their mask: 0 the game, 5 the overlay (SDK screens).
  [[nodiscard]] int Layer() const { return m_layer; }
  void SetLayer(int layer, bool recursive = false);

  [[nodiscard]] bool IsActiveSelf() const { return m_activeSelf; }
  [[nodiscard]] bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  [[nodiscard]] Transform& GetTransform() { return m_transform; }
  [[nodiscard]] const Transform& GetTransform() const { return m_transform; }
  [[nodiscard]] GameObject* Parent() const;
  [[nodiscard]] World& GetWorld() const { return m_world; }
  [[nodiscard]] Scene* GetScene() const { return m_scene; }
  // A descendant by relative path "a/b".
  [[nodiscard]] GameObject* Find(std::string_view path) const;

  // Adds a component and runs its Awake (at once when the object is active, else on activation).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* child : m_transform.Children()) {
      if (T* t = child->Object().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (const auto& c : m_components) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const Transform* child : m_transform.Children()) {
      child->Object().GetComponentsInChildren<T>(out, includeInactive);
    }
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const {
    return m_components;
  }

  [[nodiscard]] bool IsDestroyed() const { return m_destroyed; }

 private:
  friend class Transform;
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged(bool wasActiveInHierarchy);
  void RefreshActive();
  void MarkDestroyed();

  World& m_world;
  Scene* m_scene;
  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroyed = false;
  Transform m_transform;
  std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace engine
