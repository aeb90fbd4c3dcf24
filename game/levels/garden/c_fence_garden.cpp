/*
 * Paints and weathers the fence by the same steps: f_ChangeColor makes one curve per channel from
 * the present colour to a target, and f_ApplyColor evaluates them at t and colours the pieces
 * alike. IEWork heads for a random paint with the cans hidden, IEWait for the worn colour with the
 * cans shown. Because a change starts from whatever colour the fence has, one that is cut short
 * hands over smoothly to the next.
 */
#include "game/levels/garden/c_fence_garden.h"

#include <nlohmann/json.hpp>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"
#include "game/core/curve_keys.h"
#include "game/players/c_player.h"

namespace game {

namespace {
// Index of the worn colour in mc_color; the paints take 0 to 2.
constexpr std::size_t kWeathered = 3;

void SetSpriteAt(const std::vector<engine::SpriteRenderer*>& _renderers, int _id,
                 const std::vector<std::shared_ptr<const engine::Sprite>>& _sprites,
                 std::size_t _sprite) {
  // IEWork passes -1 when there is no player, which has to be caught before the cast to an
  // unsigned index. An index out of range leaves the current picture in place.
  if (_id < 0 || _id >= static_cast<int>(_renderers.size()) || _sprite >= _sprites.size()) return;
  engine::SpriteRenderer* renderer = _renderers[static_cast<std::size_t>(_id)];
  if (renderer != nullptr && _sprites[_sprite]) renderer->SetSprite(_sprites[_sprite]);
}
}  // namespace

void C_FenceGarden::Load(const engine::FieldReader& fields) {
  C_GardenItems::Load(fields);
  fields.Components("ms_fenceSR", ms_fenceSR);
  for (const std::string& hex : fields.Strings("mc_color"))
    mc_color.push_back(engine::Color::FromHex(hex));
  // A wrong count is logged but not fatal: f_Color answers white for an index the list lacks.
  if (mc_color.size() != 4) {
    engine::Log::Error("game", "%s: mc_color has %zu colours, not 4", fields.Context().c_str(),
                       mc_color.size());
  }
  // Three curves, red, green and blue; a missing or malformed one eases.
  const nlohmann::json& curves = fields.Raw("ac_colorAnim");
  for (std::size_t c = 0; c < 3; ++c) {
    ac_colorAnim[c] = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    if (curves.is_array() && c < curves.size()) {
      if (auto curve = engine::ParseCurve(curves[c], fields.Context() + ":ac_colorAnim"))
        ac_colorAnim[c] = *curve;
    }
  }
  // An absent field is accepted silently. A wrong shape is logged, yet those of the first three
  // entries that parse are still used.
  if (!curves.is_null() && (!curves.is_array() || curves.size() != 3)) {
    engine::Log::Error("game", "%s: ac_colorAnim needs three curves (red, green, blue)",
                       fields.Context().c_str());
  }
  fields.Components("ms_brush", ms_brush);
  fields.Components("ms_bucket", ms_bucket);
  for (const std::string& path : fields.Strings("ms_brushSprite"))
    ms_brushSprite.push_back(engine::Sprites::Load(path));
  for (const std::string& path : fields.Strings("ms_bucketSprite"))
    ms_bucketSprite.push_back(engine::Sprites::Load(path));
  fields.Object("mg_banki", mg_banki);
}

engine::Color C_FenceGarden::f_Color(std::size_t _id) const {
  return _id < mc_color.size() ? mc_color[_id] : engine::Color{1, 1, 1, 1};
}

engine::Color C_FenceGarden::FenceColor() const {
  const engine::SpriteRenderer* first = ms_fenceSR.empty() ? nullptr : ms_fenceSR[0];
  return first != nullptr ? first->GetColor() : engine::Color{1, 1, 1, 1};
}

void C_FenceGarden::f_SetColor(engine::Color _color) {
  for (engine::SpriteRenderer* renderer : ms_fenceSR) {
    if (renderer != nullptr) renderer->SetColor(_color);
  }
}

// Only red, green and blue are carried over, as f_ApplyColor sets alpha to 1. From white to {1, 0,
// 0}, the red curve stays at 1 while green and blue run from 1 to 0.
void C_FenceGarden::f_ChangeColor(engine::Color _color) {
  const engine::Color now = FenceColor();
  const float from[3] = {now.r, now.g, now.b};
  const float to[3] = {_color.r, _color.g, _color.b};
  for (std::size_t c = 0; c < 3; ++c) {
    SetTwoKeys(ac_colorAnim[c], from[c], to[c]);
  }
}

void C_FenceGarden::f_ApplyColor(float _t) {
  f_SetColor({ac_colorAnim[0].Evaluate(_t), ac_colorAnim[1].Evaluate(_t),
              ac_colorAnim[2].Evaluate(_t), 1});
}

void C_FenceGarden::f_Init() {
  // Has to precede the base f_Init, which starts IEWait: the weathering takes the fence's colour
  // at that moment as its start.
  f_SetColor({1, 1, 1, 1});
  if (mg_banki != nullptr) mg_banki->SetActive(true);
  C_GardenItems::f_Init();
}

engine::Routine C_FenceGarden::IEWait() {
  // Needed here as well as in f_Init, since f_Down and f_DoneWork start the wait directly after
  // IEWork has hidden the cans.
  if (mg_banki != nullptr) mg_banki->SetActive(true);
  f_ChangeColor(f_Color(kWeathered));
  float t = 0;
  while (t < 1) {
    // 0.2 per second brings t to 1 in 1 / 0.2 = 5 s, independent of the frame rate.
    t += 0.2f * engine::Time::DeltaTime();
    f_ApplyColor(t);
    co_await engine::NextFrame{};
  }
}

engine::Routine C_FenceGarden::IEWork() {
  f_StartWork();
  if (mg_banki != nullptr) mg_banki->SetActive(false);
  // One draw from 0 to 2 serves brush, bucket and fence, so the three match; index 3, the worn
  // colour, is not among the paints.
  const int a = engine::Random::Range(0, 3);
  const int id = c_usedPlayer != nullptr ? c_usedPlayer->m_usedPlayer : -1;
  SetSpriteAt(ms_brush, id, ms_brushSprite, static_cast<std::size_t>(a));
  SetSpriteAt(ms_bucket, id, ms_bucketSprite, static_cast<std::size_t>(a));
  f_ChangeColor(f_Color(static_cast<std::size_t>(a)));
  float t = 0;
  float w = 0;
  C_SaundController* saund = C_SaundController::mc_this;
  while (t < 1) {
    t += 0.2f * engine::Time::DeltaTime();
    f_ApplyColor(t);
    // A second clock for the sound: 0.8 per second reaches 1 after 1.25 s. Going back to 0 drops
    // the excess of the last frame, so the gaps come out slightly longer than that.
    w += 0.8f * engine::Time::DeltaTime();
    if (w >= 1) {
      if (saund != nullptr) saund->f_PlayOtherSaund(19);
      w = 0;
    }
    co_await engine::NextFrame{};
  }
  f_DoneWork();
}

}  // namespace game
