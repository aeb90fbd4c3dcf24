#pragma once
// The toy airplane's show: four legs back and forth across the room, its picture switching through
// the flight frames of its heading (a frame curve over each leg) and its two trails placed for the
// heading. A frame index outside the picture list leaves the picture as it is (one log line).

#include <memory>
#include <vector>

#include "game/levels/game_room/c_items_gr.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_Airplane : public C_ItemsGR {
 public:
  void Load(const engine::FieldReader& fields) override;
  void f_Activ() override;
  engine::Routine IEActiv() override;
  void f_Diactiv() override;
  void f_ChangeTrail(bool _activ);

  // Shows picture _id; an id outside the list does nothing.
  void f_Sprite(int _id);

 protected:
  void f_OnLegFrame(float _t) override;

 private:
  engine::SpriteRenderer* ms_spriteRen = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;
  engine::AnimationCurve ac_spriteAnim = engine::AnimationCurve::Linear(0, 0, 1, 1.99f);
  std::vector<engine::GameObject*> mg_trail;
  int m_idAir = 1;
};

}  // namespace game
