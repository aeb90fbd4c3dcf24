#pragma once
// Scene 0 of the demo: shows its sun for a moment, then loads scene 1.

#include "engine/core/component.h"

namespace app {

class DemoPreloader : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Start() override;

 private:
  engine::Routine IEWaitAndLoad();
  float m_seconds = 0.6f;
  int m_nextScene = 1;
};

}  // namespace app
