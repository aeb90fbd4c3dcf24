#pragma once
// What the kitchen's draggable items share: the click gate, the drop test (a ray from the item
// into the scene, delivered only on the child that owns it), the flight home after a miss, and
// reading a 3D point from the scene.

#include <string_view>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class FieldReader;
class Transform;
}  // namespace engine

namespace game {

class C_Player;

// Whether the click gate lets items react now.
[[nodiscard]] bool f_GateOpen();

// The child hit first by a ray from _from along +z (at most 40 units), when that collider is
// tagged "Player" and the child's character index is _owner; null for anything else.
[[nodiscard]] C_Player* f_RayOwner(engine::Vec3 _from, int _owner);

// Flies _trans's local (x, y) home to _home along the two curves (keys rewritten here) at three
// flights a second with the local z _z, then puts it at _home. The click gate is closed for the
// flight and opened again at its end (one-shot sound 1), unless the game is changing level then.
engine::Routine IEFlyHome(engine::Transform& _trans, engine::AnimationCurve& _x,
                          engine::AnimationCurve& _y, engine::Vec3 _home, float _z);

// A point of three numbers in field _name; _fallback when absent, malformed ones logged.
[[nodiscard]] engine::Vec3 f_ReadPoint(const engine::FieldReader& _fields, std::string_view _name,
                                       engine::Vec3 _fallback);

}  // namespace game
