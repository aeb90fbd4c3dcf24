// The program's start from scene 0, in process: offline on the stored fallbacks, against the
// reference server, with the game scene opened first, and quitting through the confirmation
// screen.
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/application.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/qurator.h"
#include "sdk/net/thread_timer.h"
#include "sdk/seam/i_vemu_center.h"
#include "sdk/seam/i_vemu_center_extra.h"
#include "sdk/views/a_button.h"
#include "sdk/views/view_app_quit_try.h"
#include "tests/sdk/core/startup_fixture.h"

namespace kg_test {
namespace {

using VemuStartupTest = StartupFixture;

// The button of a screen that answers with `_button`, anywhere below `_object`.
Vemu::AButton* FindButton(const engine::GameObject& _object, Vemu::EButton::E _button) {
  for (const auto& c : _object.Components()) {
    auto* button = dynamic_cast<Vemu::AButton*>(c.get());
    if (button != nullptr && button->eButton() == _button) return button;
  }
  for (const engine::Transform* child : _object.GetTransform().Children()) {
    if (Vemu::AButton* button = FindButton(child->Object(), _button)) return button;
  }
  return nullptr;
}

const std::vector<std::string> kGameStarted = {"game start", "sdk ready", "faded in"};

TEST_F(VemuStartupTest, OfflineTheGameStartsOnTheFallbacks) {
  ASSERT_TRUE(engine::SceneLoader::LoadScene(0));
  ASSERT_TRUE(RunUntil([] { return Has("faded in"); }));
  EXPECT_EQ(ActiveSceneIndex(), 1);
  EXPECT_EQ(GameLog(), kGameStarted);
  ASSERT_NE(Vemu::VemuCenter::Instance(), nullptr);
  EXPECT_TRUE(Vemu::VemuCenter::Instance()->_isReady());
  // The dispatcher came with the SDK and survived the scene load.
  EXPECT_TRUE(Vemu::UMTD::Exists());
  // The plug-in's identity reached the device record.
  EXPECT_FALSE(Vemu::DevInfo::_this()->CLIENT_ID().empty());
  // The template turns the reminder on: the first start schedules it.
  ASSERT_TRUE(Vemu::Notification::Flush());
  EXPECT_EQ(Vemu::Notification::ReadRecord().size(), 1u);
}

TEST_F(VemuStartupTest, TheInitRequestCarriesTheStartFieldsAndTheGameFadesInAfterIt) {
  UseServer();
  ASSERT_TRUE(engine::SceneLoader::LoadScene(0));
  ASSERT_TRUE(RunUntil([] { return Has("faded in"); }));
  EXPECT_EQ(GameLog(), kGameStarted);
  EXPECT_TRUE(Vemu::Qurator::_this()->_isInitDone());

  const auto init = Requests("/api/init");
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].query, "id=acc-1&token=tok-1");
  EXPECT_EQ(FieldOf(init[0], "GAID"), Vemu::DevInfo::_this()->CLIENT_ID());
  EXPECT_NE(FieldOf(init[0], "GAID"), "");
  EXPECT_EQ(FieldOf(init[0], "Bundle"), "com.rodozor.kindergarten");
  EXPECT_EQ(FieldOf(init[0], "AdTypeId"), "-2");
  EXPECT_EQ(FieldOf(init[0], "ResetQueue"), "1");
  // The shipped build uses the game top (3) only.
  EXPECT_EQ(FieldOf(init[0], "AdTypeList"), "3");
  // A first start reports the install.
  EXPECT_TRUE(RunUntil([this] { return !Requests("/api/install").empty(); }));
}

