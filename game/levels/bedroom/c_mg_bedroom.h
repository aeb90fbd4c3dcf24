#pragma once
// Level 4, the bedroom: nap time, with no progress bar. Three stands grow with each child's
// pajamas; each pajamas is dragged onto its owner. Then the stands shrink and three blankets slide
// in, each dragged onto its owner. With the third blanket the lamp (a box collider on this object,
// pressed through the engine's own press notification) can be switched off: the room dims, the
// children sleep 16 s and dream (taps on a dream make the sleeper smile). Then the alarm rings,
// the light comes back, the blankets slide away, the children wake, `next` is offered and 5 s later
// the level changes by itself. The player controller counts the deliveries (m_count) and calls
// f_ActivBlanket, f_ActivLight and f_DoneSleep.

#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/core/c_level.h"

namespace engine {
class BoxCollider;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_AlarmClock;
class C_Blanket;
class C_Dreams;
class C_Pajamas;

class C_MG_Bedroom : public C_Level {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_StartGame() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
  void f_Diactiv() override;

  void f_ActivBlanket() override;
  void f_ActivLight() override;
  // The lamp's press: switches the light off when taps are allowed and the lamp is active.
  void OnPointerDown() override;
  void f_Sleep();
  void f_DoneSleep() override;
  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayMove() override;

  [[nodiscard]] const std::vector<C_Pajamas*>& Pajamas() const { return c_pajamas; }
  [[nodiscard]] const std::vector<C_Blanket*>& Blankets() const { return c_blanket; }
  [[nodiscard]] const std::vector<C_Dreams*>& Dreams() const { return c_dreams; }
  [[nodiscard]] C_AlarmClock* AlarmClock() const { return c_alarmClok; }
  [[nodiscard]] bool IsLightOn() const;
  [[nodiscard]] bool IsLampActiv() const;
  // The lamp collider's centre in the world.
  [[nodiscard]] engine::Vec3 LampPoint() const;
  [[nodiscard]] float VeilAlpha() const;
  [[nodiscard]] float StandScale(int _slot) const;

 private:
  engine::Routine IEActivBlanket();
  engine::Routine IEActivSleep();
  engine::Routine IEDoneSleep();
  // What a child would do next here, before any slip to `back`.
  [[nodiscard]] std::optional<S_AutoplayMove> f_NextMove();
  void f_ScaleTumba(float _t);
  void f_Veil(float _alpha);
  void f_Light(int _id);
  [[nodiscard]] int f_Character(int _slot) const;

  C_AlarmClock* c_alarmClok = nullptr;
  std::vector<engine::SpriteRenderer*> ms_bed;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_bedSprite;
  std::vector<engine::GameObject*> mt_tumba;
  std::vector<engine::AnimationCurve> ac_scaleTumba;
  std::vector<C_Pajamas*> c_pajamas;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_pajamas;
  std::vector<C_Blanket*> c_blanket;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_blanket;
  engine::SpriteRenderer* ms_light = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_lightSprite;
  engine::BoxCollider* mc_collider = nullptr;
  std::vector<C_Dreams*> c_dreams;
  engine::SpriteRenderer* ms_spriteSleep = nullptr;
  engine::RoutineHandle m_doneSleep;
  int m_light = 0;  // the lamp picture shown: 0 on, 1 off
};

}  // namespace game
