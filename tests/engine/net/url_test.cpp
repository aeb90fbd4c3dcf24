// Percent-encoding of outside values and the address split the client logs from: what the log
// may show never includes the query or deep path segments.
#include "engine/net/url.h"

#include <gtest/gtest.h>

#include "engine/net/curl_library.h"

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

// Escaping is done without libcurl; every byte must come out as curl_easy_escape wrote it (the
// expected text below is its output for the bytes 0 to 255, in order).
TEST(Url, EscapeMatchesLibcurlForEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string curl =
      "%00%01%02%03%04%05%06%07%08%09%0A%0B%0C%0D%0E%0F%10%11%12%13%14%15%16%17%18%19%1A%1B%1C%1D"
      "%1E%1F%20%21%22%23%24%25%26%27%28%29%2A%2B%2C-.%2F0123456789%3A%3B%3C%3D%3E%3F%40ABCDEFGHIJ"
      "KLMNOPQRSTUVWXYZ%5B%5C%5D%5E_%60abcdefghijklmnopqrstuvwxyz%7B%7C%7D~%7F%80%81%82%83%84%85%86"
      "%87%88%89%8A%8B%8C%8D%8E%8F%90%91%92%93%94%95%96%97%98%99%9A%9B%9C%9D%9E%9F%A0%A1%A2%A3%A4"
      "%A5%A6%A7%A8%A9%AA%AB%AC%AD%AE%AF%B0%B1%B2%B3%B4%B5%B6%B7%B8%B9%BA%BB%BC%BD%BE%BF%C0%C1%C2"
      "%C3%C4%C5%C6%C7%C8%C9%CA%CB%CC%CD%CE%CF%D0%D1%D2%D3%D4%D5%D6%D7%D8%D9%DA%DB%DC%DD%DE%DF%E0"
      "%E1%E2%E3%E4%E5%E6%E7%E8%E9%EA%EB%EC%ED%EE%EF%F0%F1%F2%F3%F4%F5%F6%F7%F8%F9%FA%FB%FC%FD%FE"
      "%FF";
  EXPECT_EQ(Url::Escape(all), curl);
  EXPECT_EQ(Url::Unescape(curl), all);
  // Either case of hex digit decodes, as curl_easy_unescape does.
  EXPECT_EQ(Url::Unescape("%41%2f%2F%e2%9c%93%00z"), std::string("A//\xE2\x9C\x93\0z", 8));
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

TEST(Url, AddressesWithoutHttpSchemeDoNotLoadLibcurl) {
  // An offline SDK asks for the host of empty and relative addresses at every report.
  if (CurlLibrary::IsLoaded()) GTEST_SKIP() << "an earlier test in this process loaded libcurl";
  for (const char* offline : {"", "/api/events", "api.example/init", "HTTP:/x"}) {
    EXPECT_FALSE(Url::Split(offline).has_value()) << offline;
  }
  EXPECT_FALSE(CurlLibrary::IsLoaded());
  EXPECT_TRUE(Url::Split("HTTPS://q.example/api").has_value());
  EXPECT_TRUE(CurlLibrary::IsLoaded());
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
