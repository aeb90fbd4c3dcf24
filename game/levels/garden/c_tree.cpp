/*
 * Works the tree through two pieces of state, the scale of each apple and the local height of the
 * heap. IEWork sets the apples to scale 0 one by one and lifts the heap; IEWait grows them back
 * first and only then sinks it. Both start from whatever scales and height they find, so either
 * can follow an interrupted run of the other.
 */
#include "game/levels/garden/c_tree.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"

namespace game {

void C_Tree::Load(const engine::FieldReader& fields) {
  C_GardenItems::Load(fields);
  fields.Objects("mt_apple", mt_apple);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
  fields.Object("mt_appleBox", mt_appleBox);
}

void C_Tree::f_Init() {
  f_ClearParts(mt_apple);
  C_GardenItems::f_Init();
}

engine::Routine C_Tree::IEWait() {
  co_await StartRoutine(IEGrowParts(mt_apple, ac_scale), "IEGrow");
  // Without a box the reset is over once the apples have grown.
  if (mt_appleBox == nullptr) co_return;
  engine::Transform& box = mt_appleBox->GetTransform();
  while (box.LocalPosition().y > kBoxEmpty) {
    engine::Vec3 p = box.LocalPosition();
    // The last step stops at the empty mark: a heap below it would start the next picking lower.
    p.y = std::max(kBoxEmpty, p.y - 0.01f * engine::Time::DeltaTime());
    box.SetLocalPosition(p);
    co_await engine::NextFrame{};
  }
}

// From empty, five calls reach full: -0.1 + 5 * 0.02 = 0. Further calls are held at full.
void C_Tree::f_RaiseBox() {
  if (mt_appleBox == nullptr) return;
  engine::Transform& box = mt_appleBox->GetTransform();
  engine::Vec3 p = box.LocalPosition();
  if (p.y < kBoxFull) p.y += 0.02f;
  if (p.y > kBoxFull) p.y = kBoxFull;
  box.SetLocalPosition(p);
}

engine::Routine C_Tree::IEWork() {
  f_StartWork();
  co_await engine::WaitSeconds{2.0f};
  C_SaundController* saund = C_SaundController::mc_this;
  for (std::size_t i = 0; i < mt_apple.size(); ++i) {
    engine::Transform* apple = f_At(mt_apple, i);
    // A half-grown apple is picked too. One already at 0 costs no sound or pause, but its place
    // still raises the heap.
    if (apple != nullptr && apple->LocalScale().x > 0) {
      apple->SetLocalScale({0, 0, 1});
      if (saund != nullptr) saund->f_PlayOtherSaund(16);
      co_await engine::WaitSeconds{1.3f};
    }
    f_RaiseBox();
  }
  co_await engine::WaitSeconds{1.0f};
  f_DoneWork();
}

}  // namespace game
