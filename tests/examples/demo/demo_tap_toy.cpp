#include "tests/examples/demo/demo_tap_toy.h"

#include "engine/anim/curve_reader.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/resources/field_reader.h"

namespace app {
namespace {
// Up past the target and back, settling: the pop every toy in the game shares.
engine::AnimationCurve DefaultPop() {
  engine::AnimationCurve c;
  c.AddKey({0.0f, 1.0f, 0.0f, 0.0f});
  c.AddKey({0.3f, 1.28f, 0.0f, 0.0f});
  c.AddKey({0.6f, 0.94f, 0.0f, 0.0f});
  c.AddKey({1.0f, 1.0f, 0.0f, 0.0f});
  return c;
}
}  // namespace

void DemoTapToy::Load(const engine::FieldReader& fields) {
  m_pop = engine::ReadCurve(fields, "pop", DefaultPop());
  m_popSeconds = std::max(0.05f, fields.Float("popSeconds", m_popSeconds));
  fields.Object("sparkles", m_sparkles);
}

void DemoTapToy::Awake() {
  m_sound = Object().GetComponent<engine::AudioSource>();
  m_restScale = GetTransform().LocalScale();
}

void DemoTapToy::OnPointerDown() {
  ++m_taps;
  if (m_sound != nullptr) {
    m_sound->Stop();
    m_sound->Play();
  }
  if (m_sparkles != nullptr) {
    // The burst restarts from the top each time its object is shown again.
    m_sparkles->SetActive(false);
    m_sparkles->SetActive(true);
  }
  StopRoutine("IEPop");
  StartRoutine(IEPop(), "IEPop");
}

engine::Routine DemoTapToy::IEPop() {
  float step = 0.0f;
  while (step < 1.0f) {
    const float k = m_pop.Evaluate(step);
    GetTransform().SetLocalScale({m_restScale.x * k, m_restScale.y * k, m_restScale.z});
    co_await engine::NextFrame{};
    step += engine::Time::DeltaTime() / m_popSeconds;
  }
  GetTransform().SetLocalScale(m_restScale);
}

}  // namespace app
