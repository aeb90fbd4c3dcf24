#pragma once
// A small pool of celebration bursts: f_ActivParticle plays the first hidden one at a point with
// its sound; when every burst is playing, a request does nothing (no sound either). A burst hides
// itself when its particles end (its particle system's stop action).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class C_Particle : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  ~C_Particle() override;

  void f_Init();
  void f_ResetParticle();
  void f_ActivParticle(engine::Vec2 _pos);

  static inline C_Particle* mc_this = nullptr;

 private:
  std::vector<engine::ParticleSystem*> mp_particle;
};

}  // namespace game
