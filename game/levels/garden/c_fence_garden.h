#pragma once
// The fence: the child paints its three pieces in one of three paint colours over five seconds
// (the paint cans are taken up, the child's brush and bucket carry the chosen paint, a brush
// sound every 1.25 s); afterwards the paint weathers back to a worn colour over five seconds.

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/color.h"
#include "game/levels/garden/c_garden_items.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_FenceGarden : public C_GardenItems {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init() override;
  engine::Routine IEWork() override;
  engine::Routine IEWait() override;
  void f_SetColor(engine::Color _color);
  void f_ChangeColor(engine::Color _color);

  // Fence piece 0's colour, which all three share.
  [[nodiscard]] engine::Color FenceColor() const;
  [[nodiscard]] const std::vector<engine::Color>& Colors() const { return mc_color; }
  [[nodiscard]] engine::GameObject* Cans() const { return mg_banki; }

 private:
  // The fence's colour at step t of the current change.
  void f_ApplyColor(float _t);
  [[nodiscard]] engine::Color f_Color(std::size_t _id) const;

  std::vector<engine::SpriteRenderer*> ms_fenceSR;
  std::vector<engine::Color> mc_color;
  std::array<engine::AnimationCurve, 3> ac_colorAnim;
  std::vector<engine::SpriteRenderer*> ms_brush;
  std::vector<engine::SpriteRenderer*> ms_bucket;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_brushSprite;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_bucketSprite;
  engine::GameObject* mg_banki = nullptr;
};

}  // namespace game
