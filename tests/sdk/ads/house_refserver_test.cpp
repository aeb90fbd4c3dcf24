// The house loaders against the reference server in process: its creatives download and load,
// a missing one fails with its step's code, and plain http to it needs the loopback setting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/render/image_decoder.h"
#include "sdk/ads/loader_interstitial.h"
#include "sdk/ads/loader_reward.h"
#include "sdk/base/t_queue_ad_unit.h"
#include "sdk/base/umtd.h"
#include "sdk/base/vemu_settings.h"
#include "tests/sdk/ads/house_fakes.h"
#include "tests/sdk/net/net_fixture.h"

namespace Vemu {
namespace {

// Paths built from a creative's name are relative, and the loaders complete them with the domain
// given to SetUrlDomins. The fixture installs the SDL image decoder and points both domains at the
// in-process server; TearDown undoes this and the settings change, since they are shared statics.
// A test loads, calls Wait, then reads what the recording unit noted.
RuleCrossData Creative(const std::string& _name, const std::string& _video = "") {
  TBlock block;
  block.Y = _name;
  block.I = "/i/" + _name + ".png";
  block.S = "/s/" + _name + ".png";
  block.V = _video;
  block.C = "/c/" + _name;
  return RuleCrossData(block);
}

struct HouseRefServerTest : kg_test::NetFixture {
  UMTD& dispatcher = world.CreateObject("UMTD").AddComponent<UMTD>();
  kg_test::RecordingAdUnit unit;
  VemuSettings saved = VemuSettings::Current();

  void SetUp() override {
    kg_test::NetFixture::SetUp();
    engine::ImageDecoder::SetCurrent(std::make_shared<engine::sdl::SdlImageDecoder>());
    AllowLoopback(true);
  }
  void TearDown() override {
    LoaderAdUnit::ResetUrlDomins();
    VemuSettings::SetCurrent(saved);
    engine::ImageDecoder::SetCurrent(nullptr);
    kg_test::NetFixture::TearDown();
  }
  void AllowLoopback(bool _allow) {
    // Starting from the saved copy changes this one flag only. It must be current before
    // SetUrlDomins, which accepts or refuses the address by it; the reset drops a domain accepted
    // earlier, so a refusal leaves the default.
    VemuSettings s = saved;
    s.m_allowLoopbackHttp = _allow;
    VemuSettings::SetCurrent(s);
    LoaderAdUnit::ResetUrlDomins();
    LoaderAdUnit::SetUrlDomins(server.BaseUrl(), server.BaseUrl());
  }
  void Wait() {
    // One answer may lead to a further step of the load, so settling and stepping alternate; a
    // zero step advances no time.
    for (int i = 0; i < 5; ++i) {
      Settle();
      world.Step(0.0f);
    }
  }
};

TEST_F(HouseRefServerTest, CreativesLoadFromTheServer) {
  struct Case {
    bool reward;
    RuleCrossData creative;
    std::string outcome;
  };
  // The failure codes differ by asset: 103 for a missing video whose pictures exist, 111 for a
  // missing picture.
  const Case cases[] = {
      {false, Creative("house-inter-1"), "loaded"},
      {true, Creative("house-inter-1", "/v/house-inter-1.mp4"), "loaded"},
      {true, Creative("house-inter-1", "/v/missing.mp4"), "failed 103"},
      {false, Creative("missing"), "failed 111"},
  };
  for (const Case& c : cases) {
    unit.calls.clear();
    std::unique_ptr<LoaderAdUnit> loader;
    if (c.reward) {
      loader = std::make_unique<LoaderReward>(unit);
    } else {
      loader = std::make_unique<LoaderInterstitial>(unit);
    }
    loader->Load(0, c.creative, 1);
    Wait();
    EXPECT_EQ(unit.calls, std::vector<std::string>{c.outcome}) << c.creative._vemuAdId();
  }
  EXPECT_FALSE(Requests("/i/house-inter-1.png").empty());
}

TEST_F(HouseRefServerTest, PlainHttpNeedsTheLoopbackSetting) {
  AllowLoopback(false);
  EXPECT_EQ(LoaderAdUnit::_domenUrlImage(), "res://");  // the server's http domain was refused
  LoaderInterstitial loader(unit);
  loader.Load(0, Creative("house-inter-1"), 1);
  Wait();
  // A picture the server lacks gives the same code; the empty request list shows that here nothing
  // was sent.
  EXPECT_EQ(unit.calls, std::vector<std::string>{"failed 111"});
  EXPECT_TRUE(Requests("/i/house-inter-1.png").empty());
}

}  // namespace
}  // namespace Vemu
