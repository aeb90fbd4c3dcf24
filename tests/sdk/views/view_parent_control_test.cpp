// The parental gate: its problems, its answers, and that it takes no press while it moves; and
// that a screen under it never takes its taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>

#include "engine/text/text_mesh.h"
#include "sdk/views/i_view_app_quit_try.h"
#include "sdk/views/parent_control_button.h"
#include "sdk/views/view_parent_control.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

using Vemu::EButtonResponse;

struct ParentControlTest : ViewsFixture {
  Vemu::ViewParentControl& Gate() {
    return *dynamic_cast<Vemu::ViewParentControl*>(Vemu::IViewParentControl::_this());
  }
  Vemu::ParentControlButton& ButtonWith(bool _right) {
    auto& gate = Gate();
    for (auto* button : gate.buttons()) {
      if ((button->number() == gate.rndAnswer()) == _right) return *button;
    }
    ADD_FAILURE() << "no such button";
    return *gate.buttons().front();
  }
  std::string AnswerSlot() {
    return Find("ViewsFullScreens/ParentControl/Panel/Scale/Numbers/Answer")
        .GetComponent<engine::TextMesh>()
        ->Text();
  }
  std::vector<EButtonResponse> answers;
  void Open() {
    Gate().Show([this](EButtonResponse _r) { answers.push_back(_r); });
  }
};

TEST_F(ParentControlTest, ProblemsHaveTwoDifferentAddendsAndOneRightButtonAmongThreeDigits) {
  std::set<int> sums;
  for (int round = 0; round < 400; ++round) {
    Gate().InitLocal();
    const int sum = Gate().rndAnswer();
    sums.insert(sum);
    ASSERT_GE(sum, 5);
    ASSERT_LE(sum, 9);
    ASSERT_NE(Gate().addend1(), Gate().addend2());
    ASSERT_EQ(Gate().addend1() + Gate().addend2(), sum);
    ASSERT_GE(Gate().addend1(), 0);
    std::set<int> shown;
    int right = 0;
    for (const auto* button : Gate().buttons()) {
      ASSERT_GE(button->number(), 0);
      ASSERT_LE(button->number(), 9);
      shown.insert(button->number());
      if (button->number() == sum) ++right;
      ASSERT_EQ(button->text()->Text(), std::to_string(button->number()));
    }
    ASSERT_EQ(right, 1);
    ASSERT_EQ(shown.size(), 3u);
  }
  EXPECT_EQ(sums, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(ParentControlTest, PressesDuringEveryAnimationAreIgnoredAndOnlyTheRightAnswerPasses) {
  Open();
  // Sliding in: neither a number nor the close button reacts.
  Frames(10);
  ASSERT_TRUE(Gate().isAnimating());
  Tap(ButtonWith(true).Object());
  Tap(Find("ViewsFullScreens/ParentControl/Panel/Scale/Close"));
  Seconds(1.0f);
  EXPECT_FALSE(Gate().isAnimating());
  EXPECT_EQ(AnswerSlot(), "?");
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(Gate().isShown());

  // The right answer pops in; presses during the pop and the slide out are ignored too.
  Tap(ButtonWith(true).Object());
  Seconds(0.3f);
  ASSERT_TRUE(Gate().isAnimating());
  EXPECT_EQ(AnswerSlot(), std::to_string(Gate().rndAnswer()));
  Tap(Find("ViewsFullScreens/ParentControl/Panel/Scale/Close"));
  Seconds(2.5f);
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_YES});
  EXPECT_FALSE(Gate().isShown());
}

