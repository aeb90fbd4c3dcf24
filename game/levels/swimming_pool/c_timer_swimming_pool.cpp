/*
 * Plays the start countdown by swelling and shrinking one picture after another, with a loop sound
 * beneath. The level switches the object on and waits for IEActiv; the routine switches it off
 * again when it is through. f_Init stops a running countdown and hides the picture for the next
 * race.
 */
#include "game/levels/swimming_pool/c_timer_swimming_pool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"

namespace game {
namespace {
constexpr int kLoopCount = 9;  // "Saund/SwimmingPool/CountSwim"
constexpr int kStart = 12;     // "Saund/SwimmingPool/Start"
}  // namespace

void C_TimerSwimmingPool::Load(const engine::FieldReader& fields) {
  fields.Component("ms_spriteRenderer", ms_spriteRenderer);
  for (const std::string& path : fields.Strings("ms_sprite"))
    ms_sprite.push_back(engine::Sprites::Load(path));
  fields.Object("mt_trans", mt_trans);
}

float C_TimerSwimmingPool::Scale() const {
  return mt_trans != nullptr ? mt_trans->GetTransform().LocalScale().x : 0.0f;
}

void C_TimerSwimmingPool::f_Scale(float _scale) {
  if (mt_trans != nullptr) mt_trans->GetTransform().SetLocalScale({_scale, _scale, 1});
}

void C_TimerSwimmingPool::f_Init() {
  // A countdown cut short here doesn't reach the line that ends its loop sound; the level's
  // f_SilenceLoops does that.
  StopAllRoutines();
  f_Scale(0);
  Object().SetActive(false);
}

engine::Routine C_TimerSwimmingPool::IEActiv() {
  C_SaundController* saund = C_SaundController::mc_this;
  if (saund != nullptr) saund->f_PlayOtherSaundLoop(kLoopCount, true);
  // Scale changes by 2 per second, so each picture takes half a second up and half a second down;
  // three pictures make about 3 s.
  for (const auto& sprite : ms_sprite) {
    // An empty entry still takes its turn, with the previous picture left on show.
    if (ms_spriteRenderer != nullptr && sprite) ms_spriteRenderer->SetSprite(sprite);
    float scale = 0;
    f_Scale(scale);
    while (scale < 1) {
      scale = std::min(1.0f, scale + 2 * engine::Time::DeltaTime());
      f_Scale(scale);
      co_await engine::NextFrame{};
    }
    while (scale > 0) {
      scale = std::max(0.0f, scale - 2 * engine::Time::DeltaTime());
      f_Scale(scale);
      co_await engine::NextFrame{};
    }
  }
  if (saund != nullptr) {
    saund->f_PlayOtherSaundLoop(kLoopCount, false);
    saund->f_PlayOtherSaund(kStart);
  }
  Object().SetActive(false);
}

}  // namespace game
