/*
 * Turns one level's scene fields into a placement record and answers slot lookups from it. Data of
 * the wrong shape is logged and then used as far as it fits, so a bad record still loads with its
 * earlier values in the gaps. Parent and StartPos check the slot themselves, which lets a caller
 * pass any int.
 */
#include "game/players/s_player_struct.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/resources/field_reader.h"

namespace game {

void S_PlayerStruct::Read(const engine::FieldReader& _fields) {
  nameLevel = _fields.String("nameLevel");
  const std::vector<std::string> anims = _fields.Strings("m_animLevel");
  if (!anims.empty() && anims.size() != kChildren) {
    engine::Log::Error("game", "%s: m_animLevel has %zu sets, not %d", _fields.Context().c_str(),
                       anims.size(), kChildren);
  }
  // A list of 4 sets fills children 0..3 and leaves 4 and 5 as they were; a list of 8 is cut after
  // child 5. An empty name leaves its child's entry alone, null in a fresh record.
  for (std::size_t i = 0; i < anims.size() && i < kChildren; ++i) {
    if (!anims[i].empty()) m_animLevel[i] = engine::AnimatorController::Load(anims[i]);
  }
  // Positions are [[x, y, z], ...]; read them from the raw array.
  const auto& raw = _fields.Raw("m_startPos");
  if (raw.is_array()) {
    if (raw.size() != kSlots) {
      engine::Log::Error("game", "%s: m_startPos has %zu places, not %d", _fields.Context().c_str(),
                         raw.size(), kSlots);
    }
    for (std::size_t i = 0; i < raw.size() && i < kSlots; ++i) {
      const auto& p = raw[i];
      // The size is tested before the indexing and the types before get, which throws on a
      // non-number. A bad entry costs only its own slot: [[1, 2], "x", [3, 4, 5]] gives slot 0 (1,
      // 2, 0), leaves slot 1 unchanged and gives slot 2 (3, 4, 5).
      if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) {
        engine::Log::Error("game", "%s: m_startPos[%zu] is not a position",
                           _fields.Context().c_str(), i);
        continue;
      }
      m_startPos[i] = {p[0].get<float>(), p[1].get<float>(),
                       p.size() > 2 && p[2].is_number() ? p[2].get<float>() : 0.0f};
    }
  }
  _fields.Objects("mt_parent", mt_parent);
  m_startScale = _fields.Vector2("m_startScale", m_startScale);
  m_usedColliderStart = _fields.Bool("m_usedColliderStart", m_usedColliderStart);
  m_activShadow = _fields.Bool("m_activShadow", m_activShadow);
}

void S_PlayerStruct::ReadAhead(const engine::FieldReader& _fields) {
  for (const std::string& anim : _fields.Strings("m_animLevel")) {
    if (!anim.empty()) (void)engine::AnimatorController::Load(anim);
  }
}

engine::GameObject* S_PlayerStruct::Parent(int _slot) const {
  // Bounded by the list's real length, not kSlots, because the scene decides how many parents
  // there are.
  if (_slot < 0 || _slot >= static_cast<int>(mt_parent.size())) return nullptr;
  return mt_parent[static_cast<std::size_t>(_slot)];
}

engine::Vec3 S_PlayerStruct::StartPos(int _slot) const {
  if (_slot < 0 || _slot >= kSlots) return {0, -2, 0};
  return m_startPos[static_cast<std::size_t>(_slot)];
}

}  // namespace game
