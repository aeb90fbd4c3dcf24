/*
 * Works on the weeds in two independent ways: IEWork and IEWait change their scale, which tells
 * whether a weed is there, while IERotateItems changes only their rotation. The sway can therefore
 * run beside pulling and growing. Each phase also sets the cap and the collider height for itself,
 * 0.8 during work and 0.42 while waiting.
 */
#include "game/levels/garden/c_garden.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"

namespace game {

void C_Garden::Load(const engine::FieldReader& fields) {
  C_GardenItems::Load(fields);
  fields.Objects("mt_weed", mt_weed);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
  fields.Object("mg_cap", mg_cap);
  // One swaying curve per weed, whatever the scene gives: each is rewritten before use.
  ac_rotate.assign(mt_weed.size(), engine::AnimationCurve{});
}

void C_Garden::f_Cap(bool _activ) {
  if (mg_cap != nullptr) mg_cap->SetActive(_activ);
}

void C_Garden::f_Init() {
  f_Cap(true);
  f_ClearParts(mt_weed);
  C_GardenItems::f_Init();
  // Has to follow the base f_Init, which stops all routines, the previous sway included.
  StartRoutine(IERotateItems(), "IERotateItems");
}

// Not a coroutine itself: the cap and the collider change at the moment of the call, and only the
// returned IEGrowParts runs over several frames.
engine::Routine C_Garden::IEWait() {
  f_Cap(true);
  f_SetColliderSize({1, 0.42f, 0.1f});
  return IEGrowParts(mt_weed, ac_scale);
}

engine::Routine C_Garden::IEWork() {
  f_StartWork();
  f_Cap(false);
  f_SetColliderSize({1, 0.8f, 0.1f});
  C_SaundController* saund = C_SaundController::mc_this;
  for (std::size_t i = 0; i < mt_weed.size(); ++i) {
    engine::Transform* weed = f_At(mt_weed, i);
    // A weed at scale 0 is passed over without sound or pause: four standing weeds take 4 * 2.5 +
    // 2 = 12 s.
    if (weed == nullptr || weed->LocalScale().x <= 0) continue;
    if (saund != nullptr) saund->f_PlayOtherSaund(15);
    weed->SetLocalScale({0, 0, 1});
    co_await engine::WaitSeconds{2.5f};
  }
  co_await engine::WaitSeconds{2.0f};
  f_DoneWork();
}

engine::Routine C_Garden::IERotateItems() {
  for (;;) {
    for (engine::AnimationCurve& curve : ac_rotate) {
      // Each weed gets its own angle between -10 and 10 degrees; starting and ending at 0 lets one
      // sway run into the next.
      f_SetKeys(curve,
                {{0, 0, 0, 0}, {0.5f, engine::Random::Range(-10.0f, 10.0f), 0, 0}, {1, 0, 0, 0}});
    }
    float t = 0;
    while (t < 1) {
      t += 0.3f * engine::Time::DeltaTime();
      for (std::size_t i = 0; i < mt_weed.size() && i < ac_rotate.size(); ++i) {
        if (engine::Transform* weed = f_At(mt_weed, i))
          weed->SetLocalRotation(ac_rotate[i].Evaluate(t));
      }
      co_await engine::NextFrame{};
    }
  }
}

}  // namespace game
