// The one URL joiner of the house creatives: what it accepts, each refusal, and loopback http
// with and without the build's setting.
#include "sdk/base/url_join.h"

#include <gtest/gtest.h>

#include <string>

namespace Vemu {
namespace {

// Each row goes through Join once and is compared with the exact result. A refusal is an empty
// string rather than an error, so a row that expects "" fails if any address at all comes back.
TEST(UrlJoinTest, JoinsOrRefusesByTable) {
  struct Case {
    const char* domain;
    // A std::string because one path holds a zero byte: std::string("/a\0b", 4) keeps all four
    // characters, where a C string would end at "/a" and test another path.
    std::string path;
    bool allowLoopback;
    const char* expected;  // "" = refused
  };
  // A slash and kMaxLength letters make kMaxLength + 1 characters, so the path is over the limit
  // before any domain is added.
  const std::string longPath = "/" + std::string(UrlJoin::kMaxLength, 'a');
  const Case cases[] = {
      {"https://img.example", "/icons/a.png", false, "https://img.example/icons/a.png"},
      {"https://img.example:8443", "/a.png?v=2", false, "https://img.example:8443/a.png?v=2"},
      {"https://[2001:db8::1]:443", "/a", false, "https://[2001:db8::1]:443/a"},
      // Nothing is inserted or removed between domain and path.
      {"https://img.example/", "/a.png", false, ""},
      {"https://img.example/base", "/a.png", false, ""},
      {"https://img.example?x=1", "/a.png", false, ""},
      {"https://user@img.example", "/a.png", false, ""},
      {"https://img.example:0", "/a", false, ""},
      {"https://img.example:65536", "/a", false, ""},
      {"https://img.example:", "/a", false, ""},
      {"https://", "/a", false, ""},
      {"https://.example", "/a", false, ""},
      {"ftp://img.example", "/a", false, ""},
      {"javascript:alert(1)", "/a", false, ""},
      {"HTTPS://img.example", "/a", false, ""},
      {"", "/a", false, ""},
      // The path.
      {"https://img.example", "", false, ""},
      {"https://img.example", "/", false, ""},
      {"https://img.example", "a.png", false, ""},
      {"https://img.example", "//evil.example/a.png", false, ""},
      {"https://img.example", "/@evil.example", false, ""},
      {"https://img.example", "/a\\b", false, ""},
      {"https://img.example", "/a b", false, ""},
      {"https://img.example", "/a\tb", false, ""},
      {"https://img.example", "/a\nb", false, ""},
      {"https://img.example", std::string("/a\0b", 4), false, ""},
      {"https://img.example", "/a\x7f", false, ""},
      {"https://img.example", longPath, false, ""},
      // Plain http: loopback hosts only, and only with the setting.
      {"http://127.0.0.1:8080", "/a.png", true, "http://127.0.0.1:8080/a.png"},
      {"http://localhost:8080", "/a.png", true, "http://localhost:8080/a.png"},
      {"http://[::1]:8080", "/a.png", true, "http://[::1]:8080/a.png"},
      {"http://127.0.0.1:8080", "/a.png", false, ""},
      {"http://localhost", "/a.png", false, ""},
      {"http://img.example", "/a.png", true, ""},
      {"http://127.0.0.1.evil.example", "/a.png", true, ""},
      {"http://localhost.evil.example", "/a.png", true, ""},
      {"http://ev1.localhost:8080", "/a.png", true, "http://ev1.localhost:8080/a.png"},
      {"http://127.0.0.256", "/a.png", true, ""},
      {"http://evil.localhost.example", "/a.png", true, ""},
      // The program's own resources.
      {"res://", "/Vemu/GameTop/bus.png", false, "res://Vemu/GameTop/bus.png"},
      {"res://", "/Vemu/../../etc/passwd", false, ""},
      {"res://", "//etc/passwd", false, ""},
      {"res://", "/Vemu/a b.png", false, ""},
      {"res://", "/Vemu/./a.png", false, ""},
      {"res://x", "/Vemu/a.png", false, ""},
  };
  // EXPECT lets the remaining rows run after a failure, and the message names the row, which the
  // shared source line cannot.
  for (const Case& c : cases) {
    EXPECT_EQ(UrlJoin::Join(c.domain, c.path, c.allowLoopback), c.expected)
        << c.domain << " + " << c.path << " loopback " << c.allowLoopback;
  }
}

TEST(UrlJoinTest, DomainsForStorageAreTheServersOnly) {
  EXPECT_TRUE(UrlJoin::IsDomainValid("https://img.example", false));
  EXPECT_TRUE(UrlJoin::IsDomainValid("http://127.0.0.1:9", true));
  EXPECT_FALSE(UrlJoin::IsDomainValid("http://127.0.0.1:9", false));
  EXPECT_FALSE(UrlJoin::IsDomainValid("https://img.example/", false));
  EXPECT_FALSE(UrlJoin::IsDomainValid("res://", false));
  EXPECT_FALSE(UrlJoin::IsDomainValid("", false));
  // The shipped build refuses loopback http.
  EXPECT_FALSE(UrlJoin::AllowLoopbackHttp());
}

TEST(UrlJoinTest, ResourcePathOfResourceAddressesOnly) {
  EXPECT_EQ(UrlJoin::ResourcePath("res://Vemu/GameTop/bus.png"), "Vemu/GameTop/bus.png");
  // A path that climbs with ".." gives an empty string, not a tidied path. An address of another
  // scheme gives the same, so a caller must check for empty before using the result.
  EXPECT_EQ(UrlJoin::ResourcePath("res://Vemu/../x"), "");
  EXPECT_EQ(UrlJoin::ResourcePath("https://img.example/a"), "");
}

}  // namespace
}  // namespace Vemu
