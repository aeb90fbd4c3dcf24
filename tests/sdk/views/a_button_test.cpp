// A button's press: one at a time, reported after its animation, and never left dead when its
// screen is hidden in the middle of it.
#include <gtest/gtest.h>

#include <optional>

#include "sdk/views/a_button.h"
#include "sdk/views/i_view_app_quit_try.h"
#include "sdk/views/view_app_quit_try.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

using Vemu::EButtonResponse;

struct AButtonTest : ViewsFixture {
  std::vector<EButtonResponse> answers;
  void OpenQuit() {
    Vemu::IViewAppQuitTry::_this()->Show([this](EButtonResponse _r) { answers.push_back(_r); });
    Frame();
  }
  Vemu::AButton& Later() {
    return *Find("ViewsFullScreens/AppQuitTry/Panel/Later").GetComponent<Vemu::AButton>();
  }
};

TEST_F(AButtonTest, APressIsReportedOnceAfterItsAnimationAndASecondTapMeanwhileIsIgnored) {
  OpenQuit();
  Tap(Later().Object());
  EXPECT_TRUE(Later().isPressing());
  Tap(Later().Object());
  Frames(5);
  EXPECT_TRUE(answers.empty());
  Seconds(0.25f);
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_LAITER});
  EXPECT_FALSE(Later().isPressing());
}

TEST_F(AButtonTest, HidingTheScreenMidPressLeavesTheButtonReadyAndAtItsSize) {
  OpenQuit();
  Tap(Later().Object());
  Frames(5);
  ASSERT_TRUE(Later().isPressing());
  auto* quit = dynamic_cast<Vemu::ViewAppQuitTry*>(Vemu::IViewAppQuitTry::_this());
  quit->Hide();
  Frame();
  EXPECT_FALSE(Later().isPressing());
  EXPECT_FLOAT_EQ(Later().trans().LocalScale().x, 1.0f);
  EXPECT_TRUE(answers.empty());  // the interrupted press reports nothing

  quit->Show([this](EButtonResponse _r) { answers.push_back(_r); });
  Frame();
  Tap(Later().Object());
  Seconds(0.3f);
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_LAITER});
}

// The settings' switches are laid out at 0.8 (portrait) and 1.3 (landscape); a press pops around
// that scale and ends on it, however it ends.
TEST_F(AButtonTest, APressKeepsTheScaleTheButtonWasLaidOutAt) {
  for (const float laidOut : {0.8f, 1.3f}) {
    OpenQuit();
    Later().trans().SetLocalScale({laidOut, laidOut, 1.0f});
    Tap(Later().Object());
    Frames(4);
    EXPECT_GT(Later().trans().LocalScale().x, laidOut * 0.9f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Later().trans().LocalScale().x, laidOut);
    EXPECT_FLOAT_EQ(Later().trans().LocalScale().y, laidOut);
  }
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(AButtonTest, ATapOnNothingOrOnAColliderWithoutAButtonDoesNothing) {
  OpenQuit();
  TapAt({0.0f, 0.95f});  // the backdrop blocker only
  Tap(Find("ViewsFullScreens/AppQuitTry/Panel"));
  Seconds(0.5f);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(Later().isPressing());
}

}  // namespace
}  // namespace kg_test
