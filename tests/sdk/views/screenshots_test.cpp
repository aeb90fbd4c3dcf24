// Pictures of the SDK's screens over a stand-in game, in both orientations and in a few
// languages, written as PNG files into the build folder (screenshots/sdk_views/) for a person to
// look at. Each picture is checked only for having been drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/platform/sdl/sdl_image_writer.h"
#include "engine/platform/sdl/sdl_render_device.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "sdk/views/i_view_app_quit_try.h"
#include "sdk/views/i_view_languages.h"
#include "sdk/views/i_view_legal.h"
#include "sdk/views/i_view_parent_control.h"
#include "sdk/views/i_view_rate_app.h"
#include "sdk/views/i_view_settings.h"
#include "sdk/views/parent_control_button.h"
#include "sdk/views/view_parent_control.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

// English, Russian, Arabic, Japanese: Latin, long Cyrillic words, right to left, no spaces.
constexpr int kLanguages[] = {10, 30, 1, 22};

struct ScreenshotTest : ViewsFixture {
  std::unique_ptr<engine::sdl::SdlRenderDevice> device;
  std::unique_ptr<engine::RenderSystem> renderer;
  std::filesystem::path folder = std::filesystem::path(KG_BINARY_DIR) / "screenshots" / "sdk_views";

  void SetUp() override {
    ViewsFixture::SetUp();
    std::filesystem::create_directories(folder);
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::FromHex("#8FD3FF"));
    camera.GetComponent<engine::Camera>()->SetCullingMask(1u);
    const struct {
      const char* sprite;
      engine::Vec3 position;
    } props[] = {{"Demo/hills", {0, -1.0f, 1}},
                 {"Demo/sun", {1.6f, 0.9f, 0.5f}},
                 {"Demo/cloud", {-1.4f, 0.8f, 0.5f}},
                 {"Demo/ball", {-0.5f, -0.8f, 0}}};
    for (const auto& prop : props) {
      engine::GameObject& o = world.CreateObject(prop.sprite);
      o.GetTransform().SetPosition(prop.position);
      o.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprites::Load(prop.sprite));
    }
  }
  void TearDown() override {
    // The pictures of texts live on the device: everything goes before it.
    for (engine::Scene* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
      for (engine::GameObject* root : scene->Roots()) world.Destroy(*root);
    }
    world.EndFrame();
    ViewsFixture::TearDown();
  }
  void Size(int _width, int _height) {
    device = engine::sdl::SdlRenderDevice::CreateOffscreen(_width, _height);
    ASSERT_NE(device, nullptr);
    renderer = std::make_unique<engine::RenderSystem>(*device);
    Resize(_width, _height);
    Frames(2);
  }
  void Shot(const std::string& _name) {
    renderer->Render(world);
    const engine::Image image = device->ReadPixels();
    EXPECT_TRUE(engine::sdl::SavePng(image, folder / (_name + ".png"))) << _name;
  }
  void Language(int _id) {
    Vemu::ILocales::_this()->SetLanguageActive(_id);
    views->SetLanguage();
  }
};

// One device per test: text pictures stay on the device they were made for.
void Dialogs(ScreenshotTest& _t, const std::string& _o) {
  for (const int language : kLanguages) {
    _t.Language(language);
    const std::string l = "_" + std::to_string(language);
    Vemu::IViewParentControl::_this()->Show([](Vemu::EButtonResponse) {});
    _t.Seconds(1.0f);
    _t.Shot("parent_control" + _o + l);
    _t.Tap(_t.Find("ViewsFullScreens/ParentControl/Panel/Scale/Close"));
    _t.Seconds(1.0f);

    Vemu::IViewAppQuitTry::_this()->Show([](Vemu::EButtonResponse) {});
    _t.Frames(2);
    _t.Shot("quit" + _o + l);
    _t.Tap(_t.Find("ViewsFullScreens/AppQuitTry/Panel/Later"));
    _t.Seconds(0.4f);

    Vemu::IViewRateApp::_this()->Show([](Vemu::EButtonResponse) {});
    _t.Frames(2);
    _t.Shot("rate" + _o + l);
    _t.Tap(_t.Find("ViewsFullScreens/RateApp/Bg/Cancel"));
    _t.Seconds(0.4f);
  }
}

// Opens the settings and answers the gate.
void OpenSettings(ScreenshotTest& _t) {
  Vemu::IViewSettings::_this()->Show([](bool) {}, [] {});
  _t.Seconds(1.0f);
  auto* gate = dynamic_cast<Vemu::ViewParentControl*>(Vemu::IViewParentControl::_this());
  for (auto* button : gate->buttons()) {
    if (button->number() == gate->rndAnswer()) _t.Tap(button->Object());
  }
  _t.Seconds(5.0f);
}

void Settings(ScreenshotTest& _t, const std::string& _o) {
  for (const int language : kLanguages) {
    _t.Language(language);
    const std::string l = "_" + std::to_string(language);
    OpenSettings(_t);
    _t.Shot("settings_main" + _o + l);
    _t.Tap(_t.Find("ViewsFullScreens/Settings/Top/Left/TabLegal"));
    _t.Seconds(0.4f);
    _t.Shot("settings_legal" + _o + l);
    _t.Tap(_t.Find("ViewsFullScreens/Settings/Top/Left/TabSupport"));
    _t.Seconds(0.4f);
    _t.Shot("settings_support" + _o + l);
    _t.Tap(_t.Find("ViewsFullScreens/Settings/Top/Right/Play"));
    _t.Seconds(2.0f);
  }
  for (const int language : kLanguages) {
    _t.Language(language);
    const std::string l = "_" + std::to_string(language);
    Vemu::IViewLanguages::_this()->Show([] {}, [] {});
    _t.Seconds(2.0f);
    _t.Shot("languages" + _o + l);
    _t.Tap(_t.Find("ViewsFullScreens/Languages/Close"));
    _t.Seconds(2.0f);
    Vemu::IViewLegal::_this()->Show(
        Vemu::EButton::_PRIVACY_POLICY, [] {}, [] {});
    _t.Seconds(2.0f);
    _t.Shot("legal_privacy" + _o + l);
    _t.Tap(_t.Find("ViewsFullScreens/Legal/Close"));
    _t.Seconds(2.0f);
  }
}

TEST_F(ScreenshotTest, ScreensLandscape) {
  Size(1280, 720);
  Settings(*this, "_landscape");
}

TEST_F(ScreenshotTest, ScreensPortrait) {
  Size(720, 1280);
  Settings(*this, "_portrait");
}

TEST_F(ScreenshotTest, DialogsLandscape) {
  Size(1280, 720);
  Dialogs(*this, "_landscape");
}

TEST_F(ScreenshotTest, DialogsPortrait) {
  Size(720, 1280);
  Dialogs(*this, "_portrait");
}

}  // namespace
}  // namespace kg_test
