// Libraries opened at run time: a missing library or function is one logged line and an empty
// answer the caller can carry on from, never a crash at start.
#include "engine/core/shared_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(SharedLibrary, OpensAndResolvesOrSaysWhatIsMissing) {
  std::vector<std::string> lines;
  Log::SetSink([&lines](LogLevel, std::string_view subsystem, std::string_view text) {
    lines.push_back(std::string(subsystem) + ": " + std::string(text));
  });
  EXPECT_EQ(SharedLibrary::Open("libno-such-library.so.9", "test", "nothing is drawn"), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("test: libno-such-library.so.9 cannot be loaded, nothing is drawn"),
            std::string::npos)
      << lines[0];

  void* const libc = SharedLibrary::Open("libc.so.6", "test", "nothing works");
  ASSERT_NE(libc, nullptr);
  int (*abs)(int) = nullptr;
  ASSERT_TRUE(SharedLibrary::Resolve(libc, "abs", "test", abs));
  EXPECT_EQ(abs(-7), 7);
  void (*missing)() = nullptr;
  EXPECT_FALSE(SharedLibrary::Resolve(libc, "no_such_function_here", "test", missing));
  EXPECT_EQ(missing, nullptr);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("lacks no_such_function_here"), std::string::npos) << lines[1];
  Log::SetSink({});
}

}  // namespace
}  // namespace engine
