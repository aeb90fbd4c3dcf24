// The house interstitial and reward views on their real template: the close countdown (its cap
// too), closing once and in order, a creative that cannot be drawn, the reward at the end of its
// count, and the redirect through the gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/house_downloads.h"
#include "sdk/ads/i_view_interstitial.h"
#include "sdk/ads/loader_interstitial.h"
#include "sdk/ads/loader_reward.h"
#include "sdk/ads/view_interstitial.h"
#include "sdk/base/t_queue_ad_unit.h"
#include "sdk/views/a_button.h"
#include "sdk/views/i_view_parent_control.h"
#include "sdk/views/i_views_full_screens.h"
#include "tests/sdk/ads/house_fakes.h"
#include "tests/sdk/views/views_fixture.h"

namespace Vemu {
namespace {

using kg_test::FakeDownloads;
using kg_test::RecordingAdUnit;

// House creatives are loaded through fake downloads and shown on the template's interstitial and
// reward views, both of class ViewInterstitial. Ready brings a loader to the loaded state and
// empties the unit's record, so what follows holds only events of the showing. Tests then advance
// frames, tap the button that autoplayButton returns and compare the recorded events in order. The
// download source and domains are static, so SetUp installs them and TearDown removes them before
// the fixture's fake is destroyed.
RuleCrossData Creative(std::string _click = "/click/7") {
  TBlock block;
  block.Y = "ad-7";
  block.I = "/i.png";
  block.S = "/s.png";
  block.C = std::move(_click);
  block.T = "A game";
  block.D = "Fun for everyone";
  return RuleCrossData(block);
}

struct HouseViewsTest : kg_test::ViewsFixture {
  FakeDownloads downloads;
  RecordingAdUnit unit;

