/*
 * Repeats a bubble cycle with no end of its own: a silent wait of 0.55 s, then sound and emission,
 * then silence after another 2.45 s. Only stopping the routine, as f_Diactiv does through the
 * base, ends it.
 */
#include "game/levels/game_room/c_bubble_particle.h"

#include "engine/particles/particle_system.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"

namespace game {

void C_BubbleParticle::Load(const engine::FieldReader& fields) {
  C_ItemsGR::Load(fields);
  fields.Components("mp_particle", mp_particle);
}

void C_BubbleParticle::f_Emission(bool _on) {
  for (engine::ParticleSystem* system : mp_particle) {
    if (system != nullptr) system->Emission().enabled = _on;
  }
}

void C_BubbleParticle::f_Activ() {
  f_Emission(false);
  StartRoutine(IEActiv(), "IEActiv");
}

engine::Routine C_BubbleParticle::IEActiv() {
  for (;;) {
    co_await engine::WaitSeconds{0.55f};
    if (C_SaundController::mc_this != nullptr)
      C_SaundController::mc_this->f_PlayOtherSaundLoop(7, true);
    for (engine::ParticleSystem* system : mp_particle) {
      if (system == nullptr) continue;
      system->Emission().enabled = true;
      system->Play();
    }
    co_await engine::WaitSeconds{2.45f};
    // Only the sound pauses here; emission stays enabled into the next cycle.
    f_Silence();
  }
}

void C_BubbleParticle::f_Diactiv() {
  C_ItemsGR::f_Diactiv();
  f_Emission(false);
}

}  // namespace game
