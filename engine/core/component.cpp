/*
 * Links a component to its object's world: enabling, routines and unregistration are all forwarded
 * through m_object. That pointer is null until the object attaches the component, so most methods
 * here test it and do nothing without it.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() {
  if (m_object != nullptr) m_object->GetWorld().Unregister(*this);
}

// Needs an attached component, so it cannot be used from a constructor.
Transform& Component::GetTransform() const {
  return m_object->GetTransform();
}

bool Component::IsActiveAndEnabled() const {
  return m_enabled && m_object != nullptr && m_object->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // On an inactive object only the flag changes; activation of the object takes it from there.
  if (m_object == nullptr || !m_object->IsActiveInHierarchy()) return;
  if (enabled) {
    m_object->GetWorld().Activate(*this);
  } else if (m_enabledCalled) {
    // Disabling only pauses the per-frame update; routines carry on.
    m_enabledCalled = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  // Marking an object destroyed leaves its active flags alone, hence the separate test.
  if (m_object == nullptr || !m_object->IsActiveInHierarchy() || m_object->IsDestroyed()) {
    return {};
  }
  return m_object->GetWorld().Routines().Start(this, std::move(routine), name);
}

void Component::StopRoutine(RoutineHandle handle) {
  if (m_object != nullptr) m_object->GetWorld().Routines().Stop(handle);
}

void Component::StopRoutine(std::string_view name) {
  if (m_object != nullptr) m_object->GetWorld().Routines().Stop(this, name);
}

void Component::StopAllRoutines() {
  if (m_object != nullptr) m_object->GetWorld().Routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return m_object != nullptr && m_object->GetWorld().Routines().IsRunning(handle);
}

}  // namespace engine
