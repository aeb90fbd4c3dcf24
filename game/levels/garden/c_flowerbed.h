#pragma once
// The flowerbed: the child waters it and its five flowers grow to full size over ten seconds
// (the water sound loops meanwhile); afterwards the flowers wither over ten seconds and come
// back as new flowers at the next watering. The foliage breathes for the whole visit. The
// flowers' scale stays within 0..1: a withered flower is 0, never mirrored below it.

#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "game/levels/garden/c_garden_items.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_Flowerbed : public C_GardenItems {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init() override;
  void f_ClearPlayers() override;
  engine::Routine IEWork() override;
  engine::Routine IEWait() override;
  void f_ChangeFlower();

  // Flower 0's size, which all five share; 0 without flowers.
  [[nodiscard]] float FlowerScale() const;
  [[nodiscard]] engine::GameObject* Particle() const { return mt_particle; }

 private:
  engine::Routine IEScaleGreen();
  void f_SetFlowers(float _scale);

  std::vector<engine::SpriteRenderer*> ms_flowerSR;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_flowerSprite;
  engine::GameObject* mt_particle = nullptr;
  std::vector<engine::GameObject*> mt_usedParent;
  std::vector<engine::GameObject*> mt_flower;
  engine::AnimationCurve ac_scale;
  engine::GameObject* mt_green = nullptr;
};

}  // namespace game
