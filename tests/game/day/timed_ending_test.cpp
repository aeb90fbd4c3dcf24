// A change button pressed in the last moment of a level's timed ending gets its answer: the
// level's own timer yields to it, and the day makes exactly one change, to where the button leads.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

struct EndingCase {
  const char* name;
  int level;   // a level whose timer asks for the next level
  int button;  // 5 back, 6 next
  int expected;
};

class TimedEndingTest : public GameFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(TimedEndingTest, APressAcceptedBeforeTheTimerMakesTheOneChange) {
  const EndingCase& c = GetParam();
  StartGameAt(c.level);
  ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 12));
  Ui().f_ActivButton(6);
  Frames(50);
  Tap(*Ui().Button(c.button));
  // The timer fires while the button still bounces, as its level's timer does.
  Manager().f_ChangeLevel();
  ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 2)) << "the press was lost";
  ASSERT_TRUE(Until([&] { return !Manager().IsChanging(); }, 12));
  EXPECT_EQ(Manager().m_idWorkLevel, c.expected);
  Frames(100);
  EXPECT_EQ(reclama, 1) << "more than one change";
  EXPECT_EQ(Manager().m_idWorkLevel, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, TimedEndingTest,
                         ::testing::Values(EndingCase{"kitchen_back", 3, 5, 0},
                                           EndingCase{"bedroom_back", 4, 5, 0},
                                           EndingCase{"pool_back", 6, 5, 0},
                                           EndingCase{"pool_next", 6, 6, 7}),
                         [](const ::testing::TestParamInfo<EndingCase>& _info) {
                           return std::string(_info.param.name);
                         });

}  // namespace
}  // namespace kg_test
