#pragma once
// Behaviour attached to a GameObject. The World calls the hooks:
//   Awake      once, when the object is first active (or at once when added to an active one)
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, before the first Update
//   Update     every frame while enabled on an active object; LateUpdate after all routines
//   OnDisable  when it stops being enabled-and-active; OnDestroy when it is destroyed
//   OnPointerDown when the primary pointer goes down on this object's collider
// Routines started here belong to this component: they end when its object leaves the active
// hierarchy, when stopped, or when the component is destroyed. Disabling the component does not
// stop them.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/routine/routine.h"

namespace engine {

class FieldReader;
class GameObject;
class Transform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  [[nodiscard]] GameObject& Object() const { return *m_object; }
  [[nodiscard]] Transform& GetTransform() const;
  [[nodiscard]] bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool IsActiveAndEnabled() const;

  // Routines. Starting one on an inactive object does nothing and returns an invalid handle.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutine(RoutineHandle handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  [[nodiscard]] bool IsRoutineRunning(RoutineHandle handle) const;

  // Reads this component's fields from scene data; called before Awake for loaded objects.
  // Object references in the data are resolved when the whole scene or template is built.
  virtual void Load(const FieldReader& fields) { (void)fields; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPointerDown() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* m_object = nullptr;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not yet
  // In the world's list of components to activate when the construction ends: a scene's build
  // adds thousands, and looking each up in the list made the build quadratic.
  bool m_activationPending = false;
  std::size_t m_updateSlot = 0;  // index in the world's update list
};

}  // namespace engine
