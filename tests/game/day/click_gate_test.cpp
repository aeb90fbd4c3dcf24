// Once a level change is asked for, the click gate stays shut through the button's bounce, the
// closing routine, the fade and the next level's opening, whatever would reopen it meanwhile: a
// child walking back, the sound button's answer, the settings closing, the quit answered. Only
// the next level's own opening routine opens it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "game/core/c_fader.h"
#include "game/core/c_saund_controller.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

enum class When { Bounce, Closing, Fade, Opening };

struct GateCase {
  const char* name;
  int level;
  When when;
  // Set up before the change (an SDK screen left open), then the thing that would reopen the
  // gate, at `when`.
  std::function<void(SeamDouble&)> before;
  std::function<void(SeamDouble&)> reopen;
};

void Nothing(SeamDouble&) {}
void ToggleSound(SeamDouble&) {
  game::C_SaundController::mc_this->f_SetSaund();
}
void WalkBack(SeamDouble&) {
  game::C_PlayerController::mc_this->PlayerInSlot(0)->f_WalkBack();
}
void HoldScreens(SeamDouble& _seam) {
  _seam.holdScreens = true;
}
void AnswerScreens(SeamDouble& _seam) {
  _seam.ReleaseScreens();
}

class ClickGateTest : public GameFixture, public ::testing::WithParamInterface<GateCase> {
 protected:
  static bool Fading() { return game::C_Fader::mc_this->Object().IsActiveInHierarchy(); }
};

TEST_P(ClickGateTest, OnlyTheNextLevelsOpeningOpensTheGate) {
  const GateCase& c = GetParam();
  StartGameAt(c.level);
  ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 12));
  Frames(10);
  c.before(seam);
  if (c.level == 0) {
    // Settings or quit pressed on the start screen, left open; then the start level's own
    // change, as when its last child has walked in.
    Tap(*Ui().Button(c.name[0] == 's' ? 2 : 0));
    Manager().f_ChangeLevel();
  } else if (c.when == When::Closing) {
    // `next`, whose change waits for the closing routine.
    Ui().f_ActivButton(6);
    Frames(50);
    Tap(*Ui().Button(6));
  } else {
    Tap(*Ui().Button(5));
  }
  const int target = c.level == 0 ? 1 : c.when == When::Closing ? c.level + 1 : 0;
  switch (c.when) {
    case When::Bounce:
      Frames(3);
      break;
    case When::Closing:
      ASSERT_TRUE(Until([&] { return Manager().IsChanging(); }, 2));
      Frames(5);
      break;
    case When::Fade:
      ASSERT_TRUE(Until([&] { return Fading(); }, 4));
      Frames(10);
      break;
    case When::Opening:
      ASSERT_TRUE(Until([&] { return !Manager().IsChanging(); }, 10));
      break;
  }
  c.reopen(seam);
  int frames = 0;
  while (Manager().m_idWorkLevel != target || Manager().IsChanging() || Ui().IsClikHeld()) {
    ASSERT_FALSE(Ui().m_clik) << "gate open during the change, " << frames << " frames after";
    Frame();
    ASSERT_LT(++frames, 1000) << "the next level never opened its gate";
  }
  EXPECT_TRUE(Ui().m_clik);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reopeners, ClickGateTest, ::testing::Values(
    GateCase{"walk-back in bounce", 2, When::Bounce, Nothing, WalkBack},
    GateCase{"walk-back in closing", 2, When::Closing, Nothing, WalkBack},
    GateCase{"walk-back in fade", 2, When::Fade, Nothing, WalkBack},
    GateCase{"sound in bounce", 1, When::Bounce, Nothing, ToggleSound},
    GateCase{"sound in closing", 5, When::Closing, Nothing, ToggleSound},
    GateCase{"sound in fade", 7, When::Fade, Nothing, ToggleSound},
    GateCase{"settings closed in closing", 0, When::Closing, HoldScreens, AnswerScreens},
    GateCase{"settings closed in fade", 0, When::Fade, HoldScreens, AnswerScreens},
    GateCase{"settings closed in opening", 0, When::Opening, HoldScreens, AnswerScreens},
    GateCase{"quit answered in fade", 0, When::Fade, HoldScreens, AnswerScreens},
    GateCase{"quit answered in opening", 0, When::Opening, HoldScreens, AnswerScreens}),
    [](const ::testing::TestParamInfo<GateCase>& _info) {
      std::string name = _info.param.name;
      for (char& ch : name) {
        if (ch == ' ' || ch == '-') ch = '_';
      }
      return name;
    });
// clang-format on

}  // namespace
}  // namespace kg_test
