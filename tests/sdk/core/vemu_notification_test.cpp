// The daily reminder on the desktop: one reminder, replaced at every start that has the
// permission, kept in the data folder's record; nothing is cancelled that was never stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "sdk/core/notification.h"
#include "sdk/core/vemu_notification.h"
#include "sdk/views/locales.h"
#include "tests/support/temp_dir.h"

namespace {

using Vemu::Notification;
using Vemu::VemuNotification;

// Runs the reminder against real preferences and a real record file in a temporary folder, with
// the clock and the desktop permission set by the test. A test starts the app once or more, or
// drives the component itself, flushes, then reads the record back and compares it with the test's
// own time. The clock and the permission are static, so they outlive a test and are put back after
// each one.
struct VemuNotificationTest : ::testing::Test {
  kg_test::TempDir dataDir;
  std::int64_t now = 1'800'000'000;

  void SetUp() override {
    // The folder comes first, so that the wipe and the language below act on the temporary data.
    engine::Preferences::SetDataDirectory(dataDir.Path());
    engine::Preferences::DeleteAll();
    engine::Preferences::SetInt(Vemu::Locales::mk_language, 10);
    // Reads the member at each call: a test moves the time just by adding to `now`.
    Notification::SetClock([this] { return now; });
    Notification::SetDesktopPermission(true);
  }
  void TearDown() override {
    // The clock holds a pointer to this fixture, so it must go before the fixture does.
    Notification::SetClock(nullptr);
    Notification::SetDesktopPermission(true);
    (void)Notification::Flush();
    (void)engine::Preferences::Flush();
  }
  // One start of the app: the centre's object with the reminder, initialised as start-up does.
  void StartApp(bool _isAddDefault = true) {
    // The world dies with this call, so only the preferences and the record carry over to the next
    // start.
    engine::World world;
    engine::GameObject& centre = world.CreateObject("vemuCenter");
    centre.AddComponent<VemuNotification>().Init(_isAddDefault);
    // The tests read the record right after a start, so it has to be written by then.
    ASSERT_TRUE(Notification::Flush());
  }
};

TEST_F(VemuNotificationTest, EveryStartReplacesTheOneReminder) {
  StartApp();
  const int first = engine::Preferences::GetInt(Notification::mk_notification);
  // An hour apart, the two starts give different fire times: 1'800'086'340 for the first,
  // 1'800'089'940 for the second.
  now += 3600;
  StartApp();

  const auto record = Notification::ReadRecord();
  ASSERT_EQ(record.size(), 1u);
  // 86340 is a day of 86400 seconds less one minute.
  EXPECT_EQ(record[0].fireTime, now + 86340);
  EXPECT_EQ(record[0].title, "Hello!");
  EXPECT_EQ(record[0].text, "It's time to play");
  EXPECT_EQ(record[0].channel, VemuNotification::CHANNEL_ID);
  EXPECT_NE(record[0].id, first);
  // The stored identifier must follow the new reminder, or the next start could not find it to
  // replace it.
  EXPECT_EQ(engine::Preferences::GetInt(Notification::mk_notification), record[0].id);
}

// The reminder speaks the language the child plays in; English when that has no texts.
TEST_F(VemuNotificationTest, TheReminderIsInTheChosenLanguage) {
  struct Case {
    int language;
    const char* title;
    const char* text;
  };
  for (const Case& c :
       {Case{30, "Привет!", "Пора играть"}, Case{1, "مرحبًا!", "حان وقت اللعب"},
        Case{22, "こんにちは!", "あそぶ時間だよ"}, Case{36, "สวัสดี!", "ได้เวลาเล่นแล้ว"},
        Case{5, "Hello!", "It's time to play"}}) {
    engine::Preferences::SetInt(Vemu::Locales::mk_language, c.language);
    StartApp();
    const auto record = Notification::ReadRecord();
    // The record is kept between rounds, so one entry also shows that a change of language
    // replaces the old text.
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].title, c.title) << c.language;
    EXPECT_EQ(record[0].text, c.text) << c.language;
  }
}

TEST_F(VemuNotificationTest, WithoutThePermissionNothingIsScheduledAndTheOldOneStays) {
  StartApp();
  const auto before = Notification::ReadRecord();
  Notification::SetDesktopPermission(false);
  // With the time moved, a reminder scheduled again would show a later fire time.
  now += 3600;
  StartApp();
  const auto after = Notification::ReadRecord();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].id, before[0].id);
  EXPECT_EQ(after[0].fireTime, before[0].fireTime);
}

TEST_F(VemuNotificationTest, NoStoredIdentifierCancelsNothing) {
  // A reminder this store never recorded, with the identifier 0.
  {
    std::ofstream out(dataDir.Path() / Notification::kRecordFile);
    // Removal that took a missing identifier for 0 would wrongly delete this entry.
    out << R"({"scheduled":[{"id":0,"fireTime":5,"title":"t","text":"x","channel":"c"}]})";
  }
  engine::World world;
  Notification& part = world.CreateObject("o").AddComponent<Notification>();
  part.RemoveScheduledNotification();
  part.AddNotification("a", "b", 10);
  ASSERT_TRUE(Notification::Flush());
  const auto record = Notification::ReadRecord();
  ASSERT_EQ(record.size(), 2u);
  EXPECT_EQ(record[0].id, 0);

  part.RemoveScheduledNotification();  // now one is stored: that one goes, the other stays
  ASSERT_TRUE(Notification::Flush());
  ASSERT_EQ(Notification::ReadRecord().size(), 1u);
  // The key goes with its reminder, so a further removal has nothing to cancel.
  EXPECT_FALSE(engine::Preferences::HasKey(Notification::mk_notification));
}

TEST_F(VemuNotificationTest, InitWithoutTheDefaultSchedulesNothingUntilAsked) {
  engine::World world;
  VemuNotification& reminder = world.CreateObject("c").AddComponent<VemuNotification>();
  reminder.Init(false);
  ASSERT_TRUE(Notification::Flush());
  EXPECT_TRUE(Notification::ReadRecord().empty());
  // The delay comes first here, while the base class call above takes it last.
  reminder.AddNotification(60, "Hi", "Come back");
  ASSERT_TRUE(Notification::Flush());
  const auto record = Notification::ReadRecord();
  ASSERT_EQ(record.size(), 1u);
  EXPECT_EQ(record[0].fireTime, now + 60);
  EXPECT_EQ(record[0].title, "Hi");
}

}  // namespace
