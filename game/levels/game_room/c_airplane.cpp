/*
 * Flies the toy through four legs, each prepared by f_ChangePos and then awaited in IEMuve, which
 * calls back into f_OnLegFrame for the picture. m_idAir ties the parts together: it is both the
 * heading that places the trails and the first picture of that heading's pair, so it has to be set
 * before f_ChangeTrail and before the leg starts.
 */
#include "game/levels/game_room/c_airplane.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"

namespace game {

void C_Airplane::Load(const engine::FieldReader& fields) {
  C_ItemsGR::Load(fields);
  fields.Component("ms_spriteRen", ms_spriteRen);
  for (const std::string& path : fields.Strings("ms_sprite"))
    ms_sprite.push_back(engine::Sprites::Load(path));
  ac_spriteAnim = engine::ReadCurve(fields, "ac_spriteAnim", ac_spriteAnim);
  fields.Objects("mg_trail", mg_trail);
}

void C_Airplane::f_Sprite(int _id) {
  if (_id < 0 || _id >= static_cast<int>(ms_sprite.size())) {
    engine::Log::Warning("game", "C_Airplane: picture %d outside 0..%d", _id,
                         static_cast<int>(ms_sprite.size()) - 1);
    return;
  }
  if (ms_spriteRen != nullptr && ms_sprite[static_cast<std::size_t>(_id)]) {
    ms_spriteRen->SetSprite(ms_sprite[static_cast<std::size_t>(_id)]);
  }
}

void C_Airplane::f_OnLegFrame(float _t) {
  // The cast drops the fraction. With the default curve, t 0.25 gives 0.49 and adds 0, while t
  // 0.75 gives 1.49 and adds 1, so heading 1 shows pictures 1 then 2, and heading 3 shows 3 then
  // 4.
  f_Sprite(m_idAir + static_cast<int>(ac_spriteAnim.Evaluate(_t)));
}

void C_Airplane::f_ChangeTrail(bool _activ) {
  const engine::Vec3 heading1[2] = {{-0.2f, -0.04f, 0.2f}, {0.14f, -0.038f, 0.2f}};
  const engine::Vec3 heading3[2] = {{-0.008f, 0.189f, 0.2f}, {0.096f, -0.158f, 0.2f}};
  // Only the first two trails have offsets, so further ones are left untouched.
  for (std::size_t i = 0; i < mg_trail.size() && i < 2; ++i) {
    if (mg_trail[i] == nullptr) continue;
    if (_activ && m_idAir == 1) mg_trail[i]->GetTransform().SetLocalPosition(heading1[i]);
    if (_activ && m_idAir == 3) mg_trail[i]->GetTransform().SetLocalPosition(heading3[i]);
    mg_trail[i]->SetActive(_activ);
  }
}

void C_Airplane::f_Activ() {
  m_idAir = 1;
  f_Sprite(1);
  f_ChangeTrail(true);
  f_ChangePos(f_Here(), {-3, 0.5f});
  StartRoutine(IEActiv(), "IEActiv");
}

engine::Routine C_Airplane::IEActiv() {
  engine::Transform& t = GetTransform();
  co_await StartRoutine(IEMuve(-9));
  f_Sprite(2);
  t.SetLocalScale({-1.5f, 1.5f, 1});
  f_ChangePos(f_Here(), {2.5f, -1});
  m_idAir = 3;
  f_ChangeTrail(true);
  co_await StartRoutine(IEMuve(-9));
  m_idAir = 1;
  f_ChangeTrail(true);
  t.SetLocalScale({1.5f, 1.5f, 1});
  // The jump precedes f_ChangePos because f_Here reads the leg's start from the transform: this
  // leg runs x from 2.5 to -3.
  t.SetLocalPosition({2.5f, 0.3f, -9});
  f_ChangePos(f_Here(), {-3, -1});
  co_await StartRoutine(IEMuve(-9));
  m_idAir = 3;
  f_ChangeTrail(true);
  t.SetLocalScale({-2, 2, 1});
  t.SetLocalPosition({-3, 0.5f, 0});
  f_ChangePos(f_Here(), {2.5f, -1});
  co_await StartRoutine(IEMuve(-9));
  f_Silence();
  f_Cheer();
  f_ResetRoom();
}

void C_Airplane::f_Diactiv() {
  // The base stops the flight first, so no later leg can switch the trails on again.
  C_ItemsGR::f_Diactiv();
  f_ChangeTrail(false);
  f_Sprite(0);
}

}  // namespace game
