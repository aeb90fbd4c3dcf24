/*
 * Gives the kitchen its shared helpers for dragged items, from finding the owner under an item to
 * flying it home, along with a reader for points in the scene fields. The click gate is the state
 * they share: a flight closes it at the start and asks for it to be opened only at the end.
 */
#include "game/levels/kitchen/kitchen_moves.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/core/curve_keys.h"
#include "game/players/c_player.h"

namespace game {

bool f_GateOpen() {
  return C_UI::mc_this != nullptr && C_UI::mc_this->m_clik;
}

// Only the one hit the ray returns is looked at, so another child or object in front of the owner
// gives null.
C_Player* f_RayOwner(engine::Vec3 _from, int _owner) {
  const auto hit = engine::Physics::Raycast(_from, {0, 0, 1}, 40.0f);
  if (!hit || hit->object == nullptr || !hit->object->CompareTag("Player")) return nullptr;
  C_Player* player = hit->object->GetComponent<C_Player>();
  return player != nullptr && player->m_usedPlayer == _owner ? player : nullptr;
}

// The transform and both curves are held by reference across frames, so they must outlive the
// flight.
engine::Routine IEFlyHome(engine::Transform& _trans, engine::AnimationCurve& _x,
                          engine::AnimationCurve& _y, engine::Vec3 _home, float _z) {
  if (C_UI::mc_this != nullptr) C_UI::mc_this->m_clik = false;
  const engine::Vec3 from = _trans.LocalPosition();
  SetTwoKeys(_x, from.x, _home.x);
  SetTwoKeys(_y, from.y, _home.y);
  float t = 0;
  while (t < 1) {
    t += 3.0f * engine::Time::DeltaTime();
    _trans.SetLocalPosition({_x.Evaluate(t), _y.Evaluate(t), _z});
    co_await engine::NextFrame{};
  }
  // The flight keeps its depth at _z; this puts the item exactly home, depth included.
  _trans.SetLocalPosition(_home);
  if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(1);
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_OpenClik();
}

engine::Vec3 f_ReadPoint(const engine::FieldReader& _fields, std::string_view _name,
                         engine::Vec3 _fallback) {
  // A missing field falls back silently, while one of the wrong length is logged too.
  if (!_fields.Has(_name)) return _fallback;
  const std::vector<float> v = _fields.Floats(_name);
  if (v.size() != 3) {
    engine::Log::Error("game", "%s: %.*s has %zu numbers, not 3", _fields.Context().c_str(),
                       static_cast<int>(_name.size()), _name.data(), v.size());
    return _fallback;
  }
  return {v[0], v[1], v[2]};
}

}  // namespace game
