/*
 * Moves the kit one beat at a time: IEActiv reads every curve at the S_Beat step, writes scale,
 * rotation and position to the parts once a frame, and ends by calling f_Activ(true), which starts
 * it again for the next beat. f_Init breaks that chain and restores the rest pose from
 * m_platesPos, which Load fills from a flat list of numbers. A part the scene did not supply is
 * skipped, so the others still move.
 */
#include "game/levels/music_room/c_drum.h"

#include <string>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/resources/field_reader.h"
#include "game/levels/music_room/s_beat.h"

namespace game {
namespace {
void SetScale(engine::GameObject* _part, float _x, float _y) {
  if (_part != nullptr) _part->GetTransform().SetLocalScale({_x, _y, 1});
}
}  // namespace

void C_Drum::Load(const engine::FieldReader& fields) {
  C_MusicInstrument::Load(fields);
  fields.Object("mt_plates_0", mt_plates_0);
  fields.Object("mt_plates_1", mt_plates_1);
  fields.Objects("mt_plates_paltes", mt_plates_paltes);
  const std::vector<float> rest = fields.Floats("m_platesPos");
  // A wrong size is only logged and loading goes on; f_Part and the loop below cope with short
  // lists.
  if (mt_plates_paltes.size() != 3 || rest.size() != 3 * m_platesPos.size()) {
    engine::Log::Error("game", "%s: C_Drum needs 3 mt_plates_paltes and 3 m_platesPos (x, y, z)",
                       fields.Context().c_str());
  }
  // Copies whole triples only: with 7 numbers, i = 2 would need index 8, so two entries are filled
  // and the third stays zero.
  for (std::size_t i = 0; i < m_platesPos.size() && 3 * i + 2 < rest.size(); ++i) {
    m_platesPos[i] = {rest[3 * i], rest[3 * i + 1], rest[3 * i + 2]};
  }
  ac_plateScaleX = engine::ReadCurve(fields, "ac_plateScaleX", ac_plateScaleX);
  ac_plateScaleY = engine::ReadCurve(fields, "ac_plateScaleY", ac_plateScaleY);
  ac_plateRotate = engine::ReadCurve(fields, "ac_plateRotate", ac_plateRotate);
  ac_plateMuveX = engine::ReadCurve(fields, "ac_plateMuveX", ac_plateMuveX);
  ac_plateMuveX_0 = engine::ReadCurve(fields, "ac_plateMuveX_0", ac_plateMuveX_0);
}

engine::GameObject* C_Drum::f_Part(std::size_t _i) const {
  return _i < mt_plates_paltes.size() ? mt_plates_paltes[_i] : nullptr;
}

void C_Drum::f_Init() {
  c_usedPlayer = nullptr;
  // The name must match the one f_Activ gives StartRoutine, or the beat would go on moving the
  // parts after the reset.
  StopRoutine("IEActiv");
  SetScale(mt_plates_0, 1, 1);
  SetScale(mt_plates_1, 1, 1);
  if (engine::GameObject* cymbal = f_Part(0)) {
    cymbal->GetTransform().SetLocalRotation(m_platesPos[0].z);
  }
  for (std::size_t i = 1; i < m_platesPos.size(); ++i) {
    if (engine::GameObject* tom = f_Part(i)) tom->GetTransform().SetLocalPosition(m_platesPos[i]);
  }
}

engine::Routine C_Drum::IEActiv() {
  // The cymbal's swing peaks half-way through the beat, at a new angle every beat.
  if (ac_plateRotate.Length() >= 2) {
    engine::Keyframe peak = ac_plateRotate.Keys()[1];
    peak.time = 0.5f;
    peak.value = engine::Random::Range(-50.0f, -30.0f);
    ac_plateRotate.MoveKey(1, peak);
  }
  for (S_Beat beat; beat.f_Next();) {
    const float step = beat.m_step;
    const float sx = ac_plateScaleX.Evaluate(step);
    const float sy = ac_plateScaleY.Evaluate(step);
    SetScale(mt_plates_0, sx, sy);
    SetScale(mt_plates_1, sx, sy);
    if (engine::GameObject* cymbal = f_Part(0)) {
      cymbal->GetTransform().SetLocalRotation(ac_plateRotate.Evaluate(step));
    }
    if (engine::GameObject* tom = f_Part(1)) {
      // Despite its name, ac_plateMuveX drives the tom's y; x and z keep their rest values.
      tom->GetTransform().SetLocalPosition(
          {m_platesPos[1].x, ac_plateMuveX.Evaluate(step), m_platesPos[1].z});
    }
    if (engine::GameObject* tom = f_Part(2)) {
      tom->GetTransform().SetLocalPosition(
          {m_platesPos[2].x, ac_plateMuveX_0.Evaluate(step), m_platesPos[2].z});
    }
    co_await engine::NextFrame{};
  }
  // Restarting stops this component's routines, this one included, so it stays the last statement.
  f_Activ(true);
}

}  // namespace game
