#pragma once
// One child's drawing: three parts that take one of three designs and a random colour each time
// the drawing is activated.

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_PaperPlayer : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  void f_Activ();

 private:
  std::vector<engine::SpriteRenderer*> ms_spriteRender;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;
};

}  // namespace game
