#pragma once
// Tells the object under the primary pointer that it was pressed. On the frame the pointer goes
// down, the press point is turned into a world point (by a converter the runtime sets from the
// main camera), a ray is cast from there along +z against the 3D colliders, and only when that
// hits nothing are the 2D colliders at the point asked (Physics2D order). Every enabled component
// of the one object found gets OnPointerDown, in component order; objects behind it get nothing.
// While the pointer is captured (InputCapture) only the overlay layer's colliders are asked.
//
// The system reads the Input it was built with, so that Input's frame must have begun before the
// system runs: the platform loop calls Input::BeginFrame before World::BeginFrame, whose early
// hooks run it (Install). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/vec.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace engine {

class GameObject;
class Input;

class PointerPressSystem {
 public:
  using ScreenToWorld = std::function<Vec3(Vec2 screenPixels)>;

  explicit PointerPressSystem(Input& input);
  PointerPressSystem(const PointerPressSystem&) = delete;
  PointerPressSystem& operator=(const PointerPressSystem&) = delete;
  ~PointerPressSystem();

  // Screen pixels (origin top left) to a world point at the camera's depth. Without one, no
  // press is reported.
  void SetScreenToWorld(ScreenToWorld convert) { m_screenToWorld = std::move(convert); }
  // How far the ray reaches (default: without limit) and which layers it sees (default: all).
  void SetMaxDistance(float distance) { m_maxDistance = distance; }
  void SetLayerMask(std::uint32_t mask) { m_layerMask = mask; }

  // Runs Run() from an early hook of `world`, after the hooks added before it. Installing again
  // moves the hook. Either side may go first: the system removes its hook when destroyed, and a
  // world that is gone is left alone.
  void Install(World& world);
  void Uninstall();

  // One frame's work: the pressed object, or null when the pointer did not go down this frame
  // or went down on empty space.
  GameObject* Run();

 private:
  Input& m_input;
  ScreenToWorld m_screenToWorld;
  float m_maxDistance = Physics::kInfinity;
  std::uint32_t m_layerMask = kAllLayers;
  World* m_world = nullptr;
  World::HookId m_hook = 0;
  // Shared with the installed hook: while the hook exists the count is above one, which tells
  // Uninstall that the world (which owns the hook) is still alive.
  std::shared_ptr<PointerPressSystem*> m_link;
};

}  // namespace engine
