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
#include "sdk/ads/game_top_list.h"
#include "sdk/ads/i_view_interstitial.h"
#include "sdk/ads/loader_banner.h"
#include "sdk/ads/loader_game_top.h"
#include "sdk/ads/loader_interstitial.h"
#include "sdk/ads/loader_reward.h"
#include "sdk/ads/view_game_list.h"
#include "sdk/ads/view_game_top.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/base/t_queue_ad_unit.h"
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

// No picture can be taken until Size has run, because device and renderer start out empty. The
// renderer is built from *device and declared after it, so it is destroyed first; keep the two
// members in this order.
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
    // The camera sits at z -10, so a larger z lies farther away: the hills at 1 are 11 units off,
    // the sun and the cloud 10.5, and the ball at 0 is nearest with 10.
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
    // The device is still alive here and in the base TearDown, since members are destroyed only
    // with the fixture object, after TearDown has returned.
    world.EndFrame();
    ViewsFixture::TearDown();
  }
  // Makes the device in the picture's size, builds the renderer on it, then gives the views the
  // same size and runs two frames before anything is opened.
  void Size(int _width, int _height) {
    device = engine::sdl::SdlRenderDevice::CreateOffscreen(_width, _height);
    ASSERT_NE(device, nullptr);
    renderer = std::make_unique<engine::RenderSystem>(*device);
    Resize(_width, _height);
    Frames(2);
  }
  // Renders the world itself, so the picture shows the state at the moment of the call. The pixels
  // stay on the device afterwards: GameTop and Banner call ReadPixels right after a Shot and get
  // the image just saved. A failed write is reported by name and the remaining pictures are still
  // taken.
  void Shot(const std::string& _name) {
    renderer->Render(world);
    const engine::Image image = device->ReadPixels();
    EXPECT_TRUE(engine::sdl::SavePng(image, folder / (_name + ".png"))) << _name;
  }
  // The locale is switched first, because SetLanguage takes no argument and has to find the new
  // language already active.
  void Language(int _id) {
    Vemu::ILocales::_this()->SetLanguageActive(_id);
    views->SetLanguage();
  }
};

