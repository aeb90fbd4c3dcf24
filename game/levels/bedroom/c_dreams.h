#pragma once
// The dreams over one sleeper (slot m_id): after 0 to 2 s three bubbles grow one after another,
// the big one shows a random picture for 5 s, the bubbles shrink and the next dream begins. The
// dream can be tapped while its bubbles are up: the sleeper smiles, a burst of sparkles goes off
// and a new dream starts at once. f_DoneGame ends the dreams and hides them.

#include <vector>

#include "game/core/c_touch.h"

namespace engine {
class GameObject;
class ParticleSystem;
struct ParticleEmission;
}  // namespace engine

namespace game {

class C_Dreams : public C_Touch {
 public:
  void Load(const engine::FieldReader& fields) override;

  void f_Init();
  void f_ActivDreams();
  void f_DoneGame();
  void f_Down(engine::Vec2 _pos) override;
  void f_ClikDreams();
  engine::Routine IEActiv(int _id);
  engine::Routine IEActivDreams();
  engine::Routine IEDiactivDreams();

  // The picture shown now, or -1.
  [[nodiscard]] int ShownPicture() const;
  [[nodiscard]] engine::ParticleSystem* Sparkle() const { return mp_particle; }

  int m_id = 0;

 private:
  void f_ScaleBubble(int _i, float _s);
  void f_HidePictures();

  engine::ParticleSystem* mp_particle = nullptr;
  engine::ParticleEmission* mp_emmision = nullptr;
  std::vector<engine::GameObject*> mt_transDreams;
  std::vector<engine::GameObject*> mg_dreams;
};

}  // namespace game
