/*
 * Runs the stage as two independent loops: IEActiv recolours the lamps once a beat, and
 * IEMuveLight opens the spotlight and then sways it. Each loop restarts only itself through
 * StartRoutine, because going through f_Activ would stop all routines and cut the other one short.
 * f_Init ends both and shuts the light, and that shut state is what tells the next IEMuveLight to
 * open it again.
 */
#include "game/levels/music_room/c_scene.h"

#include <algorithm>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "game/core/curve_keys.h"
#include "game/levels/music_room/s_beat.h"

namespace game {

void C_Scene::Load(const engine::FieldReader& fields) {
  C_MusicInstrument::Load(fields);
  fields.Object("mt_lightPlayer", mt_lightPlayer);
  fields.Component("ms_lightPlayerSR", ms_lightPlayerSR);
  fields.Components("ms_spriteRender", ms_spriteRender);
  // Emptied first so that a repeated Load does not append to the old palette; unreadable entries
  // are logged and left out.
  mc_color.clear();
  for (const std::string& hex : fields.Strings("mc_color")) {
    if (const auto colour = engine::Color::Parse(hex)) {
      mc_color.push_back(*colour);
    } else {
      engine::Log::Error("game", "%s: C_Scene mc_color '%s' is no colour", fields.Context().c_str(),
                         hex.c_str());
    }
  }
  fields.Object("mg_guitara", mg_guitara);
  ac_scaleX = engine::ReadCurve(fields, "ac_scaleX", ac_scaleX);
  ac_scaleY = engine::ReadCurve(fields, "ac_scaleY", ac_scaleY);
  ac_muveLight = engine::ReadCurve(fields, "ac_muveLight", ac_muveLight);
}

void C_Scene::f_Init() {
  c_usedPlayer = nullptr;
  StopAllRoutines();
  if (mg_guitara != nullptr) mg_guitara->SetActive(true);
  for (engine::SpriteRenderer* lamp : ms_spriteRender) {
    if (lamp != nullptr) lamp->SetColor({1, 1, 1, 1});
  }
  if (mt_lightPlayer != nullptr) {
    engine::Transform& light = mt_lightPlayer->GetTransform();
    // An x scale of 0 is below the 0.5 that IEMuveLight tests, so the next singer gets the opening
    // again.
    light.SetLocalScale({0, 1, 1});
    const engine::Vec3 p = light.LocalPosition();
    light.SetLocalPosition({0, p.y, p.z});
  }
  if (ms_lightPlayerSR != nullptr) ms_lightPlayerSR->SetColor({1, 1, 1, 0});
}

// Replaces the base version because two routines have to be started together; the track is handled
// the same way.
void C_Scene::f_Activ(bool _activ) {
  if (_activ) {
    StopAllRoutines();
    StartRoutine(IEActiv(), "IEActiv");
    StartRoutine(IEMuveLight(), "IEMuveLight");
  } else {
    f_Init();
  }
  f_PlayTrack(_activ);
}

engine::Routine C_Scene::IEActiv() {
  if (mg_guitara != nullptr) mg_guitara->SetActive(false);
  // With no palette there is nothing to draw from, so the lamps keep their colours.
  if (!mc_color.empty()) {
    for (engine::SpriteRenderer* lamp : ms_spriteRender) {
      if (lamp == nullptr) continue;
      const int pick = engine::Random::Range(0, static_cast<int>(mc_color.size()));
      lamp->SetColor(mc_color[static_cast<std::size_t>(pick)]);
    }
  }
  // The beat serves purely as a timer here; its step is not read.
  for (S_Beat beat; beat.f_Next();) co_await engine::NextFrame{};
  StartRoutine(IEActiv(), "IEActiv");
}

engine::Routine C_Scene::IEMuveLight() {
  if (mt_lightPlayer == nullptr) co_return;
  engine::Transform& light = mt_lightPlayer->GetTransform();
  // True only while the light is still shut. Later rounds find the scale at 1 and go straight to
  // the sway.
  if (light.LocalScale().x < 0.5f) {
    float step = 0;
    while (step < 1) {
      // At 3 per second the opening takes about a third of a second: frames of 1/60 s add 0.05
      // each, so some 20 frames.
      step += 3.0f * engine::Time::DeltaTime();
      // Caps the last frame's overshoot, so the light ends at exactly full width and alpha 1.
      const float open = std::min(step, 1.0f);
      light.SetLocalScale({open, 1, 1});
      if (ms_lightPlayerSR != nullptr) {
        engine::Color c = ms_lightPlayerSR->GetColor();
        c.a = open;
        ms_lightPlayerSR->SetColor(c);
      }
      co_await engine::NextFrame{};
    }
  }
  // Starting from the current x makes each sway continue where the last one ended, without a jump.
  SetTwoKeys(ac_muveLight, light.LocalPosition().x, engine::Random::Range(-0.1f, 0.05f));
  float step = 0;
  while (step < 1) {
    // Half a step per second gives each sway about two seconds.
    step += 0.5f * engine::Time::DeltaTime();
    const engine::Vec3 p = light.LocalPosition();
    light.SetLocalPosition({ac_muveLight.Evaluate(step), p.y, p.z});
    co_await engine::NextFrame{};
  }
  StartRoutine(IEMuveLight(), "IEMuveLight");
}

}  // namespace game