// One device per test: text pictures stay on the device they were made for.
void Dialogs(ScreenshotTest& _t, const std::string& _o) {
  // Each dialog is closed before the next one opens, so a picture holds one dialog only. Three
  // dialogs in four languages make twelve files per orientation, named like quit_landscape_30.png.
  for (const int language : kLanguages) {
    _t.Language(language);
    const std::string l = "_" + std::to_string(language);
    Vemu::IViewParentControl::_this()->Show([](Vemu::EButtonResponse) {});
    // The gate ignores presses while it slides in. Without this second the picture would catch it
    // on its way, and the tap on Close below would be lost, leaving the gate over the next
    // dialogs.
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
  // One button carries the right number, so this makes one tap: with an answer of 7 and buttons 3,
  // 7 and 9, the second is pressed. The answer is drawn anew for each opening and has to be read
  // from the gate.
  for (auto* button : gate->buttons()) {
    if (button->number() == gate->rndAnswer()) _t.Tap(button->Object());
  }
  // Long enough for the gate to show its answer and slide out, and for the settings to take its
  // place.
  _t.Seconds(5.0f);
}

void Settings(ScreenshotTest& _t, const std::string& _o) {
  // The three tabs are pictured within one opening, so the gate is answered once per language.
  // Play closes the settings before the language changes again.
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
  // These two screens are opened directly, with no gate to answer. Each is closed and given two
  // seconds to leave before the next is shown.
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

// The suffix becomes part of each file name and keeps the landscape and portrait tests from
// overwriting each other's pictures.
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

namespace kg_test {
namespace {

// The game-top widget in its corner, from the bundled list's picture, and its list: the widget's
// corner shows the widget's blue frame once it is shown, and not before.
class SilentUnit final : public Vemu::IOnClientAdUnit {
 public:
  // The loaders need a unit to report to, but these tests judge by pixels and by the state of the
  // views, so each callback is empty.
  void OnLoaded() override {}
  void OnFailedToLoad(int, const std::string&) override {}
  void OnShowing() override {}
  void OnClicked() override {}
  void OnClosed() override {}
  void OnDestroy() override {}
  void OnRewarded() override {}
};

// Counts within a half-open rectangle: _x1 and _y1 themselves are left out, so the image's width
// and height can be passed as the far edge. Nothing is clipped; the rectangle must lie inside the
// image.
int BluePixels(const engine::Image& _image, int _x0, int _y0, int _x1, int _y1) {
  int count = 0;
  for (int y = _y0; y < _y1; ++y) {
    for (int x = _x0; x < _x1; ++x) {
      // Four bytes per pixel, row after row: in a 1280 wide image, pixel (960, 540) starts at byte
      // (540 * 1280 + 960) * 4 = 2768640.
      const std::uint8_t* p = &_image.rgba[(static_cast<std::size_t>(y) * _image.width + x) * 4];
      // The ranges leave room for blending around 3A, 86, FF. The camera's background #8FD3FF is
      // blue too, but its red of 8F is over the limit, so the sky is not counted.
      if (p[0] < 0x50 && p[1] > 0x70 && p[1] < 0xA0 && p[2] > 0xE0) ++count;  // #3A86FF
    }
  }
  return count;
}

void GameTop(ScreenshotTest& _t, int _width, int _height, const std::string& _o) {
  _t.Size(_width, _height);
  // The loader takes the unit by reference, so the unit is declared first and outlives it.
  SilentUnit unit;
  Vemu::LoaderGameTop loader(unit);
  loader.SetDomenUrlImage("res://");
  Vemu::RuleCrossData game;
  game.SetDataFromGameTop("farm", "/store/farm", "/Vemu/GameTop/farm.png", "Farm", "", 0, 1);
  loader.Load(9, game, 0);
  _t.Frames(2);
  // Rendered directly instead of through Shot, so the picture from before the widget leaves no
  // file.
  _t.renderer->Render(_t.world);
  const engine::Image before = _t.device->ReadPixels();
  const int w = before.width;
  const int h = before.height;
  // The bottom right corner, a quarter of each side: columns 960 to 1279 and rows 540 to 719 at
  // 1280x720. The limit of 20 tolerates a few stray pixels of the scene.
  EXPECT_LT(BluePixels(before, w * 3 / 4, h * 3 / 4, w, h), 20) << "nothing there before";
  loader.Show(0);
  _t.Seconds(0.6f);
  _t.Shot("gametop_widget_" + _o);
  EXPECT_GT(BluePixels(_t.device->ReadPixels(), w * 3 / 4, h * 3 / 4, w, h), 200)
      << "the widget in its corner";
  Vemu::GameTopList::Current().ml_games = {game};
  Vemu::GameTopList::Current().m_domenUrlImage = "res://";
  auto* widget = dynamic_cast<Vemu::ViewGameTop*>(Vemu::IViewGameTop::_this());
  ASSERT_NE(widget, nullptr);
  widget->viewGameList()->Show(nullptr, nullptr);
  _t.Seconds(2.5f);
  _t.Shot("gametop_list_" + _o);
  widget->viewGameList()->Hide();
  widget->Hide();
  _t.Seconds(0.5f);
  // Current() is shared beyond this test, so the farm entry is replaced by a fresh list and does
  // not reach the tests that follow.
  Vemu::GameTopList::Current() = Vemu::GameTopList();
}

TEST_F(ScreenshotTest, GameTopLandscape) {
  GameTop(*this, 1280, 720, "landscape");
}

TEST_F(ScreenshotTest, GameTopPortrait) {
  GameTop(*this, 540, 960, "portrait");
}

}  // namespace
}  // namespace kg_test

namespace kg_test {
namespace {

// The house interstitial (counting down) and the reward card, with bundled pictures standing in
// for a creative's.
void HouseAds(ScreenshotTest& _t, int _width, int _height, const std::string& _o) {
  _t.Size(_width, _height);
  SilentUnit unit;
  Vemu::LoaderAdUnit::SetUrlDomins("", "");
  Vemu::TBlock block;
  block.I = "/Vemu/GameTop/zoo.png";
  block.S = "/Vemu/Offline/black.svg";
  block.C = "/click";
  block.T = "Little Zoo";
  block.D = "Say hello to the lion";
  // The same block goes first to the interstitial, then to the reward card. Each loader lives for
  // one pass, while the unit outlives both.
  for (const bool reward : {false, true}) {
    std::unique_ptr<Vemu::LoaderAdUnit> loader;
    if (reward) {
      loader = std::make_unique<Vemu::LoaderReward>(unit);
    } else {
      loader = std::make_unique<Vemu::LoaderInterstitial>(unit);
    }
    loader->SetDomenUrlImage("res://");
    block.S = "/Vemu/GameTop/sea.png";
    loader->Load(0, Vemu::RuleCrossData(block), 1);
    _t.Frames(2);
    loader->Show(3);
    // Early enough to picture the interstitial while it is still counting down.
    _t.Seconds(0.2f);
    _t.Shot(std::string(reward ? "reward_" : "interstitial_") + _o);
    _t.Seconds(4.0f);
    auto* view = dynamic_cast<Vemu::AView*>(reward ? Vemu::IViewInterstitial::_reward()
                                                   : Vemu::IViewInterstitial::_interstitial());
    ASSERT_NE(view, nullptr);
    // By now 4.2 seconds have passed since Show. The view must still be up: waiting alone does not
    // close it, the tap on its button below does.
    ASSERT_TRUE(view->isShown()) << "drawn: " << reward;
    ASSERT_NE(view->autoplayButton(), nullptr);
    _t.Tap(view->autoplayButton()->Object());
    _t.Seconds(0.5f);
    EXPECT_FALSE(view->isShown());
  }
}

TEST_F(ScreenshotTest, HouseAdsLandscape) {
  HouseAds(*this, 1280, 720, "landscape");
}

TEST_F(ScreenshotTest, HouseAdsPortrait) {
  HouseAds(*this, 540, 960, "portrait");
}

}  // namespace
}  // namespace kg_test

namespace kg_test {
namespace {

// The house banner at the bottom: its region shows the banner's pictures once it is shown, and
// nothing of it before.
void Banner(ScreenshotTest& _t, int _width, int _height, const std::string& _o) {
  _t.Size(_width, _height);
  SilentUnit unit;
  Vemu::LoaderBanner loader(unit);
  loader.SetDomenUrlImage("res://");
  Vemu::TBlock block;
  block.I = "/Vemu/GameTop/farm.png";
  block.S = "/Vemu/GameTop/sea.png";
  block.C = "/click";
  block.T = "Farm Friends";
  loader.Load(0, Vemu::RuleCrossData(block), 1);
  _t.Frames(2);
  // Pixels that differ between two frames, in the rows from `_y0` to `_y1`.
  const auto changed = [](const engine::Image& _a, const engine::Image& _b, int _y0, int _y1) {
    int count = 0;
    for (int y = _y0; y < _y1; ++y) {
      for (int x = 0; x < _a.width; ++x) {
        const std::size_t at = (static_cast<std::size_t>(y) * _a.width + x) * 4;
        // Only red and green are compared, so a pixel whose blue alone changed is not counted.
        // Both images must have the same size, as _a's width serves to index both.
        if (_a.rgba[at] != _b.rgba[at] || _a.rgba[at + 1] != _b.rgba[at + 1]) ++count;
      }
    }
    return count;
  };
  _t.renderer->Render(_t.world);
  const engine::Image before = _t.device->ReadPixels();
  loader.Show(0);
  _t.Frames(2);
  _t.Shot("banner_" + _o);
  const engine::Image after = _t.device->ReadPixels();
  const int h = after.height;
  // At 1280x720 this covers rows 648 to 719 and asks for more than 1280 changed pixels, one full
  // row's worth.
  EXPECT_GT(changed(before, after, h * 9 / 10, h), after.width) << "the banner at the bottom";
  // Rows 0 to 503 at that height must match exactly, so nothing in the scene may move between the
  // two renders. Rows 504 to 647 are left unchecked, as room for the banner's upper edge.
  EXPECT_EQ(changed(before, after, 0, h * 7 / 10), 0) << "nothing above it";
  loader.Hide();
  loader.Destroy();
}

TEST_F(ScreenshotTest, BannerLandscape) {
  Banner(*this, 1280, 720, "landscape");
}

TEST_F(ScreenshotTest, BannerPortrait) {
  Banner(*this, 540, 960, "portrait");
}

}  // namespace
}  // namespace kg_test
