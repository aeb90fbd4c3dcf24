// The house loaders on a fake ad unit and fake downloads: the download chains and failure codes
// per type, the joined addresses, generations (stale answers dropped), creative copies, and the
// domains that reach the loaders before any loader exists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/ads/ad_view_components.h"
#include "sdk/ads/house_downloads.h"
#include "sdk/ads/house_loader_factory.h"
#include "sdk/ads/loader_ad_unit.h"
#include "sdk/ads/loader_banner.h"
#include "sdk/ads/loader_game_top.h"
#include "sdk/ads/loader_interstitial.h"
#include "sdk/ads/loader_reward.h"
#include "sdk/ads/view_ad_units.h"
#include "sdk/base/i_loader_ad_unit.h"
#include "sdk/base/i_view_ad_units.h"
#include "sdk/base/t_queue_ad_unit.h"
#include "sdk/base/umtd.h"
#include "tests/sdk/ads/house_fakes.h"
#include "tests/sdk/net/sdk_fixture.h"

namespace Vemu {
namespace {

using kg_test::FakeDownloads;
using kg_test::RecordingAdUnit;

// An empty icon, screen or video string stands for a creative that lacks that part. The id and
// title are the same for every case because the tests tell creatives apart by their addresses.
RuleCrossData Creative(std::string _icon, std::string _screen, std::string _video = "",
                       std::string _click = "/click/1") {
  TBlock block;
  block.Y = "ad-1";
  block.I = std::move(_icon);
  block.S = std::move(_screen);
  block.V = std::move(_video);
  block.C = std::move(_click);
  block.T = "Title";
  return RuleCrossData(block);
}

// The world must stay declared before the dispatcher, whose initializer uses it, since members are
// built in declaration order. The dispatcher is only a reference to a component owned by the
// world, and it runs queued answers when a test calls Drain.
struct HouseLoadersTest : kg_test::SdkFixture {
  engine::World world;
  UMTD& dispatcher = world.CreateObject("UMTD").AddComponent<UMTD>();
  FakeDownloads downloads;
  RecordingAdUnit unit;

