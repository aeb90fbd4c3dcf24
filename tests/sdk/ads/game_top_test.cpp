// The game top on its real template: the widget's showing rules (one showing and one click per
// action, pause), its tap area, the game list's layout and cards, the gate before every store
// link, icon retries, an empty list, and the driver's back-off after a failed game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_capture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/text/text_mesh.h"
#include "sdk/ads/button_game_list_item.h"
#include "sdk/ads/game_top_driver.h"
#include "sdk/ads/game_top_list.h"
#include "sdk/ads/game_top_list_item.h"
#include "sdk/ads/house_downloads.h"
#include "sdk/ads/loader_ad_unit.h"
#include "sdk/ads/loader_game_top.h"
#include "sdk/ads/view_game_list.h"
#include "sdk/ads/view_game_top.h"
#include "sdk/base/t_queue_ad_unit.h"
#include "sdk/net/db_local.h"
#include "sdk/views/i_view_app_quit_try.h"
#include "sdk/views/i_view_parent_control.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/view_parent_control.h"
#include "tests/sdk/ads/house_fakes.h"
#include "tests/sdk/net/sdk_fakes.h"
#include "tests/sdk/views/views_fixture.h"

namespace Vemu {
namespace {

using kg_test::FakeDownloads;
using kg_test::RecordingAdUnit;

// Records the ad events the views send.
class EventNet final : public INetRequest {
 public:
  std::vector<std::string> events;  // "showing 9/4 id", "click 9/4 id"
  // The constructor takes the global request slot as soon as the fixture object is built, so
  // events sent during SetUp are already recorded. The destructor empties the slot, so no pointer
  // to a destroyed recorder is left behind.
  EventNet() { NetRequest::Set_this(this); }
  ~EventNet() override { NetRequest::Set_this(nullptr); }
  void OnInstallRefferer(std::string_view) override {}
  void QuratorInit(DL_OnReceive, EAdUnitType::E, std::string_view, int) override {}
  void QuratorScenarioGet(DL_OnReceive, EAdUnitType::E, int) override {}
  void SendSessionTime(int) override {}
  void SendEventLoaded(EAdNetworkType::E, EAdUnitType::E, EAdUnitPrice, std::string_view) override {
  }
  void SendEventLoadFailed(EAdNetworkType::E, EAdUnitType::E, EAdUnitPrice, std::string_view,
                           int) override {}
  // Only showings and clicks are recorded; the other overrides stay empty so that whole-vector
  // comparisons are not disturbed by unrelated events. Price and the int argument are dropped.
  void SendEventShowing(EAdNetworkType::E _n, EAdUnitType::E _t, EAdUnitPrice, int,
                        std::string_view _id) override {
    events.push_back("showing " + Name(_n, _t, _id));
  }
  void SendEventShowingError(EAdNetworkType::E, int, std::string_view, EAdUnitType::E,
                             std::string_view) override {}
  void SendEventClick(EAdNetworkType::E _n, EAdUnitType::E _t, EAdUnitPrice, int,
                      std::string_view _id) override {
    events.push_back("click " + Name(_n, _t, _id));
  }
  void SendEventRewarded(DL_OnReceive, EAdNetworkType::E, EAdUnitPrice, int, std::string_view,
                         bool) override {}
  void SendRateAppResult(DL_OnReceive, int) override {}
  void CrashError(std::string_view, std::string_view, std::string_view, std::string_view) override {
  }
  void CrashWarn(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  void SendCrashReport(std::string_view, std::string_view) override {}
  void SetEventsUID(Dl_OnEvents, std::string_view) override {}
  void AddEvents(std::string_view, std::string_view, std::string_view, float) override {}

 private:
  // Network and unit type are written as their enum numbers, and the id follows after a space only
  // when there is one. The list's own showing therefore reads "showing 9/4", while a tap on game
  // g1 reads "click 9/4 g1".
  static std::string Name(EAdNetworkType::E _n, EAdUnitType::E _t, std::string_view _id) {
    return std::to_string(static_cast<int>(_n)) + "/" + std::to_string(static_cast<int>(_t)) +
           (_id.empty() ? "" : " " + std::string(_id));
  }
};

RuleCrossData Game(const std::string& _id, std::string _icon, const std::string& _title = "Game") {
  RuleCrossData game;
  game.SetDataFromGameTop(_id, "/store/" + _id, std::move(_icon), _title, "", 0, 0);
  return game;
}

// The fakes are members, so they outlive each test body and are still there when TearDown unhooks
// them. The widget and list pointers are not owned; SetUp looks them up anew for each test.
struct GameTopTest : kg_test::ViewsFixture {
  EventNet events;
  FakeDownloads downloads;
  RecordingAdUnit unit;
  ViewGameTop* widget = nullptr;
  ViewGameList* list = nullptr;

