// The SDK fader: how long its fades take, when and in which order it calls back, what replaces
// a running fade, and that it keeps taps from the SDK's buttons while it is up.
#include "sdk/views/fader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/views/i_view_app_quit_try.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

struct FaderTest : ViewsFixture {
  std::vector<std::string> calls;
  Vemu::Fader& TheFader() { return *views->fader(); }
  Vemu::OnFader Note(std::string _name) {
    return [this, _name] { calls.push_back(_name); };
  }
  // Frames until the call list has grown, at most `_limit`; the number of frames it took.
  int FramesUntilCalled(int _limit) {
    const std::size_t before = calls.size();
    for (int i = 1; i <= _limit; ++i) {
      Frame();
      if (calls.size() > before) return i;
    }
    return -1;
  }
};

TEST_F(FaderTest, SeamSlotIsSetAndTheFaderStartsHiddenAndClear) {
  EXPECT_EQ(Vemu::IFader::_this(), &TheFader());
  EXPECT_FALSE(TheFader().Object().IsActiveSelf());
  EXPECT_FLOAT_EQ(TheFader().alpha(), 0.0f);
}

TEST_F(FaderTest, AFadeToBlackTakesAboutPointEightOneSecondsAndStaysBlack) {
  TheFader().StartingTo50(Note("black"));
  EXPECT_TRUE(TheFader().Object().IsActiveSelf());
  // 1 / 1.233 s is 48.7 frames at 60 per second: the step crosses 1 in frame 49 and the fade
  // ends one frame later.
  const int frames = FramesUntilCalled(120);
  EXPECT_GE(frames, 49);
  EXPECT_LE(frames, 51);
  EXPECT_TRUE(TheFader().isFaderBlack());
  EXPECT_FLOAT_EQ(TheFader().alpha(), 1.0f);
  Seconds(1.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"black"});
  EXPECT_TRUE(TheFader().Object().IsActiveSelf());
}

TEST_F(FaderTest, FromBlackStartsAtFullBlackEvenWhenClearAndHidesAtTheEnd) {
  TheFader().StartingFrom50(Note("clear"));
  EXPECT_FLOAT_EQ(TheFader().alpha(), 1.0f);
  Frame();
  EXPECT_LT(TheFader().alpha(), 1.0f);
  const int frames = FramesUntilCalled(120);
  EXPECT_GE(frames, 48);
  EXPECT_LE(frames, 51);
  EXPECT_FALSE(TheFader().isFaderBlack());
  EXPECT_FALSE(TheFader().Object().IsActiveSelf());
}

TEST_F(FaderTest, ThereAndBackCallsTheHalfAtBlackThenTheEndOnce) {
  TheFader().StartingTo100(Note("half"), Note("end"));
  Seconds(0.9f);
  EXPECT_EQ(calls, std::vector<std::string>{"half"});
  EXPECT_TRUE(TheFader().Object().IsActiveSelf());
  Seconds(0.9f);
  EXPECT_EQ(calls, (std::vector<std::string>{"half", "end"}));
  EXPECT_FALSE(TheFader().Object().IsActiveSelf());
}

TEST_F(FaderTest, BlackToTransparentCallsAtOnceWhenClearAndFadesWhenBlack) {
  TheFader().BlackToTransparent(Note("now"));
  EXPECT_EQ(calls, std::vector<std::string>{"now"});
  EXPECT_FALSE(TheFader().Object().IsActiveSelf());

  TheFader().StartingTo50(nullptr);
  Seconds(1.0f);
  TheFader().BlackToTransparent(Note("faded"));
  EXPECT_EQ(calls.size(), 1u);
  Seconds(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"now", "faded"}));
}

// A fade asked for while another runs waits for it and goes on from where the picture is; every
// callback comes once, in the order asked, and the ones asked for from inside a callback first.
TEST_F(FaderTest, FadesAskedForDuringAFadeWaitTheirTurnAndEveryCallbackComesOnce) {
  TheFader().StartingTo50(Note("first"));
  Seconds(0.4f);
  float alphaAtSecond = 0.0f;
  // Already black when its turn comes: it ends at once, without a flash.
  TheFader().StartingTo50([&] {
    alphaAtSecond = TheFader().alpha();
    calls.push_back("second");
  });
  TheFader().BlackToTransparent(Note("clear"));
  EXPECT_EQ(TheFader().waiting(), 2u);
  EXPECT_GT(TheFader().alpha(), 0.2f);  // the running fade goes on
  const int frames = FramesUntilCalled(60);
  EXPECT_GT(frames, 0);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_LE(FramesUntilCalled(3), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_FLOAT_EQ(alphaAtSecond, 1.0f);
  Seconds(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "clear"}));
  EXPECT_FALSE(TheFader().Object().IsActiveSelf());

  calls.clear();
  TheFader().StartingTo50([this] {
    calls.push_back("black");
    TheFader().StartingFrom50(Note("continuation"));
  });
  TheFader().StartingTo100(Note("half"), Note("end"));
  Seconds(5.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"black", "continuation", "half", "end"}));
  EXPECT_EQ(TheFader().waiting(), 0u);
  EXPECT_FALSE(TheFader().Object().IsActiveSelf());
}

TEST_F(FaderTest, WhileFadingNoSdkButtonTakesATap) {
  std::vector<Vemu::EButtonResponse> answers;
  Vemu::IViewAppQuitTry::_this()->Show([&](Vemu::EButtonResponse _r) { answers.push_back(_r); });
  Frame();
  TheFader().StartingTo100(nullptr, nullptr);
  Frames(3);
  Tap(Find("ViewsFullScreens/AppQuitTry/Panel/Later"));
  Seconds(2.0f);
  EXPECT_TRUE(answers.empty());
  Tap(Find("ViewsFullScreens/AppQuitTry/Panel/Later"));
  Seconds(0.4f);
  EXPECT_EQ(answers, std::vector<Vemu::EButtonResponse>{Vemu::EButtonResponse::_LAITER});
}

}  // namespace
}  // namespace kg_test
