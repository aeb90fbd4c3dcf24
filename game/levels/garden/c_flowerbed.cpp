/*
 * Keeps the bed's progress in the flowers' scale, which IEWork raises and IEWait lowers by 0.1 a
 * second, each from the value it finds. A watering broken off at 0.6 therefore withers in 6 s, and
 * one begun at 0.3 needs 7 s to full size. IEScaleGreen runs beside both and touches only
 * mt_green. The water sound is started by IEWork and ended by f_ClearPlayers.
 */
#include "game/levels/garden/c_flowerbed.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"
#include "game/players/c_player.h"

namespace game {

namespace {
constexpr int kWaterLoop = 11;
constexpr std::size_t kFlowers = 5;
}  // namespace

void C_Flowerbed::Load(const engine::FieldReader& fields) {
  C_GardenItems::Load(fields);
  fields.Components("ms_flowerSR", ms_flowerSR);
  for (const std::string& path : fields.Strings("ms_flowerSprite"))
    ms_flowerSprite.push_back(engine::Sprites::Load(path));
  fields.Object("mt_particle", mt_particle);
  fields.Objects("mt_usedParent", mt_usedParent);
  fields.Objects("mt_flower", mt_flower);
  ac_scale = engine::ReadCurve(fields, "ac_scale", ac_scale);
  fields.Object("mt_green", mt_green);
}

float C_Flowerbed::FlowerScale() const {
  const engine::Transform* flower = f_At(mt_flower, 0);
  return flower != nullptr ? flower->LocalScale().x : 0.0f;
}

void C_Flowerbed::f_SetFlowers(float _scale) {
  // f_At gives null past the end of a shorter list, so fewer than five flowers are fine; entries
  // beyond the fifth are not scaled.
  for (std::size_t i = 0; i < kFlowers; ++i) {
    if (engine::Transform* flower = f_At(mt_flower, i)) flower->SetLocalScale({_scale, _scale, 1});
  }
}

void C_Flowerbed::f_ChangeFlower() {
  // An empty list would leave no valid index to draw. Each renderer draws for itself, so the same
  // flower can appear twice.
  if (ms_flowerSprite.empty()) return;
  for (engine::SpriteRenderer* renderer : ms_flowerSR) {
    const int at = engine::Random::Range(0, static_cast<int>(ms_flowerSprite.size()));
    if (renderer != nullptr) renderer->SetSprite(ms_flowerSprite[static_cast<std::size_t>(at)]);
  }
}

void C_Flowerbed::f_Init() {
  f_SetFlowers(1);
  f_ChangeFlower();
  C_GardenItems::f_Init();
  // Started after the base f_Init, whose StopAllRoutines would otherwise end it at once.
  StartRoutine(IEScaleGreen(), "IEScaleGreen");
}

// The base class calls this when a job finishes, is broken off or passes to another child.
// Stopping the sound here covers the cases where IEWork is stopped midway and never reaches its
// end.
void C_Flowerbed::f_ClearPlayers() {
  C_GardenItems::f_ClearPlayers();
  if (C_SaundController::mc_this != nullptr)
    C_SaundController::mc_this->f_PlayOtherSaundLoop(kWaterLoop, false);
}

engine::Routine C_Flowerbed::IEWait() {
  f_SetColliderSize({0.9f, 0.45f, 0.1f});
  float s = FlowerScale();
  while (s > 0) {
    // Clamped: a last step below 0 would draw the flowers mirrored and start the next watering
    // below nothing.
    s = std::max(0.0f, s - 0.1f * engine::Time::DeltaTime());
    f_SetFlowers(s);
    co_await engine::NextFrame{};
  }
  // Swapped at scale 0, where the change cannot be seen. A watering that starts earlier stops this
  // routine and keeps the old flowers.
  f_ChangeFlower();
}

engine::Routine C_Flowerbed::IEWork() {
  f_StartWork();
  if (mt_particle != nullptr && c_usedPlayer != nullptr) {
    const auto id = static_cast<std::size_t>(c_usedPlayer->m_usedPlayer);
    // A negative m_usedPlayer has become a huge unsigned value, so this one bound rejects it too;
    // the particles then stay where they were.
    if (id < mt_usedParent.size() && mt_usedParent[id] != nullptr) {
      mt_particle->GetTransform().SetParent(&mt_usedParent[id]->GetTransform(), false);
      mt_particle->GetTransform().SetLocalPosition({0, 0, 0});
    }
  }
  f_SetColliderSize({0.9f, 0.8f, 0.1f});
  if (C_SaundController::mc_this != nullptr)
    C_SaundController::mc_this->f_PlayOtherSaundLoop(kWaterLoop, true);
  // Flowers already at 1 skip the loop, leaving just the 2 s pause.
  float s = std::max(0.0f, FlowerScale());
  while (s < 1) {
    s = std::min(1.0f, s + 0.1f * engine::Time::DeltaTime());
    f_SetFlowers(s);
    co_await engine::NextFrame{};
  }
  co_await engine::WaitSeconds{2.0f};
  f_DoneWork();
}

engine::Routine C_Flowerbed::IEScaleGreen() {
  for (;;) {
    // Both ends are 1, so one breath joins the next without a jump; only the middle, 0.95 to 1.05,
    // is random. At 0.3 per second a breath takes about 3.3 s.
    f_SetKeys(ac_scale,
              {{0, 1, 0, 0}, {0.5f, engine::Random::Range(0.95f, 1.05f), 0, 0}, {1, 1, 0, 0}});
    float t = 0;
    while (t < 1) {
      t += 0.3f * engine::Time::DeltaTime();
      const float s = ac_scale.Evaluate(t);
      if (mt_green != nullptr) mt_green->GetTransform().SetLocalScale({s, s, 1});
      co_await engine::NextFrame{};
    }
  }
}

}  // namespace game