  void SetUp() override {
    kg_test::ViewsFixture::SetUp();
    LoaderAdUnit::SetUrlDomins("https://img.example", "");
    HouseDownloads::SetSource(&downloads);
  }
  void TearDown() override {
    HouseDownloads::SetSource(nullptr);
    LoaderAdUnit::ResetUrlDomins();
    kg_test::ViewsFixture::TearDown();
  }
  // The load stays open until AnswerAll. The record must be empty on entry, since it is compared
  // with exactly one "loaded"; a failed ASSERT here leaves only this helper, not the calling test.
  template <typename Loader>
  void Ready(Loader& _loader, const RuleCrossData& _creative = Creative()) {
    _loader.Load(0, _creative, 1);
    downloads.AnswerAll(true);
    ASSERT_EQ(unit.calls, std::vector<std::string>{"loaded"});
    unit.calls.clear();
  }
  static ViewInterstitial& Inter() {
    return *dynamic_cast<ViewInterstitial*>(IViewInterstitial::_interstitial());
  }
  static ViewInterstitial& Reward() {
    return *dynamic_cast<ViewInterstitial*>(IViewInterstitial::_reward());
  }
  // The close button's texts, once per whole second, until it can be pressed.
  std::vector<std::string> Countdown(ViewInterstitial& _view) {
    std::vector<std::string> seen;
    // The frame limit turns a view that never becomes closable into a failed comparison instead of
    // an endless loop.
    for (int frame = 0; frame < 60 * 40 && !_view.isClosable(); ++frame) {
      if (seen.empty() || seen.back() != _view.closeText()) seen.push_back(_view.closeText());
      Frame();
    }
    // The text at the moment of closing is added without a comparison. With a delay of 0 the loop
    // body never runs, and this line alone gives the expected list of one empty text.
    seen.push_back(_view.closeText());
    return seen;
  }
};

TEST_F(HouseViewsTest, CloseCountdownByDelay) {
  struct Case {
    int time;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {3, {"3", "2", "1", ""}},
      {0, {""}},
      {-4, {""}},
      {99, {"5", "4", "3", "2", "1", ""}},  // the server's delay is capped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    LoaderInterstitial loader(unit);
    Ready(loader);
    Inter().Show(&loader, &unit, "/click/7", c.time);
    EXPECT_EQ(unit.calls, std::vector<std::string>{"showing"});
    EXPECT_TRUE(IViewsFullScreens::_this()->isBlocking());
    // There is no button to press while the count runs, so it exists straight after Show only for
    // a delay of 0 or less.
    EXPECT_EQ(Inter().autoplayButton() != nullptr, c.time <= 0);
    EXPECT_EQ(Countdown(Inter()), c.texts);
    ASSERT_NE(Inter().autoplayButton(), nullptr);
    Tap(Inter().autoplayButton()->Object());
    // Closing takes some frames after the tap, and "closed" has to be recorded before "destroy".
    Seconds(0.5f);
    EXPECT_EQ(unit.calls, (std::vector<std::string>{"showing", "closed", "destroy"}));
    EXPECT_FALSE(Inter().isShown());
    EXPECT_FALSE(IViewsFullScreens::_this()->isBlocking());
    // The next pass calls Ready, which would fail on events left over from this one.
    unit.calls.clear();
  }
}

TEST_F(HouseViewsTest, ClosingIsOnceAndNeverBeforeTheCount) {
  LoaderInterstitial loader(unit);
  Ready(loader);
  loader.Show(2);
  AButton* close = Inter().autoplayButton();
  EXPECT_EQ(close, nullptr);
  Seconds(2.5f);
  close = Inter().autoplayButton();
  ASSERT_NE(close, nullptr);
  loader.Destroy();  // the loader goes while the ad is up: closing then calls into nothing
  Tap(close->Object());
  Seconds(0.5f);
  // The tap still closes the view, but with the loader destroyed neither "closed" nor "destroy"
  // reaches the unit.
  EXPECT_EQ(unit.calls, std::vector<std::string>{"showing"});
}

TEST_F(HouseViewsTest, NothingToDrawEndsTheRequestAtOnce) {
  LoaderInterstitial loader(unit);  // never loaded: no pictures
  Inter().Show(&loader, &unit, "/c", 3);
  // No "showing" is reported, yet the unit still gets both closing events, so it is not left
  // waiting for an ad that never appeared.
  EXPECT_EQ(unit.calls, (std::vector<std::string>{"closed", "destroy"}));
  EXPECT_FALSE(Inter().isShown());
  EXPECT_FALSE(IViewsFullScreens::_this()->isBlocking());
}

TEST_F(HouseViewsTest, RewardCountsThenRewardsThenCloses) {
  LoaderReward loader(unit);
  Ready(loader);
  loader.Show(2);
  EXPECT_EQ(Countdown(Reward()), (std::vector<std::string>{"2", "1", ""}));
  // The reward is given when the count ends, before any tap; closing afterwards adds only the
  // closing events.
  EXPECT_EQ(unit.calls, (std::vector<std::string>{"showing", "rewarded"}));
  Tap(Reward().autoplayButton()->Object());
  Seconds(0.5f);
  EXPECT_EQ(unit.calls, (std::vector<std::string>{"showing", "rewarded", "closed", "destroy"}));
}

TEST_F(HouseViewsTest, RedirectReportsTheClickAndAsksTheGate) {
  for (const char* click : {"/click/7", ""}) {
    SCOPED_TRACE(click);
    unit.calls.clear();
    LoaderInterstitial loader(unit);
    Ready(loader, Creative(click));
    // A delay of 0 makes the ad closable at once, so the tap at the end of the pass needs no
    // countdown.
    loader.Show(0);
    unit.calls.clear();
    AButton redirect;
    redirect.SetEButton(EButton::_REDIRECT);
    Inter().OnClick(redirect);
    // An empty click path makes the redirect do nothing: no "clicked" event and no gate.
    const bool asked = *click != '\0';
    EXPECT_EQ(unit.calls, asked ? std::vector<std::string>{"clicked"} : std::vector<std::string>{});
    EXPECT_EQ(IViewParentControl::isLinkOut(), asked);
    Seconds(1.0f);
    EXPECT_TRUE(center.opened.empty());  // nothing opens without the gate's answer
    if (asked) {
      auto* gate = dynamic_cast<AView*>(IViewParentControl::_this());
      Tap(gate->autoplayButton()->Object());  // the autoplay closes a link-out gate
      Seconds(3.0f);
    }
    EXPECT_TRUE(center.opened.empty());
    // The ad is still up after the gate has closed, and it has to be closed before the next pass
    // shows another on the same view.
    Tap(Inter().autoplayButton()->Object());
    Seconds(0.5f);
  }
}

}  // namespace
}  // namespace Vemu
