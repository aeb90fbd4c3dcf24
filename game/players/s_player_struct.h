#pragma once
// Where the three playing children stand in one level: the animation set of each child (by child
// id), the parent node and local position of each slot, their common scale, and whether they can
// be tapped and show their shadows when the level starts. One record per level, filled in the
// scene; S_PlayerStruct::Read reports a record of the wrong shape with its place.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/vec.h"

namespace engine {
class AnimatorController;
class FieldReader;
class GameObject;
}  // namespace engine

namespace game {

struct S_PlayerStruct {
  static constexpr int kChildren = 6;
  static constexpr int kSlots = 3;

  std::string nameLevel;
  std::array<std::shared_ptr<const engine::AnimatorController>, kChildren> m_animLevel{};
  std::vector<engine::GameObject*> mt_parent;  // by slot; kSlots when the scene is right
  std::array<engine::Vec3, kSlots> m_startPos{};
  engine::Vec2 m_startScale{1, 1};
  bool m_usedColliderStart = false;
  bool m_activShadow = true;

  // Fills this record from scene data. The parents are object references, resolved when the
  // scene is built, so the record must stay where it is until then.
  void Read(const engine::FieldReader& _fields);
  // Loads the animation sets a Read of these fields will use, off the main thread (a scene read
  // ahead): the six children's controllers and clips are most of the game scene's load.
  static void ReadAhead(const engine::FieldReader& _fields);

  // The parent of a slot, or null for a slot the record does not place.
  [[nodiscard]] engine::GameObject* Parent(int _slot) const;
  [[nodiscard]] engine::Vec3 StartPos(int _slot) const;
};

}  // namespace game
