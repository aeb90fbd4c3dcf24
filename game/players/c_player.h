#pragma once
// One of the six children: placed by the player controller for each level, moved along two-key
// curves, tapped and dragged (only while the click gate is open), and acting its part in the
// levels (stepping off the bus, walking into the kindergarten, playing with the game room's toys,
// boarding the bus home).
// A child walking back to its place stops when it is pressed again, and a walk never reopens the
// click gate while a change of level is in progress.
//
// In the kitchen a fed child eats (or drinks) for three seconds with its collider off, so nothing
// can be dropped on it meanwhile, then tells the kitchen the meal is over.

#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/vec.h"
#include "game/players/c_player_animation.h"
#include "game/players/s_player_struct.h"

namespace game {

class C_Level;

class C_Player : public C_PlayerAnimation {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init(engine::GameObject* _parent);
  void f_StartGame(const S_PlayerStruct& _struct, int _idStruct, int _idPlayer);
  void f_SetPosition(engine::Vec3 _pos, engine::Vec2 _scale);
  void f_SetPosition(engine::Vec3 _pos);
  void f_SetParent(engine::GameObject* _parent);
  void f_SetParent();
  void f_Backpack(int _id, bool _activ);
  void f_Shadow(bool _activ);
  void f_ChangePosMuve(engine::Vec3 _pos, float _scale);
  engine::Routine IEMuve(float _speed);

  void f_Down(engine::Vec2 _pos) override;
  void f_Drag(engine::Vec2 _pos) override;
  void f_Up(engine::Vec2 _pos) override;

  void f_OffBuss(engine::GameObject* _parent, engine::Vec3 _pos);
  void f_ActivPlayerGoToKindergarden();
  engine::Routine IEMuveToKindergarden();
  void f_WalkBack();
  engine::Routine IEMuvePlaygraund();
  void f_SetGameRoomWork(int _idItems);
  // _kitchen is the running level when the child is fed; its f_ChangeCountEat ends the meal.
  void f_Eat(bool _milk, C_Level* _kitchen);
  engine::Routine IEWaitEat(C_Level* _kitchen);
  engine::Routine IEWaitDrink(C_Level* _kitchen);
  // Music room: the release over an instrument ("Input") puts the child on it, else it walks
  // back; f_OffMusik takes it off again under the finger that tapped the instrument.
  void f_RayMusik();
  void f_OffMusik();

  // Garden. f_RayGarden on release: a job under the child takes it (and the shadow goes), anything
  // else sends it walking back. f_OffGarden: out of a job into the finger that touched the job.
  void f_RayGarden();
  void f_OffGarden();
  // Back at its place (and size) at once, cheering: the end of a job, a ride or a song.
  void f_ReturnPlaygraund();

  // Playground. On release: a ride under the child takes it (f_UsedItems with the child id) and the
  // child's shadow and figure are hidden; anywhere else it walks back. A child pulled off a ride
  // reappears under the finger, 0.1 lower, and the finger drags it on. A ride that is done sends
  // the child home at once, cheering.
  void f_RayPlaygraund();
  void f_OffPlaygraundItems();
  // Bedroom: while its own pajamas are held the child cheers and can be hit by the drop's ray;
  // dressed, it climbs into bed shivering; covered, it cheers under its blanket; woken, it hops
  // out in front of the bed.
  void f_PajamasBedroom(bool _activ);
  void f_PajamasUsed();
  void f_BlanketUsed();
  void f_DoneSleep();

  // Ride home: the child takes its backpack (collider off) and boards the bus.
  void f_UsedBackpacks();
  engine::Routine IEActivFinal();

  // What the child was dropped on: a ray from the child's position raised by 0.1 along +z, at most
  // 40 units; the hit counts only when it carries _tag and the component a level expects there
  // (a job, a ride, an instrument). Anything else answers null, and the level returns the child.
  template <class T>
  [[nodiscard]] T* f_RayFind(std::string_view _tag) const {
    engine::GameObject* hit = f_RayHit(_tag);
    return hit != nullptr ? hit->GetComponent<T>() : nullptr;
  }

  [[nodiscard]] bool IsWalking() const { return m_walking; }
  [[nodiscard]] bool HasShadow() const;

  int m_idPlayer = 0;
  int m_usedPlayer = 0;
  S_PlayerStruct s_usedStruct;

 protected:
  [[nodiscard]] bool f_IsPlaygraund() const override;
  [[nodiscard]] engine::GameObject* f_RayHit(std::string_view _tag) const;

 private:
  engine::GameObject* mg_shadow = nullptr;
  engine::AnimationCurve ac_muveX = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve ac_muveY = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve ac_muveZ = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve ac_scale = engine::AnimationCurve::Linear(0, 0, 1, 1);
  std::vector<engine::GameObject*> mg_backpack;
  // Three voices from _firstVoice.._firstVoice + 2, a second after each, then the meal is over.
  engine::Routine IEMeal(C_Level* _kitchen, int _firstVoice);

  bool m_walking = false;
};

}  // namespace game
