// The house banner and its band on the real template: geometry for a banner height, placement
// by gravity, heights and creative sizes that are 0 or nonsense, the band in kids mode, and a
// banner shown three times after one load reporting one showing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "sdk/ads/house_downloads.h"
#include "sdk/ads/loader_banner.h"
#include "sdk/ads/view_banner.h"
#include "sdk/ads/view_banner_fon.h"
#include "sdk/base/t_queue_ad_unit.h"
#include "tests/sdk/ads/house_fakes.h"
#include "tests/sdk/net/sdk_fakes.h"
#include "tests/sdk/views/views_fixture.h"

namespace Vemu {
namespace {

// The banner and band come from the views template that the base fixture builds, so the banner can
// be looked up only after the base SetUp. Tests either lay the banner out directly and read its
// collider and transform, or drive it through a LoaderBanner whose downloads are answered by hand.
// The creative sizes are static in ViewAdUnits, and TearDown resets them so that they do not reach
// the next test.
struct ViewBannerTest : kg_test::ViewsFixture {
  ViewBanner* banner = nullptr;

  void SetUp() override {
    kg_test::ViewsFixture::SetUp();
    banner = dynamic_cast<ViewBanner*>(IViewBanner::_this());
    ASSERT_NE(banner, nullptr);
  }
  void TearDown() override {
    ViewAdUnits::ResetConfig();
    kg_test::ViewsFixture::TearDown();
  }
};

TEST_F(ViewBannerTest, GeometryAndGravity) {
  banner->LayOut(0.1f);
  const engine::BoxCollider2D* tap =
      banner->Object().Find("Tap")->GetComponent<engine::BoxCollider2D>();
  // The width follows from the height at 6.4 to 1, so 0.1 gives 0.64. The offset of half the
  // height puts the tap area's lower edge on the banner's origin.
  EXPECT_NEAR(tap->Size().x, 0.64f, 1e-5f);
  EXPECT_NEAR(tap->Size().y, 0.1f, 1e-5f);
  EXPECT_NEAR(tap->Offset().y, 0.05f, 1e-5f);
  const float l = views->xLeft();
  struct Case {
    EGravity gravity;
    float x, y;
  };
  // Vertically the screen runs from -1 to 1. The origin is the bottom centre, so a top banner sits
  // at 1 - 0.1 = 0.9, and a side one is moved in from the edge by half its width, 0.32.
  const Case cases[] = {
      {EGravity::BOTTOM, 0.0f, -1.0f},           {EGravity::TOP, 0.0f, 0.9f},
      {EGravity::TOP_LEFT, l + 0.32f, 0.9f},     {EGravity::TOP_RIGHT, -l - 0.32f, 0.9f},
      {EGravity::BOTTOM_LEFT, l + 0.32f, -1.0f}, {EGravity::BOTTOM_RIGHT, -l - 0.32f, -1.0f},
  };
  for (const Case& c : cases) {
    banner->SetGravity(c.gravity);
    const engine::Vec3 p = banner->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, c.x, 1e-5f) << static_cast<int>(c.gravity);
    EXPECT_NEAR(p.y, c.y, 1e-5f) << static_cast<int>(c.gravity);
  }
  // An unknown gravity leaves the banner where it is.
  banner->SetGravity(static_cast<EGravity>(42));
  EXPECT_NEAR(banner->GetTransform().LocalPosition().x, -l - 0.32f, 1e-5f);
}

TEST_F(ViewBannerTest, NonsenseHeightsAndSizesKeepTheLastSaneOnes) {
  banner->LayOut(0.12f);
  // NaN is false in every ordered comparison, so a check such as h <= 0 alone would let it
  // through.
  for (const float h : {0.0f, -0.1f, 5.0f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity()}) {
    banner->LayOut(h);
    EXPECT_FLOAT_EQ(banner->bannerHeight(), 0.12f) << h;
  }
  ViewAdUnits::Set(10, 20, 30, 40, 50);
  // Values are judged one by one, not as a set: the first four are refused and keep 10, 20, 30 and
  // 40, while the valid 60 still replaces 50.
  ViewAdUnits::Set(0, -3, std::numeric_limits<float>::quiet_NaN(), 1e9f, 60);
  EXPECT_FLOAT_EQ(ViewAdUnits::_bannerSizeIO().m_screenHeight, 10);
  EXPECT_FLOAT_EQ(ViewAdUnits::_bannerSizeIO().m_screenWidth, 20);
  EXPECT_FLOAT_EQ(ViewAdUnits::_bannerSize().m_iconHeight, 30);
  EXPECT_FLOAT_EQ(ViewAdUnits::_bannerSize().m_screenHeight, 40);
  EXPECT_FLOAT_EQ(ViewAdUnits::_bannerSize().m_screenWidth, 60);
}

TEST_F(ViewBannerTest, BandStaysOffInKidsMode) {
  kg_test::FakeRodoZor ads;
  ViewBannerFon* band = ViewBannerFon::_this();
  ASSERT_NE(band, nullptr);
  ads.kidsMode = true;
  band->SetActive(true);
  EXPECT_FALSE(band->isShown());
}

TEST_F(ViewBannerTest, OneShowingPerLoadHoweverOftenShown) {
  kg_test::FakeDownloads downloads;
  kg_test::RecordingAdUnit unit;
  HouseDownloads::SetSource(&downloads);
  LoaderAdUnit::SetUrlDomins("https://img.example", "");
  LoaderBanner loader(unit);
  TBlock block;
  block.I = "/i.png";
  block.S = "/s.png";
  block.C = "/c";
  loader.Load(0, RuleCrossData(block), 1);
  downloads.AnswerAll(true);
  // Hide keeps the loaded creative, so Show works again without another Load, and only the first
  // one reports "showing".
  for (int i = 0; i < 3; ++i) {
    loader.Show(0);
    EXPECT_TRUE(banner->isShown());
    loader.Hide();
  }
  EXPECT_EQ(unit.calls, (std::vector<std::string>{"loaded", "showing"}));
  // The loader is finished with before the source is cleared, and the static pointer is cleared
  // before the local downloads object goes out of scope.
  loader.Destroy();
  HouseDownloads::SetSource(nullptr);
  LoaderAdUnit::ResetUrlDomins();
}

}  // namespace
}  // namespace Vemu
