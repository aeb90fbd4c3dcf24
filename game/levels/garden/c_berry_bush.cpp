/*
 * Keeps no list of picked berries: their scale is the state, which IEWork sets to 0 berry by berry
 * and IEWait raises again through the base class's IEGrowParts.
 */
#include "game/levels/garden/c_berry_bush.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"

namespace game {

void C_BerryBush::Load(const engine::FieldReader& fields) {
  C_GardenItems::Load(fields);
  fields.Objects("mt_berry", mt_berry);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
}

void C_BerryBush::f_Init() {
  // Cleared before the base f_Init starts IEWait, because IEGrowParts passes over parts that are
  // already at scale 1.
  f_ClearParts(mt_berry);
  C_GardenItems::f_Init();
}

engine::Routine C_BerryBush::IEWait() {
  return IEGrowParts(mt_berry, ac_scale);
}

engine::Routine C_BerryBush::IEWork() {
  f_StartWork();
  f_SetColliderSize({1, 0.8f, 0.1f});
  C_SaundController* saund = C_SaundController::mc_this;
  for (std::size_t i = 0; i < mt_berry.size(); ++i) {
    engine::Transform* berry = f_At(mt_berry, i);
    // Missing berries take no time: with three left, the picking lasts 3 * 2.5 = 7.5 s, plus the
    // closing 2 s.
    if (berry == nullptr || berry->LocalScale().x <= 0) continue;
    berry->SetLocalScale({0, 0, 1});
    if (saund != nullptr) saund->f_PlayOtherSaund(16);
    co_await engine::WaitSeconds{1.0f};
    if (saund != nullptr) saund->f_PlayOtherSaund(18);
    co_await engine::WaitSeconds{1.5f};
  }
  co_await engine::WaitSeconds{2.0f};
  f_DoneWork();
}

}  // namespace game