  void SetUp() override {
    kg_test::ViewsFixture::SetUp();
    LoaderAdUnit::SetUrlDomins("https://img.example", "");
    ViewAdUnits::SetUrlDomins("https://store.example");
    HouseDownloads::SetSource(&downloads);
    // The tests need members of the concrete view, such as reveal and tapArea, so the interface is
    // cast down. A failed ASSERT in SetUp keeps the test body from running with a null pointer.
    widget = dynamic_cast<ViewGameTop*>(IViewGameTop::_this());
    ASSERT_NE(widget, nullptr);
    list = widget->viewGameList();
    ASSERT_NE(list, nullptr);
  }
  // The download source, the domains and the current game list are static and would carry over
  // into the next test. The source must be cleared here because it points at a member of this
  // fixture. The base TearDown comes last, mirroring SetUp.
  void TearDown() override {
    HouseDownloads::SetSource(nullptr);
    LoaderAdUnit::ResetUrlDomins();
    ViewAdUnits::ResetConfig();
    GameTopList::Current() = GameTopList();
    engine::InputCapture::Reset();
    kg_test::ViewsFixture::TearDown();
  }
  // A loader with its icon, ready to show.
  std::unique_ptr<LoaderGameTop> LoadedLoader() {
    // Answering the icon at once completes the load inside this helper. The calls are then cleared
    // to remove "loaded", so the first entry a test sees is one it caused itself.
    auto loader = std::make_unique<LoaderGameTop>(unit);
    loader->Load(9, Game("a", "/a.png"), 0);
    downloads.AnswerAll(true);
    unit.calls.clear();
    return loader;
  }
  void OpenList(std::vector<RuleCrossData> _games) {
    // The games go into the shared current list before Show, since Show itself is given none. The
    // 1.5 seconds let the opening finish before the cards are used.
    GameTopList::Current().ml_games = std::move(_games);
    list->Show(nullptr, nullptr);
    Seconds(1.5f);
    ASSERT_TRUE(list->isShown());
  }
};

TEST_F(GameTopTest, OneShowingPerActionAndPauseHoldsIt) {
  const auto loader = LoadedLoader();
  loader->Show(0);
  loader->Show(0);  // the same frame: ignored
  EXPECT_EQ(unit.calls, std::vector<std::string>{"showing"});
  EXPECT_TRUE(widget->_isShowing());
  // Half a second is enough for the reveal to run to its end at 1.0, where the widget accepts
  // taps.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(widget->reveal(), 1.0f);
  EXPECT_TRUE(widget->isTapEnabled());

  // Paused: stays showing but off screen, reports again only when it really comes back.
  unit.calls.clear();
  widget->SetPause(true);
  EXPECT_FALSE(widget->isShown());
  EXPECT_TRUE(widget->_isShowing());
  widget->SetPause(false);
  EXPECT_EQ(unit.calls, std::vector<std::string>{"showing"});

  // Hide while paused still clears the showing state.
  widget->SetPause(true);
  widget->Hide();
  EXPECT_FALSE(widget->_isShowing());
  unit.calls.clear();
  widget->SetPause(false);
  EXPECT_TRUE(unit.calls.empty());
  EXPECT_FALSE(widget->isShown());
}

// Show during a pause is remembered but not reported: the "showing" event has to match the moment
// the widget really appears, which is the first unpause.
TEST_F(GameTopTest, ShownWhilePausedAppearsOnlyWhenUnpaused) {
  const auto loader = LoadedLoader();
  widget->SetPause(true);
  loader->Show(0);
  EXPECT_TRUE(unit.calls.empty());
  EXPECT_FALSE(widget->isShown());
  widget->SetPause(false);
  EXPECT_EQ(unit.calls, std::vector<std::string>{"showing"});
  widget->SetPause(false);
}

TEST_F(GameTopTest, TapAreaIsTheWidgetsAndOpensTheListWithOneClick) {
  const auto loader = LoadedLoader();
  loader->Show(0);
  Seconds(0.5f);
  unit.calls.clear();
  engine::BoxCollider2D* tap = widget->tapArea();
  // Three coordinate systems meet here. The collider's offset is local and becomes a world point,
  // the capture check wants screen pixels, and TapAt wants a position relative to the views' root,
  // hence the subtraction below.
  const engine::Vec3 middle =
      tap->GetTransform().TransformPoint({tap->Offset().x, tap->Offset().y, 0.0f});
  const engine::Vec3 px = views->camera()->WorldToScreen(middle);
  EXPECT_TRUE(engine::InputCapture::IsCapturedAt({px.x, px.y}));  // the game never gets it
  // A pixel near the corner lies outside the tap area, so touches there must still reach the game.
  EXPECT_FALSE(engine::InputCapture::IsCapturedAt({10.0f, 10.0f}));
  const engine::Vec3 root = views->GetTransform().Position();
  TapAt({middle.x - root.x, middle.y - root.y});
  Seconds(0.5f);
  EXPECT_EQ(unit.calls, std::vector<std::string>{"clicked"});
  Seconds(1.5f);
  EXPECT_TRUE(list->isShown());
  EXPECT_FALSE(widget->isShown());
}

// Cards fill two columns at x = -0.57 and 0.57, left to right and then down, with rows 0.52 apart
// from y = -0.08. The fifth card, index 4, starts the third row: -0.08 - 2 × 0.52 = -1.12.
TEST_F(GameTopTest, FiveGamesInLandscapeAndAnEmptyList) {
  std::vector<RuleCrossData> games;
  for (int i = 0; i < 5; ++i) games.push_back(Game(std::to_string(i), ""));
  OpenList(games);
  ASSERT_EQ(list->items().size(), 5u);
  const engine::Vec2 expected[] = {
      {-0.57f, -0.08f}, {0.57f, -0.08f}, {-0.57f, -0.6f}, {0.57f, -0.6f}, {-0.57f, -1.12f}};
  for (std::size_t i = 0; i < 5; ++i) {
    const engine::Vec3 p = list->items()[i]->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-4f) << i;
  }
  // The scroll ends 0.6 below the last row: -1.12 - 0.6 = -1.72.
  EXPECT_NEAR(list->scrollEnd(), -1.72f, 1e-4f);
  EXPECT_TRUE(downloads.urls.empty());  // no icon paths: placeholders, no download
  // Opening the list counts as a single showing without an id, not one for each card.
  EXPECT_EQ(events.events, std::vector<std::string>{"showing 9/4"});
}

// With no games the view must still open and offer a way out. No row adds to the scroll end, so
// only the 0.6 margin is left.
TEST_F(GameTopTest, EmptyListOpensWithItsCloseButton) {
  OpenList({});
  EXPECT_TRUE(list->items().empty());
  EXPECT_NEAR(list->scrollEnd(), -0.6f, 1e-4f);
  ASSERT_NE(list->autoplayButton(), nullptr);
  EXPECT_TRUE(list->autoplayButton()->Object().IsActiveInHierarchy());
}

// The font shrinks by limit / width only when the measured text is wider than the limit. A width
// of 100 would give 0.52 / 100 × 30 = 0.156, so the minimum font holds; a title that is still too
// wide there has to be cut, as the second half checks.
TEST_F(GameTopTest, TitleFitsTheCard) {
  struct Case {
    float width, limit;
    int font, expected;
  };
  const Case cases[] = {
      {0.65f, 0.52f, 30, 24},  // 0.52 / 0.65 × 30
      {0.4f, 0.52f, 30, 30},   // fits
      {0.0f, 0.52f, 30, 30},   // nothing measured: no division
      {100.0f, 0.52f, 30, GameTopListItem::kMinTitleFont},
      {1.0f, 0.5f, 45, 22},  // 22.5 rounds to even
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameTopListItem::FitFontSize(c.width, c.limit, c.font), c.expected) << c.width;
  }
  // A title far too long ends cut with "..." within the card.
  OpenList({Game("long", "", std::string(200, 'W'))});
  const engine::TextMesh* title = list->items()[0]->title();
  EXPECT_LE(views->GetWidthTextMesh(*title), 0.66f);
  EXPECT_TRUE(title->Text().ends_with("..."));
}

// Both answers run against the same gate and card. The first pass must therefore leave the gate
// hidden and the link-out flag cleared, and the check for no opened link in the second pass also
// proves that closing the gate opened nothing.
TEST_F(GameTopTest, StoreLinkOpensOnlyAfterTheRightAnswer) {
  OpenList({Game("g1", "")});
  auto* gate = dynamic_cast<ViewParentControl*>(IViewParentControl::_this());
  ASSERT_NE(gate, nullptr);
  for (const bool answerRight : {false, true}) {
    SCOPED_TRACE(answerRight);
    events.events.clear();
    list->items()[0]->OnClick();
    EXPECT_EQ(events.events, std::vector<std::string>{"click 9/4 g1"});  // sent on the tap
    EXPECT_TRUE(IViewParentControl::isLinkOut());
    Seconds(1.0f);
    ASSERT_TRUE(gate->isShown());
    EXPECT_TRUE(center.opened.empty());
    // The autoplay's answer to a link-out gate is close.
    AButton* press = gate->autoplayButton();
    ASSERT_NE(press, nullptr);
    // Which button autoplay picks depends on the link-out flag. The flag is off just long enough
    // to get the button with the right answer, then restored before the tap so that the gate still
    // handles it as a link-out.
    if (answerRight) {
      IViewParentControl::SetLinkOut(false);
      press = gate->autoplayButton();
      IViewParentControl::SetLinkOut(true);
    }
    Tap(press->Object());
    Seconds(3.0f);
    EXPECT_FALSE(gate->isShown());
    EXPECT_FALSE(IViewParentControl::isLinkOut());
  }
  // One entry for both passes: only the right answer opened the store.
  EXPECT_EQ(center.opened, std::vector<std::string>{"https://store.example/store/g1"});
}

// Icons load one at a time in card order. The card without a path is skipped, so the first request
// is for the second card.
TEST_F(GameTopTest, FailedIconsAreRetriedAFewTimesAndDoNotBlockTheOthers) {
  OpenList({Game("none", ""), Game("bad", "/bad.png"), Game("good", "/good.png")});
  ASSERT_EQ(downloads.pending.size(), 1u);
  EXPECT_EQ(downloads.pending.front().url, "https://img.example/bad.png");
  downloads.Answer(false);
  ASSERT_EQ(downloads.pending.size(), 1u);  // the next card goes on at once
  EXPECT_EQ(downloads.pending.front().url, "https://img.example/good.png");
  downloads.Answer(true);
  // Despite its name, this is expected to be true once the picture has arrived.
  EXPECT_TRUE(list->items()[2]->IsLoadingTexture());
  Frames(3);
  EXPECT_TRUE(downloads.pending.empty());  // the failed one waits its pause
  // Each 9 second step outlasts the pause between tries, and every request that appears is
  // refused. The count below includes the first try, so it must stop at kMaxIconTries however many
  // rounds follow.
  for (int i = 0; i < 4; ++i) {
    Seconds(9.0f);
    if (!downloads.pending.empty()) downloads.Answer(false);
  }
  EXPECT_EQ(std::count(downloads.urls.begin(), downloads.urls.end(), "https://img.example/bad.png"),
            ViewGameList::kMaxIconTries);
  // Nothing downloads while the list is hidden.
  list->Hide();
  Seconds(10.0f);
  EXPECT_TRUE(downloads.pending.empty());
}

// The driver is a singleton, so it is reset before the test and again at the end; otherwise its
// games and retry pause would reach other tests. The rules must be stored before Show, which takes
// its two games from them.
TEST_F(GameTopTest, DriverTriesAnotherGameAfterAPause) {
  kg_test::FakeRodoZor ads;
  ads.kidsMode = true;
  dbLocal::Create();
  GameTopDriver& driver = GameTopDriver::Instance();
  driver.Reset();
  engine::Preferences::SetString(
      "mk_scenarioRules_gametop",
      R"({"A": 3, "R": [{"Y": "a", "I": "/a.png", "C": "/a"}, {"Y": "b", "I": "/b.png", "C": "/b"}]})");
  driver.Show(nullptr, nullptr);
  ASSERT_EQ(driver.games().size(), 2u);
  ASSERT_EQ(downloads.pending.size(), 1u);
  // The test does not assume which of the two games comes first; it only requires the next try to
  // use the other one.
  const std::string first = downloads.pending.front().url;
  downloads.Answer(false);
  EXPECT_FLOAT_EQ(driver.retrySeconds(), 2.0f);
  // The pause is 2 seconds: after 1.0 nothing may be requested, and after 1.0 + 1.5 = 2.5 the next
  // icon must be.
  Seconds(1.0f);
  EXPECT_TRUE(downloads.pending.empty());
  Seconds(1.5f);
  ASSERT_EQ(downloads.pending.size(), 1u);
  EXPECT_NE(downloads.pending.front().url, first);
  downloads.Answer(true);
  Frames(2);
  EXPECT_TRUE(widget->_isShowing());
  driver.Hide();
  driver.Reset();
}

}  // namespace
}  // namespace Vemu

