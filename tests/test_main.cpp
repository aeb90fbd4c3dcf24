// Shared entry for every test executable: quiet logging unless KG_TEST_VERBOSE is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (std::getenv("KG_TEST_VERBOSE") == nullptr) engine::Log::SetLevel(engine::LogLevel::Error);
  return RUN_ALL_TESTS();
}
