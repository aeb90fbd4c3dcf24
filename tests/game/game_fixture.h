#pragma once
// The game scene headless (world, input and camera without a window) with fixed 20 ms frames, the
// game scene loaded behind the seam double, and a finger that taps world points through the
// engine's input like a child would. As in the program, a press also reaches the object under it
// through the engine's press-on-collider notification.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_components.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/particles/particle_components.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/pointer_press_system.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "game/core/c_button.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_touch.h"
#include "game/core/c_ui.h"
#include "game/top/game_components.h"
#include "tests/game/seam_double.h"
#include "tests/support/temp_dir.h"

namespace kg_test {

class GameFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override {
    engine::Resources::SetRoot(KG_RESOURCE_DIR);
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAudioComponents();
    engine::RegisterAnimComponents();
    engine::RegisterParticleComponents();
    game::RegisterGameComponents();
    engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view text) {
      if (text == "Reclama") ++reclama;
    });
    engine::Random::Seed(7);
    engine::Preferences::SetDataDirectory(data.Path());
    engine::Preferences::DeleteAll();
    engine::Camera::SetOutputSize(640, 360);
    input = std::make_unique<engine::Input>();
    input->SetScreenSize(640, 360);
    world = std::make_unique<engine::World>();
    presses = std::make_unique<engine::PointerPressSystem>(*input);
    presses->SetScreenToWorld([](engine::Vec2 _screen) {
      const engine::Camera* camera = engine::Camera::Main();
      return camera != nullptr ? camera->ScreenToWorld(engine::Vec3(_screen))
                               : engine::Vec3(_screen);
    });
    presses->Install(*world);
  }
  void TearDown() override {
    game::C_GameMananger::ms_firstLevel = -1;
    presses.reset();
    world.reset();
    input.reset();
    engine::Log::SetSink(nullptr);
  }

  // Loads the game scene; its manager asks the seam on its first frame.
  void StartGame() {
    ASSERT_TRUE(engine::SceneLoader::LoadScene(1));
    Frames(1);
  }
  // Loads the game scene opened at one level, as the program's --level does.
  void StartGameAt(int _level) {
    game::C_GameMananger::ms_firstLevel = _level;
    StartGame();
  }
  void Frames(int _n) {
    for (int i = 0; i < _n; ++i) Frame();
  }
  // Steps until _done holds, at most _seconds; returns whether it did.
  template <class F>
  bool Until(F _done, float _seconds) {
    for (int i = 0; i < static_cast<int>(_seconds / kDt); ++i) {
      if (_done()) return true;
      Frame();
    }
    return _done();
  }
  void Frame() {
    input->BeginFrame();
    world->Step(kDt);
    input->EndFrame();
  }
  [[nodiscard]] static engine::Vec2 ScreenOf(engine::Vec3 _world) {
    return engine::Camera::Main()->WorldToScreen(_world).XY();
  }
  [[nodiscard]] static engine::Vec3 CenterOf(game::C_Touch& _item) {
    const engine::BoxCollider* box = _item.Collider();
    return _item.GetTransform().TransformPoint(box != nullptr ? box->Center() : engine::Vec3{});
  }
  void Down(engine::Vec2 _px, int _finger = 0) { engine::Input::Current().FeedDown(_finger, _px); }
  void Up(engine::Vec2 _px, int _finger = 0) { engine::Input::Current().FeedUp(_finger, _px); }
  // A tap as a finger makes it: down, two frames held, up.
  void Tap(game::C_Touch& _item) {
    const engine::Vec2 px = ScreenOf(CenterOf(_item));
    Down(px);
    Frames(2);
    Up(px);
    Frames(1);
  }
  // A drag as a finger makes it: down on the item, ten steps to the world point, up there.
  void Drag(game::C_Touch& _item, engine::Vec3 _to) {
    const engine::Vec2 from = ScreenOf(CenterOf(_item));
    const engine::Vec2 to = ScreenOf(_to);
    Down(from);
    Frames(1);
    for (int step = 1; step <= 10; ++step) {
      engine::Input::Current().FeedMove(0, from + (to - from) * (static_cast<float>(step) / 10.0f));
      Frames(1);
    }
    Up(to);
    Frames(1);
  }
  [[nodiscard]] static game::C_GameMananger& Manager() { return *game::C_GameMananger::mc_this; }
  [[nodiscard]] static game::C_UI& Ui() { return *game::C_UI::mc_this; }

  TempDir data;
  SeamDouble seam;
  std::unique_ptr<engine::Input> input;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::PointerPressSystem> presses;
  int reclama = 0;
};

}  // namespace kg_test
