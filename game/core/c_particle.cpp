/*
 * Keeps ready-made bursts and uses each object's active flag as the sign that it is taken. f_Init
 * hides them all, and f_ActivParticle takes the first hidden one in list order.
 */
#include "game/core/c_particle.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_saund_controller.h"

namespace game {

void C_Particle::Load(const engine::FieldReader& fields) {
  fields.Components("mp_particle", mp_particle);
}

C_Particle::~C_Particle() {
  if (mc_this == this) mc_this = nullptr;
}

void C_Particle::f_Init() {
  if (mc_this == nullptr) mc_this = this;
  f_ResetParticle();
}

void C_Particle::f_ResetParticle() {
  for (engine::ParticleSystem* burst : mp_particle) {
    if (burst == nullptr) continue;
    burst->GetTransform().SetLocalPosition({0, -2, 0});
    burst->Object().SetActive(false);
  }
}

void C_Particle::f_ActivParticle(engine::Vec2 _pos) {
  for (engine::ParticleSystem* burst : mp_particle) {
    if (burst == nullptr || burst->Object().IsActiveSelf()) continue;
    engine::Transform& t = burst->GetTransform();
    // Only x and y follow the request; the burst keeps its own z.
    t.SetPosition({_pos.x, _pos.y, t.Position().z});
    burst->Object().SetActive(true);
    burst->Play();
    // The one-shot source plays one clip at a time, so a burst that starts during another sound
    // stays silent.
    if (C_SaundController::mc_this != nullptr) C_SaundController::mc_this->f_PlayOtherSaund(4);
    return;
  }
}

}  // namespace game