// One try per opening: a wrong answer shakes the sum and ends the gate with "no" (presses during
// the shake ignored, the right one included); the next opening has a fresh problem.
TEST_F(ParentControlTest, AWrongAnswerEndsTheGateWithNoAndTheNextOpeningHasAFreshSum) {
  Open();
  Seconds(1.0f);
  const int sum = Gate().rndAnswer();
  const int addend = Gate().addend1();
  Tap(ButtonWith(false).Object());
  Seconds(0.3f);
  ASSERT_TRUE(Gate().isAnimating());
  Tap(ButtonWith(true).Object());
  Seconds(2.5f);
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_NO});
  EXPECT_FALSE(Gate().isShown());

  bool changed = false;
  for (int round = 0; round < 8 && !changed; ++round) {
    Open();
    Seconds(1.0f);
    changed = Gate().rndAnswer() != sum || Gate().addend1() != addend;
    Tap(ButtonWith(true).Object());
    Seconds(2.5f);
  }
  EXPECT_TRUE(changed);
  EXPECT_EQ(answers.back(), EButtonResponse::_YES);
}

// A child mashing the three number buttons for six seconds, from many starts: with one try per
// opening it gets through about one time in three, never more than chance allows.
TEST_F(ParentControlTest, RandomTappingPassesNoMoreOftenThanOneGuess) {
  constexpr int kChildren = 60;
  int passed = 0;
  for (int seed = 1; seed <= kChildren; ++seed) {
    engine::Random::Seed(static_cast<std::uint32_t>(seed));
    std::mt19937 finger(static_cast<std::uint32_t>(seed) * 7919u);
    answers.clear();
    Open();
    for (int tap = 0; tap < 24; ++tap) {  // four taps a second
      if (Gate().isShown()) {
        Tap(Gate().buttons()[finger() % Gate().buttons().size()]->Object());
      }
      Frames(15);
    }
    Seconds(3.0f);
    ASSERT_EQ(answers.size(), 1u) << seed;
    if (answers[0] == EButtonResponse::_YES) ++passed;
  }
  // One guess in three: 20 expected; three standard deviations (3.65 each) above it at most.
  EXPECT_LE(passed, 31);
  EXPECT_GE(passed, 9);  // the buttons do work
}

TEST_F(ParentControlTest, ClosingBeforeTheAnswerAnswersEscOnce) {
  Open();
  Seconds(1.0f);
  Tap(Find("ViewsFullScreens/ParentControl/Panel/Scale/Close"));
  Seconds(1.5f);
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_ESC});
  EXPECT_FALSE(Gate().isShown());
  Seconds(1.0f);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ParentControlTest, OnlyTheTopmostScreenTakesATap) {
  std::optional<EButtonResponse> quitAnswer;
  Vemu::IViewAppQuitTry::_this()->Show([&](EButtonResponse _r) { quitAnswer = _r; });
  Frame();
  Open();
  Seconds(1.0f);
  // The gate's number is pressed once, by the gate, and the quit screen below hears nothing.
  auto& right = ButtonWith(true);
  Tap(right.Object());
  EXPECT_TRUE(right.isPressing());
  Seconds(3.0f);
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_YES});
  EXPECT_FALSE(quitAnswer.has_value());
  // With the gate gone, the quit screen is topmost again and takes its own taps.
  Tap(Find("ViewsFullScreens/AppQuitTry/Panel/Later"));
  Seconds(0.5f);
  EXPECT_EQ(quitAnswer, EButtonResponse::_LAITER);
}

TEST_F(ParentControlTest, TheBackKeyClosesTheTopmostScreenOnlyAsItsCloseButtonWould) {
  std::optional<EButtonResponse> quitAnswer;
  Vemu::IViewAppQuitTry::_this()->Show([&](EButtonResponse _r) { quitAnswer = _r; });
  Frame();
  Open();
  Seconds(1.0f);
  // Mashed: the gate closes once, as its close button, and the quit screen below stays.
  for (int i = 0; i < 5; ++i) {
    input.FeedBack();
    Frame();
  }
  Seconds(1.5f);
  EXPECT_EQ(answers, std::vector<EButtonResponse>{EButtonResponse::_ESC});
  EXPECT_FALSE(Gate().isShown());
  EXPECT_FALSE(quitAnswer.has_value());
  // Then on the quit screen: back stays in the game, never leaves it.
  input.FeedBack();
  Frame();
  Seconds(0.5f);
  EXPECT_EQ(quitAnswer, EButtonResponse::_LAITER);
}

}  // namespace
}  // namespace kg_test
