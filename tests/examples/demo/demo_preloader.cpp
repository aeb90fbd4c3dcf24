/*
 * Start launches a routine that waits m_seconds and then requests m_nextScene from the scene
 * loader; Load reads both values from scene data, passing the current ones as fallbacks.
 */
#include "tests/examples/demo/demo_preloader.h"

#include "engine/resources/field_reader.h"
#include "engine/resources/scene_loader.h"

namespace app {

void DemoPreloader::Load(const engine::FieldReader& fields) {
  m_seconds = fields.Float("seconds", m_seconds);
  m_nextScene = fields.Int("nextScene", m_nextScene);
}

void DemoPreloader::Start() {
  StartRoutine(IEWaitAndLoad(), "IEWaitAndLoad");
}

engine::Routine DemoPreloader::IEWaitAndLoad() {
  co_await engine::WaitSeconds{m_seconds};
  engine::SceneLoader::RequestLoadScene(m_nextScene);
}

}  // namespace app
