// A fresh SDK around the code under test (every process-wide slot emptied before and after): a
// local store in a temporary data folder and stand-ins
// for the ads facade, the SDK core and the ad views, each in its slot.
#pragma once

#include <gtest/gtest.h>

#include "engine/prefs/preferences.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/db_local.h"
#include "tests/sdk/net/sdk_fakes.h"
#include "tests/support/temp_dir.h"

namespace kg_test {

struct SdkFixture : ::testing::Test {
  TempDir dataDir;
  FakeRodoZor ads;
  FakeVSDK core;
  FakeViews views;

  void SetUp() override {
    engine::Preferences::SetDataDirectory(dataDir.Path());
    engine::Preferences::DeleteAll();
    Vemu::SdkSlots::ResetAll();
    Vemu::dbLocal::Create();
  }
  void TearDown() override {
    Vemu::SdkSlots::ResetAll();
    (void)engine::Preferences::Flush();  // before the data folder goes
  }

  static Vemu::IdbLocal& Store() { return *Vemu::dbLocal::_this(); }
};

}  // namespace kg_test
