#pragma once
// The countdown before the race: three pictures (3, 2, 1) in turn, each growing from nothing to
// full size and shrinking away again within a second, under the counting loop; then the start
// signal, and the countdown hides. Its scale never leaves 0..1, so a picture is never drawn
// mirrored on the frame where it vanishes.

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class C_TimerSwimmingPool : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;

  // Scale (0, 0, 1) and hidden.
  void f_Init();
  // Runs the three pictures; the caller shows the countdown first. Ends hidden.
  engine::Routine IEActiv();

  [[nodiscard]] float Scale() const;

 private:
  void f_Scale(float _scale);

  engine::SpriteRenderer* ms_spriteRenderer = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> ms_sprite;
  engine::GameObject* mt_trans = nullptr;
};

}  // namespace game