// Whatever the configuration server does, the game fades in within the wait for its answer plus
// the fades; an answer that comes late is applied then. Each case is a start of its own.
TEST(VemuStartupNetwork, TheStartIsNeverHeldByTheNetwork) {
  struct Case {
    const char* what;
    refserver::FaultKind kind;
    int number;
    std::string text;
    bool lateAnswer;  // the answer comes after the game has started
  };
  // Megabytes of JSON (a few hundred kilobytes compressed), past what any answer needs.
  const std::string huge = "{\"scenario\": \"" + std::string(8u << 20, 'x') + "\"}";
  const Case cases[] = {
      {"silent server", refserver::FaultKind::Delay, 7000, {}, true},
      {"unreadable answer", refserver::FaultKind::BadJson, 0, {}, false},
      {"server error", refserver::FaultKind::Status, 503, {}, false},
      {"an answer of megabytes", refserver::FaultKind::Body, 0, huge, false},
  };
  struct Start final : StartupFixture {
    void TestBody() override {}
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start run;
    run.SetUp();
    run.UseServer();
    StartupFixture::Configure({{"m_configAnswerSeconds", 1.0}});
    // The reserve server fails alike: nothing answers in time.
    for (const char* path : {"/api/init", "/stat/init/*"}) {
      run.server.AddFault({.path = path, .kind = c.kind, .number = c.number, .text = c.text});
    }
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(engine::SceneLoader::LoadScene(0));
    ASSERT_TRUE(run.RunUntil([] { return StartupFixture::Has("faded in"); }, 20.0));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.0 + 4.0);
    EXPECT_EQ(GameLog(), kGameStarted);
    if (c.lateAnswer) {
      EXPECT_FALSE(Vemu::Qurator::_this()->_isInitDone());
      EXPECT_TRUE(run.RunUntil([] { return Vemu::Qurator::_this()->_isInitDone(); }, 15.0))
          << "the late answer is applied";
    }
    run.TearDown();
  }
}

TEST_F(VemuStartupTest, OpeningTheGameSceneFirstStillStartsTheSdk) {
  ASSERT_TRUE(engine::SceneLoader::LoadScene(1));
  ASSERT_TRUE(RunUntil([] { return Has("faded in"); }));
  EXPECT_EQ(GameLog(), kGameStarted);
  for (int i = 0; i < 30; ++i) world->Step(1.0f / 60.0f);
  EXPECT_EQ(ActiveSceneIndex(), 1);
  EXPECT_EQ(GameLog(), kGameStarted);  // the game scene was not loaded again

  // Once ready, IsVemu answers inside the call.
  bool answered = false;
  Vemu::IVemuPreloader::IsVemu([&answered] { answered = true; });
  EXPECT_TRUE(answered);
}

