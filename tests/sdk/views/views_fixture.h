// The SDK's screens built from their real template in a fresh world: the engine's scene types,
// the views' own, a dispatcher, fonts, stored preferences in a temporary folder, and stand-ins
// for the SDK centre and the request layer. Taps are fed as a finger would, at SDK world points.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/sdl/sdl_font_backend.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_components.h"
#include "engine/text/text_components.h"
#include "sdk/ads/ad_view_components.h"
#include "sdk/base/umtd.h"
#include "sdk/net/i_net_request.h"
#include "sdk/net/net_request.h"
#include "sdk/views/i_vemu_center_views.h"
#include "sdk/views/locales.h"
#include "sdk/views/vemu_views.h"
#include "sdk/views/view_components.h"
#include "tests/support/temp_dir.h"

namespace kg_test {

// The SDK centre's part that the screens use, keeping the switches where the centre keeps them.
class FakeCenter final : public Vemu::IVemuCenterViews {
 public:
  // Holds requests in call order, including those refused while canOpen is false.
  std::vector<std::string> opened;
  bool canOpen = true;  // false: as on a machine with no opener for pages
  // Makes this object the one the screens reach through the interface; the destructor clears the
  // slot so that it never points at a dead fake.
  FakeCenter() { Set_this(this); }
  ~FakeCenter() override { Set_this(nullptr); }
  // Goes through Read, so merely asking for the state can create the key.
  bool GetMusic() override { return Read("mk_musicVemuSetting"); }
  bool GetSound() override { return Read("mk_soundVemuSetting"); }
  // The stored number is the reverse of the argument: true writes 0 and false writes 1.
  void SetMusic(bool _status) override {
    engine::Preferences::SetInt("mk_musicVemuSetting", _status ? 0 : 1);
  }
  void SetSound(bool _status) override {
    engine::Preferences::SetInt("mk_soundVemuSetting", _status ? 0 : 1);
  }
  // The review address the settings test expects is built from this site and the identifier below.
  std::string urlYourSite() const override { return "https://rodozor.example"; }
  std::string appIdentifier() const override { return "com.rodozor.kindergarten"; }
  bool RateAppGotoMarket() override { return Open("market"); }
  bool OpenSite() override { return Open("site"); }
  bool MoreGames() override { return Open("moreGames"); }
  bool OpenUrl(const std::string& _url) override { return Open(_url); }

 private:
  // Logs first and answers second, so a test can see the attempt even when it fails.
  bool Open(const std::string& _what) {
    opened.push_back(_what);
    return canOpen;
  }
  // A missing key is stored as 0 before it is read, so a switch nobody has touched counts as on
  // and leaves its key behind.
  static bool Read(const char* _key) {
    if (!engine::Preferences::HasKey(_key)) engine::Preferences::SetInt(_key, 0);
    return engine::Preferences::GetInt(_key, 0) == 0;
  }
};

// A request layer that records the rate-app results.
class RateNet final : public Vemu::INetRequest {
 public:
  std::vector<int> rateResults;
  RateNet() { Vemu::NetRequest::Set_this(this); }
  ~RateNet() override { Vemu::NetRequest::Set_this(nullptr); }
  void OnInstallRefferer(std::string_view) override {}
  // The receiver is dropped without being called, so nothing that waits for this answer will go
  // on.
  void QuratorInit(Vemu::DL_OnReceive, Vemu::EAdUnitType::E, std::string_view, int) override {}
  void QuratorScenarioGet(Vemu::DL_OnReceive, Vemu::EAdUnitType::E, int) override {}
  void SendSessionTime(int) override {}
  void SendEventLoaded(Vemu::EAdNetworkType::E, Vemu::EAdUnitType::E, Vemu::EAdUnitPrice,
                       std::string_view) override {}
  void SendEventLoadFailed(Vemu::EAdNetworkType::E, Vemu::EAdUnitType::E, Vemu::EAdUnitPrice,
                           std::string_view, int) override {}
  void SendEventShowing(Vemu::EAdNetworkType::E, Vemu::EAdUnitType::E, Vemu::EAdUnitPrice, int,
                        std::string_view) override {}
  void SendEventShowingError(Vemu::EAdNetworkType::E, int, std::string_view, Vemu::EAdUnitType::E,
                             std::string_view) override {}
  void SendEventClick(Vemu::EAdNetworkType::E, Vemu::EAdUnitType::E, Vemu::EAdUnitPrice, int,
                      std::string_view) override {}
  void SendEventRewarded(Vemu::DL_OnReceive, Vemu::EAdNetworkType::E, Vemu::EAdUnitPrice, int,
                         std::string_view, bool) override {}
  // Answers at once, inside the call, with an empty text and an empty value. The result is
  // recorded first, so the receiver already finds it in rateResults.
  void SendRateAppResult(Vemu::DL_OnReceive _onReceive, int _rateResult) override {
    rateResults.push_back(_rateResult);
    if (_onReceive) _onReceive("", std::any());
  }
  void CrashError(std::string_view, std::string_view, std::string_view, std::string_view) override {
  }
  void CrashWarn(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  void SendCrashReport(std::string_view, std::string_view) override {}
  void SetEventsUID(Vemu::Dl_OnEvents, std::string_view) override {}
  void AddEvents(std::string_view, std::string_view, std::string_view, float) override {}
};

// Members are destroyed in reverse order: the two fakes clear their slots while the world still
// exists, and the temporary folder goes last, after everything that might use it.
struct ViewsFixture : ::testing::Test {
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  TempDir dataDir;
  engine::sdl::SdlFontBackend fonts;
  engine::World world;
  engine::Input input;
  FakeCenter center;
  RateNet net;
  // Null until the creation callback in SetUp has run; the tap and find helpers need it set.
  Vemu::VemuViews* views = nullptr;

