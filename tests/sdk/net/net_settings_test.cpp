// The request layer's settings: the SDK centre's template component, the runtime's --config
// overrides on top, and values of the wrong kind or out of range ignored.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/config.h"
#include "sdk/net/net_settings.h"

namespace Vemu {
namespace {

struct NetSettingsTest : ::testing::Test {
  void TearDown() override { engine::Config::Set(nlohmann::json::object()); }
};

const nlohmann::json kTemplate = nlohmann::json::parse(R"({"object": {"components": [
  {"type": "RodoZor", "_URL_QURATOR": "https://wrong.example"},
  {"type": "VemuCenter", "_URL_QURATOR": "https://q.example/", "_URL_EVENTS": "https://eNN.example",
   "m_totalTimeoutSeconds": 12, "m_connectTimeoutSeconds": -1, "m_maxImageSide": 512,
   "m_maxAnswerBytes": "big", "_URL_SESSION": 7}]}})");

TEST_F(NetSettingsTest, TemplateValuesWithTheirDefaults) {
  const NetSettings s = NetSettings::FromTemplate(kTemplate);
  const NetSettings defaults;
  EXPECT_EQ(s._URL_QURATOR, "https://q.example");  // no trailing "/"
  EXPECT_EQ(s._URL_EVENTS, "https://eNN.example");
  EXPECT_EQ(s._URL_SESSION, defaults._URL_SESSION);
  EXPECT_EQ(s.m_totalTimeoutSeconds, 12.0);
  EXPECT_EQ(s.m_connectTimeoutSeconds, 10.0);
  EXPECT_EQ(s.m_maxImageSide, 512);
  EXPECT_EQ(s.m_maxAnswerBytes, 256u * 1024u);
  EXPECT_EQ(defaults.m_maxImageBytes, 8u * 1024u * 1024u);
  EXPECT_EQ(defaults.m_maxImageSide, 4096);
  EXPECT_TRUE(defaults._URL_EVENTS.empty());  // no endpoint: offline
}

TEST_F(NetSettingsTest, ConfigOverridesTheTemplate) {
  engine::Config::Set(nlohmann::json::parse(R"({"_URL_QURATOR": "http://127.0.0.1:8080",
      "_URL_QURATOR_RESERVE": "http://127.0.0.1:8081", "m_connectTimeoutSeconds": 0.5,
      "m_maxVideoBytes": 1000, "m_allowLoopbackHttp": true})"));
  const NetSettings s = NetSettings::FromTemplate(kTemplate);
  EXPECT_EQ(s._URL_QURATOR, "http://127.0.0.1:8080");
  EXPECT_EQ(s._URL_QURATOR_RESERVE, "http://127.0.0.1:8081");
  EXPECT_EQ(s.m_connectTimeoutSeconds, 0.5);
  EXPECT_EQ(s.m_totalTimeoutSeconds, 12.0);
  EXPECT_EQ(s.m_maxVideoBytes, 1000u);
  // Without a template the defaults stand, with the same overrides.
  EXPECT_EQ(NetSettings::Load("Vemu/noSuchTemplate")._URL_QURATOR, "http://127.0.0.1:8080");
}

// The account id and the token travel in every address: plain http only to this machine, and only
// when the setting allows it; any other endpoint over http is left empty (offline).
TEST_F(NetSettingsTest, PlainHttpOnlyToThisMachineWhenAllowed) {
  struct Case {
    const char* url;
    bool allowLoopback;
    bool kept;
  };
  const Case cases[] = {
      {"https://q.example", false, true},
      {"HTTPS://q.example", false, true},
      {"http://q.example", false, false},
      {"http://q.example", true, false},
      {"http://127.0.0.1:8787", false, false},
      {"http://127.0.0.1:8787", true, true},
      {"http://127.3.2.1", true, true},
      {"http://localhost:8787", true, true},
      {"http://evNN.localhost:8787", true, true},
      {"http://[::1]:8787", true, true},
      {"http://127.0.0.1.evil.example", true, false},
      {"http://127.0.0.1@evil.example", true, false},
      {"http://localhost.evil.example", true, false},
      {"http://[::1].evil.example", true, false},
      {"ftp://127.0.0.1", true, false},
  };
  for (const Case& c : cases) {
    engine::Config::Set({{"_URL_QURATOR", c.url},
                         {"_URL_EVENTS", c.url},
                         {"m_allowLoopbackHttp", c.allowLoopback}});
    const NetSettings s = NetSettings::FromTemplate(kTemplate);
    EXPECT_EQ(s._URL_QURATOR.empty(), !c.kept) << c.url << " " << c.allowLoopback;
    EXPECT_EQ(s._URL_EVENTS.empty(), !c.kept) << c.url << " " << c.allowLoopback;
  }
  engine::Config::Set(nlohmann::json::object());
}

}  // namespace
}  // namespace Vemu
