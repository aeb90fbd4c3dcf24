#pragma once
// Level 2, the garden: five jobs (berry bush, apple tree, flowerbed, vegetable bed, fence) and
// butterflies. The child drags one of the three children onto a job; the job takes the child,
// sends a star and works by itself, then sends the child back and resets, so it can be done
// again. The one hint of a visit drags from a random child to a random job. The full bar (ten
// jobs started) brings up `next`.

#include <vector>

#include "game/core/c_level.h"

namespace engine {
class GameObject;
}

namespace game {

class C_Butterfly;
class C_GardenItems;

class C_MG_Garden : public C_Level {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_StartGame() override;
  engine::Routine IEActiv() override;
  engine::Routine IEDiactiv() override;
  void f_Diactiv() override;
  [[nodiscard]] std::optional<S_AutoplayMove> f_AutoplayMove() override;

  [[nodiscard]] const std::vector<C_GardenItems*>& Items() const { return c_gardenItems; }
  [[nodiscard]] const std::vector<C_Butterfly*>& Butterflies() const { return c_butterflie; }
  // Spots of bare lawn, where the autoplay now and then lets a child go by mistake.
  [[nodiscard]] const std::vector<engine::GameObject*>& Lawn() const { return mt_lawn; }

 private:
  void f_InitItems();
  [[nodiscard]] std::optional<S_AutoplayMove> f_WrongMove(C_Touch* _child);

  std::vector<C_Butterfly*> c_butterflie;
  std::vector<C_GardenItems*> c_gardenItems;
  std::vector<engine::GameObject*> mt_lawn;
};

}  // namespace game
