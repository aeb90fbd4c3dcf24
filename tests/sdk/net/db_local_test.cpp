// The local store: the defaults of a first creation (the marker, the period, the fallback
// scenarios character for character, the reward data), nothing written on a second creation in
// this run or the next, the session-period floor, reward availability at the boundary, and
// Unix-time conversions that saturate instead of overflowing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/db_local.h"
#include "sdk/net/unix_clock.h"
#include "tests/support/temp_dir.h"

namespace Vemu {
namespace {

using engine::Preferences;

constexpr int kNow = 1'700'000'000;
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

struct DbLocalTest : ::testing::Test {
  kg_test::TempDir dataDir;

  void SetUp() override {
    Preferences::SetDataDirectory(dataDir.Path());
    Preferences::DeleteAll();
    UnixClock::SetTimeSource([] { return static_cast<double>(kNow) + 0.75; });
    SdkSlots::ResetAll();
    dbLocal::Create();
  }
  void TearDown() override {
    SdkSlots::ResetAll();
    UnixClock::SetTimeSource({});
  }
  static IdbLocal& Store() { return *dbLocal::_this(); }
  // As the next start of the app: the stored values reread from disk, a new store object. The
  // app saves the store when it exits, unless it was killed.
  static void Restart(const std::filesystem::path& dir, bool savedAtExit = true) {
    if (savedAtExit) Preferences::Save();
    ASSERT_TRUE(Preferences::Flush());
    dbLocal::Destroy();
    Preferences::SetDataDirectory(dir);
    dbLocal::Create();
  }
};

TEST_F(DbLocalTest, FirstCreationWritesTheDefaults) {
  EXPECT_TRUE(Preferences::HasKey("vemu_dbLocal_6.1.1"));
  EXPECT_EQ(Preferences::GetInt("vemu_dbLocal_6.1.1", -1), 0);
  EXPECT_TRUE(Store()._firstStart());
  EXPECT_FALSE(Preferences::HasKey("mk_isFirstStart"));
  EXPECT_EQ(Store()._clientID(), "");
  EXPECT_EQ(Store()._sessionPeriod(), 13);
  EXPECT_EQ(Store()._videoVolume(), 21);
  EXPECT_EQ(Store()._domenUrlClick(), "");
  EXPECT_EQ(Store()._domenUrlImage(), "");
  EXPECT_EQ(Store()._domenUrlVideo(), "");
  EXPECT_EQ(Preferences::GetInt("mk_rewardCountPerDayMax", 0), -1);
  EXPECT_EQ(Preferences::GetInt("mk_rewardCountShowing24", 0), 55);
  EXPECT_EQ(Preferences::GetInt("mk_rewardNextShowAvailable", 1), 0);
  EXPECT_TRUE(Store()._isRewardAvailable());  // no daily limit

  EXPECT_EQ(Store().GetScenarioRules(EAdUnitType::_BANNER),
            R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":38,"P":2}]})");
  EXPECT_EQ(Store().GetScenarioRules(EAdUnitType::_INTERSTITIAL),
            R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2}]})");
  EXPECT_EQ(Store().GetScenarioRules(EAdUnitType::_REWARD),
            R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})");
  EXPECT_EQ(Preferences::GetString("mk_scenarioRules_Banner"),
            Store().GetScenarioRules(EAdUnitType::_BANNER));
  for (const EAdUnitType::E none : {EAdUnitType::_GAME_TOP, EAdUnitType::_GAME_LIST,
                                    EAdUnitType::_SELECT, EAdUnitType::_ERROR}) {
    EXPECT_EQ(Store().GetScenarioRules(none), "") << none;
  }
}

