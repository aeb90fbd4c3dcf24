// The SDK's process-wide slots: ResetAll empties them newest first, forgets what an owner emptied
// itself, and gives a test (or the program's exit) a fresh SDK in one call.
#include "sdk/base/sdk_slots.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/preferences.h"
#include "sdk/net/db_local.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/qurator.h"
#include "sdk/net/t_rate.h"
#include "sdk/net/thread_timer.h"
#include "tests/support/temp_dir.h"

namespace Vemu {
namespace {

std::string g_cleared;
int g_a = 0;
int g_b = 0;
int g_c = 0;

void ClearA() {
  g_cleared += "a";
  SdkSlots::Forget(&g_a);
}
void ClearB() {
  g_cleared += "b";
  SdkSlots::Forget(&g_b);
}
// Clearing c fills b again, as an object's destructor may make another.
void ClearCFillingB() {
  g_cleared += "c";
  SdkSlots::Track(&g_b, &ClearB);
}

struct SdkSlotsTest : ::testing::Test {
  void SetUp() override {
    SdkSlots::ResetAll();
    g_cleared.clear();
  }
  void TearDown() override { SdkSlots::ResetAll(); }
};

TEST_F(SdkSlotsTest, NewestGoesFirstAndAForgottenSlotIsLeftAlone) {
  SdkSlots::Track(&g_a, &ClearA);
  SdkSlots::Track(&g_b, &ClearB);
  SdkSlots::Track(&g_a, &ClearA);  // filled again: keeps its first place
  SdkSlots::Track(&g_c, &ClearCFillingB);
  SdkSlots::Forget(&g_b);  // its owner emptied it
  EXPECT_EQ(SdkSlots::TrackedCount(), 2u);

  SdkSlots::ResetAll();
  EXPECT_EQ(g_cleared, "cba");  // b, filled while c went, goes before the older a
  EXPECT_EQ(SdkSlots::TrackedCount(), 0u);
  SdkSlots::ResetAll();
  EXPECT_EQ(g_cleared, "cba");
}

TEST_F(SdkSlotsTest, OneCallEmptiesEverySlotOfTheSdk) {
  kg_test::TempDir dataDir;
  engine::Preferences::SetDataDirectory(dataDir.Path());
  dbLocal::Create();
  DevInfo::Create("com.example.kg", EStoreType::_GOOGLE_PLAY);
  ThreadTimer::Create();
  Qurator::Create({});
  ASSERT_TRUE(TRate::Parse(R"({"N":60,"Q":7,"R":3})"));
  ASSERT_NE(dbLocal::_this(), nullptr);
  ASSERT_NE(DevInfo::_this(), nullptr);
  ASSERT_NE(ThreadTimer::_this(), nullptr);
  ASSERT_NE(Qurator::_this(), nullptr);
  EXPECT_EQ(SdkSlots::TrackedCount(), 5u);

  SdkSlots::ResetAll();
  EXPECT_EQ(dbLocal::_this(), nullptr);
  EXPECT_EQ(DevInfo::_this(), nullptr);
  EXPECT_EQ(ThreadTimer::_this(), nullptr);
  EXPECT_EQ(Qurator::_this(), nullptr);
  EXPECT_EQ(TRate::_QID, -1);
  EXPECT_EQ(TRate::_MIN_COUNT_STAR_FOR_SHOW, -1);

  // A Destroy of its own forgets the slot: nothing is cleared twice.
  dbLocal::Create();
  dbLocal::Destroy();
  EXPECT_EQ(SdkSlots::TrackedCount(), 0u);
  (void)engine::Preferences::Flush();
}

}  // namespace
}  // namespace Vemu
