// Percent-encoding of outside values and the address split the client logs from: what the log
// may show never includes the query or deep path segments.
#include "engine/net/url.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Url, EscapeLeavesOnlyUnreservedCharacters) {
  EXPECT_EQ(Url::Escape("a-b_c.d~e"), "a-b_c.d~e");
  EXPECT_EQ(Url::Escape("x&token=y/../?#"), "x%26token%3Dy%2F..%2F%3F%23");
  EXPECT_EQ(Url::Escape("Ülkü ✓"), "%C3%9Clk%C3%BC%20%E2%9C%93");
  EXPECT_EQ(Url::Escape(std::string_view("a\0b", 3)), "a%00b");
  EXPECT_EQ(Url::Escape(""), "");
}

TEST(Url, UnescapeRoundTripsAndRefusesMalformedEscapes) {
  for (const std::string& text :
       std::vector<std::string>{"plain", "x&token=y/../?#", "Ülkü ✓", std::string("a\0b", 3)}) {
    EXPECT_EQ(Url::Unescape(Url::Escape(text)), text);
  }
  EXPECT_EQ(Url::Unescape("a+b"), "a+b");  // "+" is not a space outside forms
  EXPECT_EQ(Url::Unescape(""), "");
  for (const char* bad : {"%", "%4", "%G1", "ab%zz", "tail%"}) {
    EXPECT_FALSE(Url::Unescape(bad).has_value()) << bad;
  }
}

TEST(Url, SplitAcceptsOnlyAbsoluteHttpAddresses) {
  const auto parts = Url::Split("https://Example.com:8443/api/init?id=7&token=secret");
  ASSERT_TRUE(parts.has_value());
  EXPECT_EQ(parts->scheme, "https");
  EXPECT_EQ(parts->host, "Example.com");
  EXPECT_EQ(parts->port, 8443);
  EXPECT_EQ(parts->path, "/api/init");
  EXPECT_EQ(parts->query, "id=7&token=secret");
  const auto bare = Url::Split("http://127.0.0.1");
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->path, "/");
  EXPECT_EQ(bare->port, 0);
  for (const char* bad : {"", "example.com/api", "/api/init", "ftp://example.com/x",
                          "file:///etc/passwd", "http://", "javascript:alert(1)"}) {
    EXPECT_FALSE(Url::Split(bad).has_value()) << bad;
  }
}

TEST(Url, LogNameShowsHostAndCommandOnly) {
  struct Case {
    const char* url;
    const char* shown;
  };
  for (const Case& c :
       {Case{"https://q.example/api/init?id=1&token=secret", "q.example/api/init"},
        Case{"https://c.example/report?id=1&token=secret", "c.example/report"},
        Case{"http://r.example/stat/init/0/account42", "r.example/stat/init/..."},
        Case{"http://r.example", "r.example/"}, Case{"http://r.example/api/", "r.example/api/"}}) {
    const auto parts = Url::Split(c.url);
    ASSERT_TRUE(parts.has_value()) << c.url;
    EXPECT_EQ(Url::LogName(*parts), c.shown) << c.url;
  }
}

}  // namespace
}  // namespace engine