TEST_F(DbLocalTest, LaterCreationsWriteNothing) {
  Store()._sessionPeriod(30);
  Store().SetRewardData(4, 2, kNow + 60);
  Preferences::SetString("mk_scenarioRules_Banner", "{}");

  dbLocal::Create();  // again in this run
  EXPECT_EQ(Store()._sessionPeriod(), 30);
  dbLocal::Destroy();
  dbLocal::Create();
  EXPECT_EQ(Store()._sessionPeriod(), 30);

  Restart(dataDir.Path());  // the next run
  EXPECT_EQ(Store()._sessionPeriod(), 30);
  EXPECT_EQ(Preferences::GetInt("mk_rewardCountShowing24", 0), 2);
  EXPECT_EQ(Store().GetScenarioRules(EAdUnitType::_BANNER), "{}");
}

TEST_F(DbLocalTest, AStoreWithoutThisMarkerGetsTheDefaultsOverItsValues) {
  Preferences::DeleteAll();
  Preferences::SetInt("vemu_dbLocal_6.0.0", 0);  // an older version's marker: neither read...
  Preferences::SetInt("mk_sessionPeriod", 99);
  Preferences::SetInt("mk_rewardCountShowing24", 1);
  dbLocal::Destroy();
  dbLocal::Create();
  EXPECT_EQ(Store()._sessionPeriod(), 13);
  EXPECT_EQ(Preferences::GetInt("mk_rewardCountShowing24", 0), 55);
  EXPECT_TRUE(Preferences::HasKey("vemu_dbLocal_6.0.0"));  // ...nor removed
}

TEST_F(DbLocalTest, FirstStartOnlyEverClears) {
  Store()._firstStart(true);
  EXPECT_FALSE(Store()._firstStart());
  EXPECT_EQ(Preferences::GetInt("mk_isFirstStart", -1), 0);
  Store()._firstStart(false);
  EXPECT_FALSE(Store()._firstStart());
}

TEST_F(DbLocalTest, SessionPeriodNeverBelowTen) {
  struct Case {
    int set;
    int read;
  };
  for (const Case c : {Case{5, 10}, Case{0, 10}, Case{-3, 10}, Case{kIntMin, 10}, Case{10, 10},
                       Case{11, 11}, Case{kIntMax, kIntMax}}) {
    Store()._sessionPeriod(c.set);
    EXPECT_EQ(Store()._sessionPeriod(), c.read) << c.set;
    EXPECT_GE(Preferences::GetInt("mk_sessionPeriod", 0), 10) << c.set;
  }
  Preferences::SetInt("mk_sessionPeriod", 3);  // written by something else
  EXPECT_EQ(Store()._sessionPeriod(), 10);
}

TEST_F(DbLocalTest, EverySnapshotWithTheMarkerHoldsWhatItVouchesFor) {
  // A kill may land after any snapshot handed to the writer: none may carry the marker without
  // the fallback scenarios and the reward data.
  std::vector<engine::PrefValues> snapshots;
  Preferences::SetSaveObserver(
      [&](const engine::PrefValues& _values) { snapshots.push_back(_values); });
  dbLocal::Destroy();
  Preferences::DeleteAll();
  dbLocal::Create();
  Preferences::SetSaveObserver({});
  ASSERT_FALSE(snapshots.empty());
  for (const engine::PrefValues& snapshot : snapshots) {
    if (!snapshot.contains("vemu_dbLocal_6.1.1")) continue;
    for (const char* key :
         {"mk_sessionPeriod", "mk_videoVolume", "mk_scenarioRules_Banner",
          "mk_scenarioRules_Interstitial", "mk_scenarioRules_Reward", "mk_rewardCountPerDayMax",
          "mk_rewardCountShowing24", "mk_rewardNextShowAvailable"}) {
      EXPECT_TRUE(snapshot.contains(key)) << key;
    }
  }
  EXPECT_TRUE(snapshots.back().contains("vemu_dbLocal_6.1.1"));
}

