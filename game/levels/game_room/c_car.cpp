/*
 * Drives the toy car out of the room, through three passes across it and back to its place,
 * re-aiming the movement curves before each run of IEMuve.
 */
#include "game/levels/game_room/c_car.h"

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"

namespace game {

void C_Car::Load(const engine::FieldReader& fields) {
  C_ItemsGR::Load(fields);
  fields.Component("ma_anim", ma_anim);
}

void C_Car::f_Activ() {
  if (ma_anim != nullptr) {
    // A "Stop" left pending by f_Diactiv could otherwise cut the new show short.
    ma_anim->ResetTrigger("Stop");
    ma_anim->SetTrigger("Work");
  }
  // The first leg is aimed here because IEActiv begins by playing it.
  f_ChangePos(f_Here(), {3.5f, 0});
  StartRoutine(IEActiv(), "IEActiv");
}

engine::Routine C_Car::IEActiv() {
  engine::Transform& t = GetTransform();
  co_await StartRoutine(IEMuve(t.LocalPosition().z));
  for (int leg = 0; leg < 3; ++leg) {
    if (leg % 2 == 0) {
      t.SetLocalScale({-1, 1, 1});
      // The jump to the leg's start must precede f_ChangePos, which takes its starting point from
      // f_Here.
      t.SetLocalPosition({3.5f, 0.22f, 5});
      f_ChangePos(f_Here(), {-1.55f, 0.22f});
    } else {
      t.SetLocalScale({1, 1, 1});
      t.SetLocalPosition({-1.55f, 0, -9});
      f_ChangePos(f_Here(), {3.5f, 0});
    }
    co_await StartRoutine(IEMuve(t.LocalPosition().z));
  }
  // Home again, in from the left: the car parks where it was tapped rather than off screen until
  // the room resets.
  t.SetLocalScale({1, 1, 1});
  t.SetLocalPosition({-2.0f, 0, 0});
  f_ChangePos(f_Here(), {0, 0});
  co_await StartRoutine(IEMuve(0));
  f_Silence();
}

void C_Car::f_Diactiv() {
  if (ma_anim != nullptr) ma_anim->SetTrigger("Stop");
  C_ItemsGR::f_Diactiv();
}

}  // namespace game
