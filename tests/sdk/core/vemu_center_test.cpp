// The SDK centre after start-up: the player's switches, the parental gate behind the touch
// blockers, analytics off without an account, no reminder when the template turns it off, and the
// store and site pages through the system's opener, and no play time counted while the app is
// in the background.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/app_pause.h"
#include "engine/system/url_opener.h"
#include "sdk/base/i_vemu_center_sdk.h"
#include "sdk/base/i_vemu_screens.h"
#include "sdk/core/vemu_notification.h"
#include "sdk/net/thread_timer.h"
#include "sdk/seam/i_vemu_center.h"
#include "sdk/seam/i_vemu_center_extra.h"
#include "tests/sdk/core/startup_fixture.h"

namespace kg_test {
namespace {

using Vemu::EButtonResponse;
using Vemu::VemuCenter;
using VemuCenterTest = StartupFixture;

TEST_F(VemuCenterTest, SwitchesAreOnAtFirstAndStoreZeroForOnOneForOff) {
  StartProgram();
  Vemu::IVemuCenter& centre = *Vemu::IVemuCenter::_this();
  // Must come before GetMusic: the first read itself stores the default, after which the key
  // exists.
  EXPECT_FALSE(engine::Preferences::HasKey(VemuCenter::mk_music));
  EXPECT_TRUE(centre.GetMusic());
  // The fallback of -1 tells a stored 0 (on) from a missing key.
  EXPECT_EQ(engine::Preferences::GetInt(VemuCenter::mk_music, -1), 0);

  // Written through one interface and read back through the other, so both must reach the same
  // stored switches. The stored number is the reverse of the bool: false gives 1, true gives 0.
  Vemu::IVemuCenterSdk::_this()->SetMusic(false);
  Vemu::IVemuCenterSdk::_this()->SetSound(true);
  EXPECT_FALSE(centre.GetMusic());
  EXPECT_TRUE(centre.GetSound());
  EXPECT_EQ(engine::Preferences::GetInt(VemuCenter::mk_music, -1), 1);
  EXPECT_EQ(engine::Preferences::GetInt(VemuCenter::mk_sound, -1), 0);
}

// Records what the centre asks of the screens; the gate answers when the test says.
class RecordingScreens final : public Vemu::IVemuScreens {
 public:
  // A reference to the test's own log, which must therefore be declared before the recorder and
  // outlive it.
  std::vector<std::string>& log;
  // Empty until the centre asks for the gate, so a test can tell whether it was asked at all.
  Vemu::DL_OnButtonResponce gate;
  explicit RecordingScreens(std::vector<std::string>& _log) : log(_log) {}
  void Create(Vemu::DL_OnDone _onReady) override { _onReady(); }
  void ChangeOrientation(int) override {}
  [[nodiscard]] int GetLanguage() const override { return 10; }
  void BlockersShow(bool _isBackdrop) override {
    log.push_back(_isBackdrop ? "blockers up, dark" : "blockers up");
  }
  void BlockersHide() override { log.push_back("blockers down"); }
  void ShowSetting(Vemu::DL_OnBeforeShowing, Vemu::DL_OnDone) override {}
  void ShowParentGate(Vemu::DL_OnButtonResponce _onButtonResponce) override {
    log.push_back("gate");
    // Kept, not called, so that the centre's call returns with the gate still open and the test
    // chooses the answer later.
    gate = std::move(_onButtonResponce);
  }
  void ShowRateApp(Vemu::DL_OnButtonResponce) override {}
  void ShowQuit(Vemu::DL_OnButtonResponce _onButtonResponce) override {
    log.push_back("quit?");
    // Answers before returning, so "quit?" is followed at once by the caller's "answer 1", the
    // number of _NO.
    _onButtonResponce(EButtonResponse::_NO);
  }
};

TEST_F(VemuCenterTest, TheParentalGateHoldsTheBlockersUntilAfterItsAnswer) {
  StartProgram();
  for (const EButtonResponse answer : {EButtonResponse::_YES, EButtonResponse::_ESC}) {
    std::vector<std::string> log;
    RecordingScreens screens(log);
    Vemu::IVemuScreens* real = Vemu::IVemuScreens::_this();
    Vemu::IVemuScreens::Set_this(&screens);
    Vemu::IVemuCenterSdk::_this()->ShowParentControl(
        [&log](EButtonResponse _r) { log.push_back("answer " + std::to_string(int(_r))); });
    ASSERT_TRUE(screens.gate);
    // The answer reaches the caller and the blockers come down within this call: no frame is
    // stepped before the log is compared. The blockers go down last, whether the answer is yes or
    // escape.
    screens.gate(answer);
    Vemu::IVemuScreens::Set_this(real);
    EXPECT_EQ(log,
              (std::vector<std::string>{"blockers up", "gate",
                                        "answer " + std::to_string(int(answer)), "blockers down"}));
  }
}

// Without the lock the quit question comes straight away and no blockers are raised. With it, a
// yes at the gate leads to the question, and the blockers stay up until that is answered too.
// Escape at the gate skips the question, and the caller receives the gate's own answer, 3.
TEST_F(VemuCenterTest, UnderTheChildLockLeavingAsksTheParentalGateFirst) {
  StartProgram();
  const struct {
    bool childLock;
    EButtonResponse gateAnswer;
    std::vector<std::string> expected;
  } cases[] = {
      {false, EButtonResponse::_YES, {"quit?", "answer 1"}},
      {true, EButtonResponse::_YES, {"blockers up", "gate", "quit?", "answer 1", "blockers down"}},
      {true, EButtonResponse::_ESC, {"blockers up", "gate", "answer 3", "blockers down"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.childLock);
    // Set after the program has started and changed between rows, so the centre has to read
    // childLock at each attempt to leave, not once at start-up.
    Configure({{"childLock", c.childLock}});
    std::vector<std::string> log;
    RecordingScreens screens(log);
    Vemu::IVemuScreens* real = Vemu::IVemuScreens::_this();
    Vemu::IVemuScreens::Set_this(&screens);
    Vemu::IVemuCenterExtra::_this()->AppQuitTry(
        [&log](EButtonResponse _r) { log.push_back("answer " + std::to_string(int(_r))); });
    // In the row without the lock the gate was never asked for, and there is nothing to call.
    if (screens.gate) screens.gate(c.gateAnswer);
    // The recorder dies at the end of this pass, so the real screens must be back before then or
    // the shared pointer would dangle.
    Vemu::IVemuScreens::Set_this(real);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(VemuCenterTest, TheScreensBlockersKeepTapsFromTheGame) {
  StartProgram();
  Vemu::IVemuScreens& screens = *Vemu::IVemuScreens::_this();
  screens.BlockersShow(true);
  // Checked with no frame in between: the capture must start and end with the calls themselves.
  EXPECT_TRUE(engine::InputCapture::IsCaptured());
  screens.BlockersHide();
  EXPECT_FALSE(engine::InputCapture::IsCaptured());
}

TEST_F(VemuCenterTest, WithoutAnAnalyticsAccountNoEventLeaves) {
  // The events endpoint points at a running server, so an empty request list means that nothing
  // was sent, not that there was nowhere to send it.
  UseServer();
  StartProgram();
  Vemu::IVemuCenterSdk::_this()->AddEvents("level", "start", "", 1.0f);
  // 120 frames of 0.1 s make 12 s of frame time.
  for (int i = 0; i < 120; ++i) world->Step(0.1f);  // past several batch periods
  EXPECT_FALSE(VemuCenter::Instance()->_isEventsActive());
  EXPECT_TRUE(Requests("/api/events").empty());
}

TEST_F(VemuCenterTest, WithTheReminderOffNothingIsScheduled) {
  // Before StartProgram, because the reminder is decided during start-up.
  Configure({{"m_isNotification", false}});
  StartProgram();
  EXPECT_EQ(Vemu::VemuNotification::_this(), nullptr);
  ASSERT_TRUE(Vemu::Notification::Flush());
  EXPECT_TRUE(Vemu::Notification::ReadRecord().empty());
  EXPECT_FALSE(engine::Preferences::HasKey(Vemu::Notification::mk_notification));
}

TEST_F(VemuCenterTest, StoreAndSitePagesGoToTheSystemsOpener) {
  StartProgram();
  const std::filesystem::path out = dataDir.Path() / "opened";
  // The script takes the place of the system's opener and gets the output file as its first
  // argument, so no real page opens.
  engine::UrlOpener::SetCommand(
      {"/bin/sh", KG_TEST_DATA_DIR "/system/record_argv.sh", out.string()});
  const auto opened = [&out] {
    // The opener runs apart from the test; reading before it has finished could find the file
    // missing or still holding the previous address.
    engine::UrlOpener::WaitForOpeners();
    std::ifstream in(out, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // Only the last zero byte is dropped. Had the opener been given a second argument, a zero
    // would remain inside the text and the comparison would fail.
    if (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
  };
  Vemu::IVemuCenterSdk& centre = *Vemu::IVemuCenterSdk::_this();
  centre.RateAppGotoMarket();
  EXPECT_EQ(opened(), "market://details?id=com.rodozor.kindergarten");
  centre.OpenSite();
  EXPECT_EQ(opened(), "https://rodozor.example/googlePlay/com.rodozor.kindergarten");
  centre.MoreGames();
  EXPECT_EQ(opened(), "market://search?q=pub:RodoZor");
  // The command is static and would outlast this test, so it is cleared for those that follow.
  engine::UrlOpener::SetCommand({});
}

TEST_F(VemuCenterTest, TheAppInTheBackgroundCountsNoPlayTime) {
  StartProgram();
  Vemu::ThreadTimer* timer = Vemu::ThreadTimer::Instance();
  ASSERT_NE(timer, nullptr);
  const int before = timer->GetActiveTimeInSecond(0);
  engine::AppPause::Set(true);
  // 7.5 s of frames in all, and not one second may be added.
  for (int i = 0; i < 5; ++i) timer->OnFrame(1.5f);
  EXPECT_EQ(timer->GetActiveTimeInSecond(0), before);
  engine::AppPause::Set(false);
  // The same five frames now have to count, which shows that the pause stopped the clock before,
  // not the size of the frames.
  for (int i = 0; i < 5; ++i) timer->OnFrame(1.5f);
  EXPECT_GT(timer->GetActiveTimeInSecond(0), before);
}

}  // namespace
}  // namespace kg_test
