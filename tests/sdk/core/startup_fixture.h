// The whole program's start in process: the real preloader scene, the SDK centre's and the
// views' templates from the resource folder, a stand-in game scene whose manager starts the way the
// game does (IsVemu, then the fade-in, then the banner), the desktop plug-in, and a data folder of
// its own. The plug-in is the desktop one the test entry registers. The SDK runs offline unless a
// test points the endpoints at the reference server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/input/input_capture.h"
#include "engine/physics/physics_components.h"
#include "engine/prefs/preferences.h"
#include "engine/render/render_components.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "engine/runtime/config.h"
#include "engine/text/text_components.h"
#include "sdk/base/umtd.h"
#include "sdk/base/vemu_settings.h"
#include "sdk/core/notification.h"
#include "sdk/core/sdk_components.h"
#include "sdk/core/vemu_center.h"
#include "sdk/core/vemu_preloader.h"
#include "sdk/seam/i_fader.h"
#include "sdk/seam/i_rodo_zor.h"
#include "sdk/seam/i_vemu_preloader.h"
#include "tests/support/temp_dir.h"
#include "tools/refserver/ref_server.h"

namespace kg_test {

// What the stand-in game saw, in order.
inline std::vector<std::string>& GameLog() {
  static std::vector<std::string> log;
  return log;
}

// Starts as the game manager does: asks for the SDK, fades in when it answers, shows the banner
// when the fade has ended.
class TestGameStart final : public engine::Component {
 public:
  void Start() override {
    GameLog().push_back("game start");
    Vemu::IVemuPreloader::IsVemu([] {
      GameLog().push_back("sdk ready");
      // As the game does, it goes on without the SDK's parts that are missing.
      Vemu::IFader* fader = Vemu::IFader::_this();
      if (fader == nullptr) {
        GameLog().push_back("no fader");
        return;
      }
      fader->StartingFrom50([] {
        GameLog().push_back("faded in");
        if (Vemu::IRodoZor* ads = Vemu::IRodoZor::_this()) ads->BannerShow();
      });
    });
  }
};

struct StartupFixture : ::testing::Test {
  TempDir dataDir;
  TempDir resources;
  std::unique_ptr<engine::World> world;
  refserver::RefServer server;

  void SetUp() override {
    GameLog().clear();
    engine::Preferences::SetDataDirectory(dataDir.Path());
    engine::Preferences::DeleteAll();
    MakeResources();
    engine::Resources::SetRoot(resources.Path());
    // Frames here run faster than the wall clock: the plug-in gets ample frame time to answer.
    engine::Config::Set({{"m_clientIdTimeoutSeconds", 60}});
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterTextComponents();
    Vemu::RegisterSdkComponents();
    engine::ComponentRegistry::Instance().Register<TestGameStart>("TestGameStart");
    world = std::make_unique<engine::World>();
  }
  void TearDown() override {
    Vemu::VemuCenter::Shutdown();
    world.reset();
    Vemu::VemuPreloader::Uninstall();
    engine::InputCapture::Reset();
    engine::Config::Set(nlohmann::json::object());
    (void)Vemu::Notification::Flush();
    (void)engine::Preferences::Flush();
    engine::Resources::SetRoot(KG_RESOURCE_DIR);
    server.Stop();
  }

  // Every endpoint on the reference server, and the app's identity there, as a --config file
  // would give them.
  void UseServer() {
    ASSERT_TRUE(server.Start());
    const std::string base = server.BaseUrl();
    Configure({{"_URL_QURATOR", base},
               {"_URL_QURATOR_RESERVE", base},
               {"_URL_SESSION", base},
               {"_URL_EVENT", base},
               {"_URL_CRASH_REPORT", base},
               {"_URL_EVENTS", base},
               {"m_rodoZorAccountId", "acc-1"},
               {"m_rodoZorToken", "tok-1"},
               {"m_allowLoopbackHttp", true}});
  }
  [[nodiscard]] std::vector<refserver::RecordedRequest> Requests(const std::string& _path) const {
    std::vector<refserver::RecordedRequest> out;
    for (refserver::RecordedRequest& r : server.Requests()) {
      if (r.path == _path) out.push_back(std::move(r));
    }
    return out;
  }
  [[nodiscard]] static std::string FieldOf(const refserver::RecordedRequest& _request,
                                           std::string_view _name) {
    const refserver::FormField* f = _request.Field(_name);
    return f != nullptr ? f->value : std::string("<none>");
  }
  // Loads scene 0 and runs until the stand-in game has faded in.
  void StartProgram() {
    ASSERT_TRUE(engine::SceneLoader::LoadScene(0));
    ASSERT_TRUE(RunUntil([] { return Has("faded in"); }));
  }

  // The real preloader and template; scene 1 is the stand-in game.
  void MakeResources() const {
    namespace fs = std::filesystem;
    const fs::path real = KG_RESOURCE_DIR;
    for (const fs::directory_entry& e : fs::directory_iterator(real)) {
      const std::string name = e.path().filename().string();
      if (name != "Scenes" && name != "scenes.json") {
        fs::create_symlink(e.path(), resources.Path() / name);
      }
    }
    fs::create_directories(resources.Path() / "Scenes");
    fs::create_symlink(real / "Scenes" / "preloader.json",
                       resources.Path() / "Scenes" / "preloader.json");
    std::ofstream(resources.Path() / "Scenes" / "game.json")
        << R"({"name":"game","objects":[{"name":"C_GameMananger",)"
        << R"("components":[{"type":"TestGameStart"}]}]})";
    std::ofstream(resources.Path() / "scenes.json")
        << R"({"scenes":["Scenes/preloader","Scenes/game"]})";
  }

  // The SDK folder as a real folder of links, without `_file` or with `_file` holding `_text`.
  void ReplaceSdkFile(const std::string& _file, const std::string* _text) const {
    namespace fs = std::filesystem;
    const fs::path vemu = resources.Path() / "Vemu";
    fs::remove_all(vemu);
    fs::create_directories(vemu);
    for (const fs::directory_entry& e :
         fs::directory_iterator(fs::path(KG_RESOURCE_DIR) / "Vemu")) {
      if (e.path().filename() != _file) fs::create_symlink(e.path(), vemu / e.path().filename());
    }
    if (_text != nullptr) std::ofstream(vemu / _file) << *_text;
  }

  // Frames of `_dt` until `_done` holds or `_maxSeconds` of wall time have passed; the plug-in
  // and the network answer on their own threads meanwhile.
  bool RunUntil(const std::function<bool()>& _done, double _maxSeconds = 10.0,
                float _dt = 1.0f / 60.0f) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(_maxSeconds);
    while (!_done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      world->Step(_dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Adds settings to the --config overrides.
  static void Configure(const nlohmann::json& _settings) {
    nlohmann::json overrides = engine::Config::Overrides();
    overrides.update(_settings);
    engine::Config::Set(std::move(overrides));
  }
  [[nodiscard]] int ActiveSceneIndex() const { return world->ActiveScene().Index(); }
  [[nodiscard]] static bool Has(const std::string& _entry) {
    for (const std::string& e : GameLog()) {
      if (e == _entry) return true;
    }
    return false;
  }
};

}  // namespace kg_test
