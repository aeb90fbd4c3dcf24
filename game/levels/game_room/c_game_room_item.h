#pragma once
// One toy of the game room. A tap (while the click gate is open) switches its collider off,
// sends a star, resets the other toys, poses the children and starts the toy's show, by id:
// 0 jump rope, 1 robot, 2 airplane, 3 bubbles, 4 drawing, 5 car. The show ends with the children
// cheering and the room reset. IEWait is the hint wiggle.

#include "game/core/c_touch.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class C_ItemsGR;

class C_GameRoomItem : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init();
  void f_Down(engine::Vec2 _pos) override;
  engine::Routine IEWait();

  int m_idItems = 0;

 private:
  void f_Work();
  engine::Routine IEWaitWork(float _wait);
  void f_Trigger(const char* _name);

  C_ItemsGR* c_items = nullptr;
  engine::GameObject* mg_items = nullptr;
  engine::Animator* ma_anim = nullptr;
};

}  // namespace game
