// Shared entry for every test executable: quiet logging unless KG_TEST_VERBOSE is set, and the
// desktop plug-in's Java classes registered with the bridge, as the program registers them, so
// that tests reach the plug-in only by its class names.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "plugin/plugin.h"
#include "sdk/base/sdk_slots.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  plugin::RegisterPluginClasses();
  if (std::getenv("KG_TEST_VERBOSE") == nullptr) engine::Log::SetLevel(engine::LogLevel::Error);
  const int status = RUN_ALL_TESTS();
  Vemu::SdkSlots::ResetAll();  // as the program does at exit, before static destruction
  return status;
}
