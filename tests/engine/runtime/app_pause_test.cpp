// The background switch tells each listener of each change once, in order, and nobody of a
// repeated state; a listener gone is told nothing more.
#include "engine/runtime/app_pause.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(AppPauseTest, EachChangeIsToldOnceToEveryListenerInOrder) {
  std::string heard;
  const int a = AppPause::Listen([&](bool _paused) { heard += _paused ? "A+" : "A-"; });
  const int b = AppPause::Listen([&](bool _paused) { heard += _paused ? "B+" : "B-"; });
  AppPause::Set(true);
  AppPause::Set(true);
  EXPECT_TRUE(AppPause::IsPaused());
  AppPause::Set(false);
  EXPECT_EQ(heard, "A+B+A-B-");
  AppPause::Unlisten(a);
  AppPause::Set(true);
  AppPause::Set(false);
  EXPECT_EQ(heard, "A+B+A-B-B+B-");
  AppPause::Unlisten(b);
  EXPECT_FALSE(AppPause::IsPaused());
}

}  // namespace
}  // namespace engine