TEST_F(VemuStartupTest, CallsDuringStartUpWaitForTheReadyReportInOrder) {
  ASSERT_TRUE(engine::SceneLoader::LoadScene(0));
  world->Step(1.0f / 60.0f);  // the preloader has started the SDK
  ASSERT_NE(Vemu::VemuCenter::Instance(), nullptr);
  ASSERT_FALSE(Vemu::VemuCenter::Instance()->_isReady());

  // Each callback checks what the game relies on once it is called.
  std::vector<std::string> calls;
  for (const char* name : {"first", "second"}) {
    Vemu::IVemuPreloader::IsVemu([&calls, name] {
      const bool servicesSet = Vemu::IFader::_this() != nullptr &&
                               Vemu::IRodoZor::_this() != nullptr &&
                               Vemu::IVemuCenter::_this() != nullptr;
      calls.push_back(std::string(name) + (servicesSet ? "" : " too early"));
    });
  }
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(RunUntil([&calls] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(VemuStartupTest, QuittingThroughTheConfirmationSendsThePlayTimeThenCloses) {
  UseServer();
  ASSERT_TRUE(engine::SceneLoader::LoadScene(0));
  ASSERT_TRUE(RunUntil([] { return Has("faded in"); }));
  for (int i = 0; i < 40; ++i) world->Step(0.1f);  // about four seconds of play

  std::vector<Vemu::EButtonResponse> answers;
  Vemu::IVemuCenterExtra::_this()->AppQuitTry([&answers](Vemu::EButtonResponse _answer) {
    answers.push_back(_answer);
    if (_answer == Vemu::EButtonResponse::_YES) Vemu::IVemuCenter::_this()->AppQuit();
  });
  // The confirmation is up, over the touch blockers; the player presses "quit".
  auto* view = dynamic_cast<Vemu::ViewAppQuitTry*>(Vemu::IViewAppQuitTry::_this());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(engine::InputCapture::IsCaptured());
  EXPECT_TRUE(answers.empty());
  Vemu::AButton* quit = FindButton(view->Object(), Vemu::EButton::_QUIT);
  ASSERT_NE(quit, nullptr);
  view->OnClick(*quit);
  ASSERT_EQ(answers, (std::vector<Vemu::EButtonResponse>{Vemu::EButtonResponse::_YES}));
  EXPECT_FALSE(engine::InputCapture::IsCaptured());
  ASSERT_TRUE(RunUntil([] { return !Vemu::ThreadTimer::Instance()->_isRun(); }, 5.0));

  const auto session = Requests("/api/session");
  ASSERT_FALSE(session.empty());
  EXPECT_GE(std::stoi(FieldOf(session.back(), "TimerSec")), 3);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(VemuStartupTest, AQuitDoesNotWaitLongForASlowServer) {
  UseServer();
  ASSERT_TRUE(engine::SceneLoader::LoadScene(0));
  ASSERT_TRUE(RunUntil([] { return Has("faded in"); }));
  server.AddFault({.path = "/api/session", .kind = refserver::FaultKind::Delay, .number = 6000});

  Vemu::IVemuCenter::_this()->AppQuit();
  // The report is under way but unanswered; quitting goes on after its bound of about 2 s.
  EXPECT_TRUE(RunUntil([] { return !Vemu::ThreadTimer::Instance()->_isRun(); }, 8.0));
  EXPECT_EQ(Requests("/api/session").size(), 1u);
}

// A missing or unreadable SDK template is said in one log line and the game goes on without the
// SDK's parts, never a black screen for ever.
struct BrokenTemplate {
  const char* file;
  const char* text;  // null: the file is missing
  const char* said;
};

struct BrokenTemplateTest : StartupFixture, ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(BrokenTemplateTest, IsLoggedAndTheGameGoesOnWithoutIt) {
  const BrokenTemplate& c = GetParam();
  const std::string text = c.text != nullptr ? c.text : "";
  ReplaceSdkFile(c.file, c.text != nullptr ? &text : nullptr);
  std::vector<std::string> errors;
  engine::Log::SetSink([&errors](engine::LogLevel _level, std::string_view, std::string_view _t) {
    if (_level == engine::LogLevel::Error) errors.emplace_back(_t);
  });
  ASSERT_TRUE(engine::SceneLoader::LoadScene(0));
  const bool started = RunUntil([] { return Has("sdk ready"); }, 5.0);
  engine::Log::SetSink({});
  EXPECT_TRUE(started);
  EXPECT_EQ(ActiveSceneIndex(), 1);
  bool said = false;
  for (const std::string& e : errors) said = said || e.find(c.said) != std::string::npos;
  EXPECT_TRUE(said) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(
    Sdk, BrokenTemplateTest,
    ::testing::Values(
        BrokenTemplate{"vemuViews.json", nullptr, "no template Vemu/vemuViews"},
        BrokenTemplate{"vemuViews.json", "{ not json", "Vemu/vemuViews is unreadable"},
        BrokenTemplate{"vemuViews.json", R"({"object":{"name":"x"}})",
                       "Vemu/vemuViews is unreadable"},
        BrokenTemplate{"vemuCenter.json", nullptr, "Vemu/vemuCenter is missing"},
        BrokenTemplate{"vemuCenter.json", "{ not json", "Vemu/vemuCenter is unreadable"}));

}  // namespace
}  // namespace kg_test
