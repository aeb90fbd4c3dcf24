// The placeholder test ads on the SDK's views: the band at the banner's gravity, the full-screen
// card counting its seconds down, both changed only on the main thread.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "sdk/ads/placeholder_ad_surface.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

using Vemu::PlaceholderAdSurface;

struct PlaceholderAdSurfaceTest : ViewsFixture {
  [[nodiscard]] float BannerY() const {
    return Find("PlaceholderAds/Banner").GetTransform().LocalPosition().y;
  }
  [[nodiscard]] std::string Countdown() const {
    return Find("PlaceholderAds/Card/Countdown").GetComponent<engine::TextMesh>()->Text();
  }
};

TEST_F(PlaceholderAdSurfaceTest, BannerAtItsGravityAndACardCountingDown) {
  PlaceholderAdSurface::ShowBanner("Test ad", 0);
  EXPECT_FALSE(PlaceholderAdSurface::IsBannerShown());  // queued for the next drain
  Frame();
  ASSERT_TRUE(PlaceholderAdSurface::IsBannerShown());
  EXPECT_GT(BannerY(), 0.8f);  // at the top
  PlaceholderAdSurface::ShowBanner("Test ad", 1);
  Frame();
  EXPECT_LT(BannerY(), -0.8f);  // at the bottom

  PlaceholderAdSurface::ShowFullScreen("Test ad", 3);
  Frame();
  ASSERT_TRUE(PlaceholderAdSurface::IsFullScreenShown());
  EXPECT_EQ(Countdown(), "3");
  Seconds(1.1f);
  EXPECT_EQ(Countdown(), "2");
  PlaceholderAdSurface::HideFullScreen();
  PlaceholderAdSurface::HideBanner();
  Frame();
  EXPECT_FALSE(PlaceholderAdSurface::IsFullScreenShown());
  EXPECT_FALSE(PlaceholderAdSurface::IsBannerShown());
}

}  // namespace
}  // namespace kg_test