  // The order matters: the data folder is chosen before any preference is touched, the language is
  // stored after the wipe that would erase it, and the component types are registered before the
  // views that need them are built.
  void SetUp() override {
    engine::FontBackend::SetActive(&fonts);
    engine::ImageDecoder::SetCurrent(std::make_shared<engine::sdl::SdlImageDecoder>());
    engine::Preferences::SetDataDirectory(dataDir.Path());
    engine::Preferences::DeleteAll();
    engine::Preferences::SetInt(Vemu::Locales::mk_language, 10);
    // A fixed seed makes everything drawn from engine::Random repeat from run to run.
    engine::Random::Seed(7);
    Resize(kWidth, kHeight);
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterTextComponents();
    Vemu::RegisterViewComponents();
    Vemu::RegisterAdViewComponents();
    world.CreateObject("UMTD").AddComponent<Vemu::UMTD>();
    Vemu::VemuViews::Create([this] { views = Vemu::VemuViews::Instance(); });
    // Creation may finish only in a later frame, so up to three are run. If the views are still
    // missing, the assertion keeps the test body from starting.
    for (int i = 0; i < 3 && views == nullptr; ++i) Frame();
    ASSERT_NE(views, nullptr);
  }
  void TearDown() override {
    Vemu::Locales::Destroy();
    // The backend was handed over as a plain pointer to a member, so it is withdrawn before that
    // member is destroyed.
    engine::FontBackend::SetActive(nullptr);
    engine::ImageDecoder::SetCurrent(nullptr);
    (void)engine::Preferences::Flush();
  }

  // Camera, screen and input each keep their own size, and a tap lands where it should only while
  // all three agree.
  void Resize(int _width, int _height) {
    engine::Camera::SetOutputSize(_width, _height);
    engine::Screen::SetSize(_width, _height);
    input.SetScreenSize(_width, _height);
  }
  void Frame() {
    input.BeginFrame();
    world.Step();
    input.EndFrame();
  }
  void Frames(int _count) {
    for (int i = 0; i < _count; ++i) Frame();
  }
  // Counts 60 frames to a second, cuts off the fraction and adds one: 1.0 gives 61 frames and 0.3
  // gives 19.
  void Seconds(float _seconds) { Frames(static_cast<int>(_seconds * 60.0f) + 1); }
  // A quick tap at an SDK world point (x, y relative to the views root).
  void TapAt(engine::Vec2 _local) {
    // Turns the local point into a world point at the root's depth, then into the pixels that the
    // input takes.
    const engine::Vec3 root = views->GetTransform().Position();
    const engine::Vec3 px =
        views->camera()->WorldToScreen({root.x + _local.x, root.y + _local.y, root.z});
    // Finger 0 goes down and up before the same frame, so the world sees the whole tap in a single
    // step.
    input.FeedDown(0, {px.x, px.y});
    input.FeedUp(0, {px.x, px.y});
    Frame();
  }
  // A tap on the object's position.
  void Tap(const engine::GameObject& _object) {
    // Subtracts the root, which TapAt adds again: with the root at x 100 and the object at 130, it
    // passes 30. Only the position is used, so whatever lies on top at that point takes the tap.
    const engine::Vec3 root = views->GetTransform().Position();
    const engine::Vec3 p = _object.GetTransform().Position();
    TapAt({p.x - root.x, p.y - root.y});
  }
  [[nodiscard]] engine::GameObject& Find(const std::string& _path) const {
    engine::GameObject* found = views->Object().Find(_path);
    EXPECT_NE(found, nullptr) << _path;
    return *found;
  }
};

}  // namespace kg_test