TEST_F(DbLocalTest, FlushedWritesReachTheDisk) {
  Store()._sessionPeriod(25);
  Store()._domenUrlImage("https://img.example/");
  Store()._clientID("abc");  // not flushed by itself; the flush of the next write takes it along
  Store()._videoVolume(5);
  Restart(dataDir.Path(), /*savedAtExit=*/false);
  EXPECT_EQ(Store()._sessionPeriod(), 25);
  EXPECT_EQ(Store()._domenUrlImage(), "https://img.example/");
  EXPECT_EQ(Store()._clientID(), "abc");
  EXPECT_EQ(Store()._videoVolume(), 5);
}

TEST_F(DbLocalTest, RewardAvailabilityByCapAndTime) {
  struct Case {
    int perDayMax, shown, nextShow;
    bool available;
    int timeOk;
  };
  const Case cases[] = {
      {3, 3, kNow - 100, false, -100},                             // the cap is reached
      {3, 4, kNow - 100, false, -100}, {-5, 100, 0, true, -kNow},  // no cap
      {5, 1, kNow - 1, true, -1},                                  // the time has passed
      {5, 1, kNow, true, 0},                                       // the time is now
      {5, 1, kNow + 1, false, 1},                                  // one second to go
      {0, 0, 0, false, -kNow},                                     // a cap of none
  };
  for (const Case& c : cases) {
    Store().SetRewardData(c.perDayMax, c.shown, c.nextShow);
    EXPECT_EQ(Store()._isRewardAvailable(), c.available)
        << c.perDayMax << " " << c.shown << " " << c.nextShow;
    EXPECT_EQ(Store()._isRewardTimeOk(), c.timeOk);
  }
}

TEST_F(DbLocalTest, RewardTimeSaturatesAtTheEndsOfTheRange) {
  Store().SetRewardData(5, 0, kIntMin);
  EXPECT_EQ(Store()._isRewardTimeOk(), kIntMin);  // kIntMin - kNow would overflow
  EXPECT_TRUE(Store()._isRewardAvailable());
  UnixClock::SetTimeSource([] { return -std::numeric_limits<double>::infinity(); });
  Store().SetRewardData(5, 0, kIntMax);
  EXPECT_EQ(Store()._isRewardTimeOk(), kIntMax);  // kIntMax - kIntMin would overflow
  EXPECT_FALSE(Store()._isRewardAvailable());
}

TEST(UnixClockTest, ConversionsDropTheFractionAndSaturate) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double seconds;
    int expected;
  };
  for (const Case c : {Case{1.9, 1}, Case{-1.9, -1}, Case{0.0, 0}, Case{2147483647.5, kIntMax},
                       Case{1e12, kIntMax}, Case{-1e12, kIntMin}, Case{kInf, kIntMin},
                       Case{-kInf, kIntMin}, Case{std::nan(""), kIntMin}}) {
    EXPECT_EQ(UnixClock::ToUnixSeconds(c.seconds), c.expected) << c.seconds;
  }
  EXPECT_EQ(UnixClock::Difference(kIntMax, -1), kIntMax);
  EXPECT_EQ(UnixClock::Difference(kIntMin, 1), kIntMin);
  EXPECT_EQ(UnixClock::Difference(5, 7), -2);

  UnixClock::SetTimeSource([] { return 1e300; });
  EXPECT_EQ(UnixClock::GetUnixTimeStampSeconds(), kIntMax);
  EXPECT_EQ(UnixClock::GetUnixTimeStampMiliSeconds(), std::numeric_limits<std::int64_t>::max());
  UnixClock::SetTimeSource([] { return 12.3456; });
  EXPECT_EQ(UnixClock::GetUnixTimeStampSeconds(), 12);
  EXPECT_EQ(UnixClock::GetUnixTimeStampMiliSeconds(), 12345);
  UnixClock::SetTimeSource({});
  EXPECT_GT(UnixClock::GetUnixTimeStampSeconds(), 1'600'000'000);  // the system clock
}

}  // namespace
}  // namespace Vemu