namespace Vemu {
namespace {

// A covering screen pauses the widget instead of hiding it: it leaves the screen but keeps its
// showing state, so it can come back by itself once the quit screen is answered.
TEST_F(GameTopTest, CoveringScreensPauseTheWidget) {
  const auto loader = LoadedLoader();
  loader->Show(0);
  Seconds(0.5f);
  IViewAppQuitTry* quit = IViewAppQuitTry::_this();
  ASSERT_NE(quit, nullptr);
  bool answered = false;
  quit->Show([&answered](EButtonResponse) { answered = true; });
  EXPECT_TRUE(widget->isPause());
  EXPECT_FALSE(widget->isShown());
  EXPECT_TRUE(widget->_isShowing());
  auto* view = dynamic_cast<AView*>(quit);
  ASSERT_NE(view, nullptr);
  Tap(view->autoplayButton()->Object());
  Seconds(0.5f);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(widget->isPause());
  EXPECT_TRUE(widget->isShown());
}

}  // namespace
}  // namespace Vemu

namespace Vemu {
namespace {

// Three frames after Hide the widget is still on its way out. The new Show must reverse that
// movement and end fully revealed, rather than be lost or let the hiding finish.
TEST_F(GameTopTest, ShowWhileHidingTurnsTheWidgetRound) {
  const auto loader = LoadedLoader();
  loader->Show(0);
  Seconds(0.5f);
  widget->Hide();
  Frames(3);
  loader->Show(0);
  Seconds(0.5f);
  EXPECT_TRUE(widget->isShown());
  EXPECT_FLOAT_EQ(widget->reveal(), 1.0f);
  // Unlike two Shows in the same frame, a Show after a Hide is a new action and is reported again.
  EXPECT_EQ(unit.calls, (std::vector<std::string>{"showing", "showing"}));
}

// Both cards are tapped before the gate is up. A single close must be enough to clear the link-out
// flag and the blockers; a second queued gate would leave one of them set.
TEST_F(GameTopTest, ASecondInstallTapWhileTheGateIsUpIsIgnored) {
  OpenList({Game("g1", ""), Game("g2", "")});
  list->items()[0]->OnClick();
  list->items()[1]->OnClick();
  Seconds(1.0f);
  auto* gate = dynamic_cast<AView*>(IViewParentControl::_this());
  Tap(gate->autoplayButton()->Object());  // close
  Seconds(3.0f);
  EXPECT_FALSE(IViewParentControl::isLinkOut());
  EXPECT_FALSE(IViewsFullScreens::_this()->isBlocking());  // the gate's blockers went with it
  list->OnClick(*list->autoplayButton());
  Seconds(2.0f);
  EXPECT_TRUE(center.opened.empty());
}

}  // namespace
}  // namespace Vemu
