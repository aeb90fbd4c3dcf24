// The rate panel answers its caller once for every way out, and reports the answer to the
// servers; its title follows the language of the last opening.
#include "sdk/views/view_rate_app.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/text/text_mesh.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/parent_control_button.h"
#include "sdk/views/view_parent_control.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

using Vemu::EButtonResponse;

struct RateTest : ViewsFixture {
  // Collects over all openings of a test, so the expected lists below read in the order the panel
  // was opened.
  std::vector<EButtonResponse> answers;
  Vemu::ViewRateApp& Rate() {
    return *dynamic_cast<Vemu::ViewRateApp*>(Vemu::IViewRateApp::_this());
  }
  Vemu::ViewParentControl& Gate() {
    return *dynamic_cast<Vemu::ViewParentControl*>(Vemu::IViewParentControl::_this());
  }
  void Open() {
    Rate().Show([this](EButtonResponse _r) { answers.push_back(_r); });
    Frame();
  }
};

TEST_F(RateTest, StarsAndTheCloseButtonEachAnswerOnceAndAreReported) {
  Open();
  EXPECT_TRUE(Vemu::IViewsFullScreens::_this()->isBlocking());
  Tap(Find("ViewsFullScreens/RateApp/Bg/Stars/Star5"));
  Seconds(2.0f);
  // A good rating opens the store only past the gate: closed first, then passed.
  EXPECT_TRUE(Gate().isShown());
  EXPECT_TRUE(center.opened.empty());
  // Closing the gate keeps the store shut, yet the rating itself still counts as _YES.
  Tap(Find("ViewsFullScreens/ParentControl/Panel/Scale/Close"));
  Seconds(2.0f);
  EXPECT_TRUE(center.opened.empty());
  Open();
  Tap(Find("ViewsFullScreens/RateApp/Bg/Stars/Star4"));
  Seconds(2.0f);
  // Passing the gate this time is what opens the store.
  for (auto* button : Gate().buttons()) {
    if (button->number() == Gate().rndAnswer()) Tap(button->Object());
  }
  Seconds(3.0f);
  Open();
  Tap(Find("ViewsFullScreens/RateApp/Bg/Stars/Star2"));
  Tap(Find("ViewsFullScreens/RateApp/Bg/Stars/Star5"));  // the first choice stands
  Seconds(1.0f);
  Open();
  Tap(Find("ViewsFullScreens/RateApp/Bg/Cancel"));
  Seconds(1.0f);
  // The four openings in order: five stars, four stars, two stars, Cancel. Both good ratings
  // answer _YES and are reported as 0, the two stars as 1 and Cancel as 3. The extra tap on Star5
  // adds no entry.
  EXPECT_EQ(answers, (std::vector<EButtonResponse>{EButtonResponse::_YES, EButtonResponse::_YES,
                                                   EButtonResponse::_NO, EButtonResponse::_ESC}));
  EXPECT_EQ(net.rateResults, (std::vector<int>{0, 0, 1, 3}));
  EXPECT_EQ(center.opened, std::vector<std::string>{"market"});  // only past the gate
  EXPECT_FALSE(Rate().isShown());
  EXPECT_FALSE(Vemu::IViewsFullScreens::_this()->isBlocking());
}

TEST_F(RateTest, TitlesComeFromTheBuiltInTable) {
  struct Case {
    int language;
    const char* title;
    int portraitSize;
  } cases[] = {{22, "今すぐ評価してください!", 35},
               {10, "Rate now!", 40},
               {42, "Rate now!", 40},
               {16, "Βαθμολογήστε Τώρα!", 37}};
  // Language 42 gets the same title and size as language 10, the English one.
  for (const Case& c : cases) {
    const auto title = Vemu::ViewRateApp::GetTitleSize(c.language);
    EXPECT_STREQ(title.text, c.title);
    // The table holds the size as a fraction, and the cast drops what is left after the point:
    // 0.08 * 500 gives 40.
    EXPECT_EQ(static_cast<int>(title.portrait * 500.0f), c.portraitSize);
  }
  // Language and portrait size are set before the panel opens, because the title is settled by the
  // opening. The drawn font size must then equal the table's 35 for language 22.
  Vemu::ILocales::_this()->SetLanguageActive(22);
  Resize(540, 960);
  Frame();
  Open();
  EXPECT_EQ(Rate().textTitle()->Text(), "今すぐ評価してください!");
  EXPECT_EQ(Rate().textTitle()->FontSize(), 35);
}

}  // namespace
}  // namespace kg_test
