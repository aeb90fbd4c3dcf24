// Trim and EqualsIgnoreCase, shared by the HTTP header parser, the input scripts and the system
// file readers: every kind of blank goes at both ends, nothing inside; case folds for ASCII only.
#include "engine/core/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(StringsTest, TrimTakesBlanksFromBothEndsOnly) {
  const struct {
    std::string in;
    std::string_view out;
  } cases[] = {
      {"", ""},
      {" \t\r\n\v\f", ""},
      {"  Content-Type \r\n", "Content-Type"},
      {"tap 0.5 0.5\r", "tap 0.5 0.5"},
      {std::string("ThinkPad\n\0", 10), "ThinkPad"},  // firmware and device-tree strings
      {"a \t b", "a \t b"},
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},  // a no-break space is no blank here
  };
  for (const auto& c : cases) EXPECT_EQ(Trim(c.in), c.out) << '"' << c.in << '"';
}

TEST(StringsTest, EqualsIgnoreCaseFoldsAsciiLettersOnly) {
  EXPECT_TRUE(EqualsIgnoreCase("Content-Length", "content-LENGTH"));
  EXPECT_TRUE(EqualsIgnoreCase("", ""));
  EXPECT_FALSE(EqualsIgnoreCase("Expect", "Expects"));
  EXPECT_FALSE(EqualsIgnoreCase("[", "{"));                // 0x5B and 0x7B differ by the case bit
  EXPECT_FALSE(EqualsIgnoreCase("\xC3\x89", "\xC3\xA9"));  // no folding beyond ASCII
}

}  // namespace
}  // namespace engine
