// A level change asked for just before an SDK screen covers the game, or while it fades, waits
// under the screen: the level is swapped only once the screen has gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input_capture.h"
#include "game/core/c_fader.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

struct CoverCase {
  const char* name;
  bool inFade;  // covered a quarter second into the fade, else the frame after the request
};

class CoveredChangeTest : public GameFixture, public ::testing::WithParamInterface<CoverCase> {
 protected:
  void TearDown() override {
    engine::InputCapture::Reset();
    GameFixture::TearDown();
  }
};

TEST_P(CoveredChangeTest, TheLevelChangesOnlyOnceTheScreenHasGone) {
  StartGameAt(2);
  ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 12));
  const game::C_Level* level = Manager().c_usedLevel;
  Manager().f_ChangeLevel();
  Frames(1);
  if (GetParam().inFade) {
    ASSERT_TRUE(Until([] { return game::C_Fader::mc_this->Object().IsActiveInHierarchy(); }, 5));
    Frames(12);
  }
  engine::InputCapture::Raise();  // the settings' parental gate comes up
  Frames(400);
  EXPECT_EQ(Manager().c_usedLevel, level) << "the level changed beneath the screen";
  EXPECT_EQ(reclama, 0);
  engine::InputCapture::Lower();
  ASSERT_TRUE(Until([&] { return Manager().c_usedLevel != level; }, 5));
  ASSERT_TRUE(Until([&] { return !Manager().IsChanging() && Ui().m_clik; }, 8));
  EXPECT_EQ(Manager().m_idWorkLevel, 3);
}

INSTANTIATE_TEST_SUITE_P(Moments, CoveredChangeTest,
                         ::testing::Values(CoverCase{"just_after_the_request", false},
                                           CoverCase{"during_the_fade", true}),
                         [](const ::testing::TestParamInfo<CoverCase>& _info) {
                           return std::string(_info.param.name);
                         });

}  // namespace
}  // namespace kg_test
