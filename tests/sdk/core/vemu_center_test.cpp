// The SDK centre after start-up: the player's switches, the parental gate behind the touch
// blockers, analytics off without an account, no reminder when the template turns it off, and the
// store and site pages through the system's opener.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/system/url_opener.h"
#include "sdk/core/i_vemu_center.h"
#include "sdk/base/i_vemu_center_sdk.h"
#include "sdk/core/vemu_notification.h"
#include "tests/sdk/core/startup_fixture.h"

namespace kg_test {
namespace {

using Vemu::EButtonResponse;
using Vemu::VemuCenter;
using VemuCenterTest = StartupFixture;

TEST_F(VemuCenterTest, SwitchesAreOnAtFirstAndStoreZeroForOnOneForOff) {
  StartProgram();
  Vemu::IVemuCenter& centre = *Vemu::IVemuCenter::_this();
  EXPECT_FALSE(engine::Preferences::HasKey(VemuCenter::mk_music));
  EXPECT_TRUE(centre.GetMusic());
  EXPECT_EQ(engine::Preferences::GetInt(VemuCenter::mk_music, -1), 0);

  Vemu::IVemuCenterSdk::_this()->SetMusic(false);
  Vemu::IVemuCenterSdk::_this()->SetSound(true);
  EXPECT_FALSE(centre.GetMusic());
  EXPECT_TRUE(centre.GetSound());
  EXPECT_EQ(engine::Preferences::GetInt(VemuCenter::mk_music, -1), 1);
  EXPECT_EQ(engine::Preferences::GetInt(VemuCenter::mk_sound, -1), 0);
}

TEST_F(VemuCenterTest, TheParentalGateHoldsTheBlockersUntilAfterItsAnswer) {
  StartProgram();
  std::vector<std::string> seen;
  Vemu::IVemuCenterSdk::_this()->ShowParentControl([&seen](EButtonResponse _answer) {
    seen.push_back(engine::InputCapture::IsCaptured() ? "captured" : "free");
    seen.push_back(_answer == EButtonResponse::_ESC ? "esc" : "other");
  });
  ASSERT_TRUE(RunUntil([&seen] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"captured", "esc"}));
  EXPECT_FALSE(engine::InputCapture::IsCaptured());
}

TEST_F(VemuCenterTest, WithoutAnAnalyticsAccountNoEventLeaves) {
  UseServer();
  StartProgram();
  Vemu::IVemuCenterSdk::_this()->AddEvents("level", "start", "", 1.0f);
  for (int i = 0; i < 120; ++i) world->Step(0.1f);  // past several batch periods
  EXPECT_FALSE(VemuCenter::Instance()->_isEventsActive());
  EXPECT_TRUE(Requests("/api/events").empty());
}

TEST_F(VemuCenterTest, WithTheReminderOffNothingIsScheduled) {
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
  engine::UrlOpener::SetCommand(
      {"/bin/sh", KG_TEST_DATA_DIR "/system/record_argv.sh", out.string()});
  const auto opened = [&out] {
    engine::UrlOpener::WaitForOpeners();
    std::ifstream in(out, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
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
  engine::UrlOpener::SetCommand({});
}

}  // namespace
}  // namespace kg_test