  void SetUp() override {
    kg_test::SdkFixture::SetUp();
    // The domains are static, so values left by another test are cleared before the test's own are
    // set.
    LoaderAdUnit::ResetUrlDomins();
    LoaderAdUnit::SetUrlDomins("https://img.example", "https://video.example");
    HouseDownloads::SetSource(&downloads);
  }
  void TearDown() override {
    // Answers still queued are run first, while the fake downloads and the recording unit are in
    // place; only then is the source taken away.
    dispatcher.Drain();
    HouseDownloads::SetSource(nullptr);
    LoaderAdUnit::ResetUrlDomins();
    kg_test::SdkFixture::TearDown();
  }
};

// Parts are fetched one after another, and the first failure ends the chain with a code for that
// step. For a banner with an icon, 111 means the icon failed and 112 the picture. A banner whose
// picture is its only part reports 103, the code a reward uses for its video. The game top has its
// own pair, 1001 without an icon and 1010 for a failed one.
TEST_F(HouseLoadersTest, DownloadChainsAndCodesPerType) {
  struct Case {
    const char* name;
    EAdUnitType::E type;
    RuleCrossData creative;
    // The length matters as well: each entry needs a waiting download, and none may be left over
    // afterwards. An empty list means the loader must fail without asking for anything.
    std::vector<bool> answers;  // one per download, in order
    std::vector<std::string> urls;
    std::string outcome;
  };
  const std::string icon = "https://img.example/i.png";
  const std::string screen = "https://img.example/s.png";
  const Case cases[] = {
      {"banner icon then picture",
       EAdUnitType::_BANNER,
       Creative("/i.png", "/s.png"),
       {true, true},
       {icon, screen},
       "loaded"},
      {"banner picture only",
       EAdUnitType::_BANNER,
       Creative("", "/s.png"),
       {true},
       {screen},
       "loaded"},
      {"banner picture only fails",
       EAdUnitType::_BANNER,
       Creative("", "/s.png"),
       {false},
       {screen},
       "failed 103"},
      {"banner neither", EAdUnitType::_BANNER, Creative("", ""), {}, {}, "failed 100"},
      {"banner icon fails",
       EAdUnitType::_BANNER,
       Creative("/i.png", "/s.png"),
       {false},
       {icon},
       "failed 111"},
      {"banner picture fails",
       EAdUnitType::_BANNER,
       Creative("/i.png", "/s.png"),
       {true, false},
       {icon, screen},
       "failed 112"},
      {"interstitial",
       EAdUnitType::_INTERSTITIAL,
       Creative("/i.png", "/s.png"),
       {true, true},
       {icon, screen},
       "loaded"},
      {"interstitial without icon",
       EAdUnitType::_INTERSTITIAL,
       Creative("", "/s.png"),
       {},
       {},
       "failed 100"},
      {"interstitial without picture",
       EAdUnitType::_INTERSTITIAL,
       Creative("/i.png", ""),
       {true},
       {icon},
       "failed 112"},
      {"reward without video",
       EAdUnitType::_REWARD,
       Creative("/i.png", "/s.png"),
       {true, true},
       {icon, screen},
       "loaded"},
      {"reward with video",
       EAdUnitType::_REWARD,
       Creative("/i.png", "/s.png", "/v.mp4"),
       {true, true, true},
       {icon, screen, "https://video.example/v.mp4"},
       "loaded"},
      {"reward video fails",
       EAdUnitType::_REWARD,
       Creative("/i.png", "/s.png", "/v.mp4"),
       {true, true, false},
       {icon, screen, "https://video.example/v.mp4"},
       "failed 103"},
      {"reward without icon", EAdUnitType::_REWARD, Creative("", "/s.png"), {}, {}, "failed 100"},
      {"game top", EAdUnitType::_GAME_TOP, Creative("/i.png", ""), {true}, {icon}, "loaded"},
      {"game top without icon",
       EAdUnitType::_GAME_TOP,
       Creative("", "/s.png"),
       {},
       {},
       "failed 1001"},
      {"game top icon fails",
       EAdUnitType::_GAME_TOP,
       Creative("/i.png", ""),
       {false},
       {icon},
       "failed 1010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    downloads.urls.clear();
    unit.calls.clear();
    const std::unique_ptr<IClientAdUnit> loader =
        MakeHouseLoader(c.type, EAdNetworkType::_CROSS_PROMOTION, unit);
    ASSERT_NE(loader, nullptr);
    loader->Load(0, c.creative, 7);
    // Nothing may be reported until the last answer is in. In "reward video fails" the icon and
    // picture succeed in silence, the third answer is false, and only then does "failed 103"
    // appear. The ASSERT also keeps Answer from taking the front of an empty queue.
    for (const bool ok : c.answers) {
      ASSERT_FALSE(downloads.pending.empty());
      EXPECT_TRUE(unit.calls.empty());
      downloads.Answer(ok);
    }
    dispatcher.Drain();  // refused addresses answer on the next drain
    EXPECT_TRUE(downloads.pending.empty());
    EXPECT_EQ(downloads.urls, c.urls);
    // Comparing the whole vector proves that exactly one outcome was reported, not just that the
    // right one is among several.
    EXPECT_EQ(unit.calls, std::vector<std::string>{c.outcome});
  }
}

// The factory returns null for combinations without a house loader, so callers must check the
// result before using it. The same banner type gets a loader or none depending on the network.
TEST_F(HouseLoadersTest, NativeNetworksHaveNoHouseLoader) {
  EXPECT_EQ(MakeHouseLoader(EAdUnitType::_BANNER, EAdNetworkType::_ADMOB, unit), nullptr);
  EXPECT_EQ(MakeHouseLoader(EAdUnitType::_GAME_LIST, EAdNetworkType::_GAME_OFFERS, unit), nullptr);
  EXPECT_NE(MakeHouseLoader(EAdUnitType::_BANNER, EAdNetworkType::_EXCHANGE, unit), nullptr);
}

// A missing creative is reported inside Load itself, with no Drain needed, unlike a refused
// address, which is answered later through the dispatcher.
TEST_F(HouseLoadersTest, RuleWithoutCreativeFailsAtOnce) {
  LoaderInterstitial loader(unit);
  loader.Load(1, nullptr, 3);
  EXPECT_EQ(unit.calls, std::vector<std::string>{"failed 100"});
  EXPECT_TRUE(downloads.urls.empty());
}

TEST_F(HouseLoadersTest, StaleAnswersAreDropped) {
  {  // a newer Load: the first creative's icon must not join the second creative
    LoaderBanner loader(unit);
    loader.Load(0, Creative("/a-icon.png", "/a.png"), 1);
    loader.Load(0, Creative("/b-icon.png", "/b.png"), 2);
    // The fake answers the oldest request first, so this is the first creative's icon. Had the
    // loader accepted it, it would have gone on to request "/b.png" and two downloads would be
    // waiting instead of one.
    downloads.Answer(true);  // A's icon, late
    EXPECT_TRUE(unit.calls.empty());
    EXPECT_EQ(downloads.pending.size(), 1u);
    // AnswerAll runs until the queue is empty, so it also answers the picture that is requested
    // only after the second icon arrives.
    downloads.AnswerAll(true);  // B's icon, then B's picture
    EXPECT_EQ(downloads.urls.back(), "https://img.example/b.png");
    EXPECT_EQ(unit.calls, std::vector<std::string>{"loaded"});
    EXPECT_EQ(loader.ruleCrossData()._urlClick(), "/click/1");
  }
  unit.calls.clear();
  {  // Destroy
    LoaderInterstitial loader(unit);
    loader.Load(0, Creative("/i.png", "/s.png"), 1);
    // After Destroy the late icon must neither be reported nor kept, which is why GetIcon is
    // checked as well as the calls.
    loader.Destroy();
    downloads.AnswerAll(true);
    EXPECT_TRUE(unit.calls.empty());
    EXPECT_EQ(loader.GetIcon(), nullptr);
  }
  {  // the loader gone before its download ends
    auto loader = std::make_unique<LoaderGameTop>(unit);
    loader->Load(9, Creative("/i.png", ""), 1);
    // The callback is still held by the fake downloads when the loader is freed. It has to notice
    // that its loader is gone before touching any member.
    loader.reset();
    downloads.AnswerAll(true);
    EXPECT_TRUE(unit.calls.empty());
  }
}

// The creative goes out of scope before its icon is answered, so the click address and icon can
// only come from the loader's own copy.
TEST_F(HouseLoadersTest, CreativeIsCopied) {
  LoaderGameTop loader(unit);
  {
    const RuleCrossData creative = Creative("/i.png", "", "", "/store/7");
    loader.Load(9, creative, 1);
  }
  downloads.AnswerAll(true);
  EXPECT_EQ(loader.ruleCrossData()._urlClick(), "/store/7");
  EXPECT_NE(loader.GetIcon(), nullptr);
}

TEST_F(HouseLoadersTest, RefusedAddressesDownloadNothing) {
  LoaderAdUnit::ResetUrlDomins();
  LoaderAdUnit::SetUrlDomins("http://img.example", "");  // refused: keeps the default
  LoaderInterstitial loader(unit);
  // An address starting with two slashes names its own host instead of a path under the image
  // domain, so the icon is refused. The chain stops there, and the valid picture address is never
  // requested: the code is 111, not 112.
  loader.Load(0, Creative("//evil.example/i.png", "/s.png"), 1);
  EXPECT_TRUE(unit.calls.empty());  // never inside Load
  dispatcher.Drain();
  EXPECT_TRUE(downloads.urls.empty());
  EXPECT_EQ(unit.calls, std::vector<std::string>{"failed 111"});
}

TEST_F(HouseLoadersTest, DomainsFromTheStoreWhenNoLoaderExistedAtConfiguration) {
  LoaderAdUnit::ResetUrlDomins();
  Store()._domenUrlImage("https://stored.example");
  EXPECT_EQ(LoaderAdUnit::_domenUrlImage(), "https://stored.example");
  Store()._domenUrlImage("");
  EXPECT_EQ(LoaderAdUnit::_domenUrlImage(), "res://");
  EXPECT_EQ(LoaderAdUnit::_domenUrlVideo(), "");
  // The configuration's slot exists as soon as a loader was made, and validates.
  ILoaderAdUnit::Set_this(nullptr);
  LoaderGameTop loader(unit);
  ASSERT_NE(ILoaderAdUnit::_this(), nullptr);
  // The two domains are judged separately: the https image domain is taken even though the video
  // value beside it is refused and stays empty.
  ILoaderAdUnit::_this()->SetUrlDomins("https://img2.example", "javascript:x");
  EXPECT_EQ(LoaderAdUnit::_domenUrlImage(), "https://img2.example");
  EXPECT_EQ(LoaderAdUnit::_domenUrlVideo(), "");
}

TEST_F(HouseLoadersTest, BundledPicturesComeFromTheResources) {
  HouseDownloads::SetSource(nullptr);
  LoaderGameTop loader(unit);
  loader.SetDomenUrlImage("res://");
  loader.Load(9, Creative("/Vemu/GameTop/missing.png", ""), 1);
  dispatcher.Drain();
  EXPECT_EQ(unit.calls, std::vector<std::string>{"failed 1010"});
}

}  // namespace
}  // namespace Vemu

namespace Vemu {
namespace {

// The first configuration comes before any view exists: its sizes and domains are kept.
TEST_F(HouseLoadersTest, ConfigurationBeforeTheViewsIsKept) {
  // Both slots are emptied to imitate a fresh start, so the registration alone must fill them,
  // without any view or loader being created.
  IViewAdUnits::Set_this(nullptr);
  ILoaderAdUnit::Set_this(nullptr);
  RegisterAdViewComponents();  // the program's start
  ASSERT_NE(IViewAdUnits::_this(), nullptr);
  ASSERT_NE(ILoaderAdUnit::_this(), nullptr);
  // The values are read back through static getters, which is how views created later can still
  // see them: 180 comes back as the icon height and 1280 as the screen width.
  IViewAdUnits::_this()->Set(180, 720, 1280);
  IViewAdUnits::_this()->SetUrlDomins("https://click.example");
  EXPECT_FLOAT_EQ(ViewAdUnits::_interSize().m_iconHeight, 180);
  EXPECT_FLOAT_EQ(ViewAdUnits::_interSize().m_screenWidth, 1280);
  EXPECT_EQ(ViewAdUnits::_domenUrlClick(), "https://click.example");
  // The fixture's TearDown resets only the loaders' domains, so this test has to clear the views'
  // static configuration itself.
  ViewAdUnits::ResetConfig();
}

}  // namespace
}  // namespace Vemu
