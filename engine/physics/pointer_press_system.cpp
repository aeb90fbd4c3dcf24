/*
 * Turns a pointer press into OnPointerDown calls on a single object. A hook in the world's early
 * phase runs the work each frame, which ends at once unless the pointer went down and a converter
 * is set. The hook reaches the system through a shared link, whose use count also tells whether
 * the hook still exists.
 */
#include "engine/physics/pointer_press_system.h"

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_capture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"

namespace engine {

PointerPressSystem::PointerPressSystem(Input& input)
    : m_input(input), m_link(std::make_shared<PointerPressSystem*>(this)) {}

PointerPressSystem::~PointerPressSystem() {
  Uninstall();
}

void PointerPressSystem::Install(World& world) {
  // Dropping an earlier hook first leaves at most one installed, so the link's count speaks for
  // the current world alone.
  Uninstall();
  m_world = &world;
  // The lambda's own copy of the link raises the count above one until the hook is destroyed.
  m_hook = world.AddFrameHook(FramePhase::Early, [link = m_link] { (*link)->Run(); });
}

void PointerPressSystem::Uninstall() {
  if (m_world != nullptr && m_link.use_count() > 1) m_world->RemoveFrameHook(m_hook);
  m_world = nullptr;
  m_hook = 0;
}

GameObject* PointerPressSystem::Run() {
  if (!m_input.PointerDown() || !m_screenToWorld) return nullptr;
  const Vec3 origin = m_screenToWorld(m_input.PointerDownPosition());
  // Under a full-screen capture only the overlay hears the press.
  const std::uint32_t mask = m_layerMask & InputCapture::PressLayerMask();
  if (mask == 0) return nullptr;
  GameObject* target = nullptr;
  // A 3D hit wins even when a 2D box lies nearer to the viewer.
  if (const auto hit = Physics::Raycast(origin, {0.0f, 0.0f, 1.0f}, m_maxDistance, mask)) {
    target = hit->object;
  } else if (BoxCollider2D* box = Physics2D::OverlapPoint(origin.XY(), mask)) {
    target = &box->Object();
  }
  if (target == nullptr) return nullptr;
  // A handler may add components to the object, or deactivate it (the rest then hear nothing).
  std::vector<Component*> components;
  components.reserve(target->Components().size());
  for (const auto& c : target->Components()) components.push_back(c.get());
  for (Component* c : components) {
    // Checked again before each call, because an earlier handler may have switched this component
    // off.
    if (c->IsActiveAndEnabled()) c->OnPointerDown();
  }
  return target;
}

}  // namespace engine
