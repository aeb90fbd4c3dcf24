// Two buttons of one SDK screen pressed close together, as a child mashing the screen does: every
// caller is answered exactly once, the screen can still be closed afterwards, and no touch
// blocker, fade or press is left behind once everything is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sdk/views/a_button.h"
#include "sdk/views/fader.h"
#include "sdk/views/i_view_app_quit_try.h"
#include "sdk/views/i_view_languages.h"
#include "sdk/views/i_view_legal.h"
#include "sdk/views/i_view_settings.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/parent_control_button.h"
#include "sdk/views/view_parent_control.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

// Already starts with the root's name and ends in a slash, so it goes straight to Find. The paths
// in Case leave the root out because Target adds it.
constexpr const char* kSettings = "ViewsFullScreens/Settings/";

struct Case {
  const char* screen;  // "settings", "settingsLegal", "languages", "legal", "gate", "quit"
  const char* first;   // path under ViewsFullScreens/, or "right"/"wrong" for a gate number
  const char* second;
  // Frames run between the two taps; 0 adds none, so the second tap follows the first directly.
  int gapFrames;
};

struct PressRaceTest : ViewsFixture, ::testing::WithParamInterface<Case> {
  // Callbacks in the order they came. The final checks depend on these exact words: "before",
  // "after", "finish" and the "answer" prefix.
  std::vector<std::string> calls;

  Vemu::ViewParentControl& Gate() {
    return *dynamic_cast<Vemu::ViewParentControl*>(Vemu::IViewParentControl::_this());
  }
  engine::GameObject& Target(const std::string& _name) {
    if (_name == "right" || _name == "wrong") {
      for (auto* button : Gate().buttons()) {
        // True for the matching number when asked for "right", and for a number that does not
        // match when asked for "wrong"; the first such button is taken. With an answer of 7,
        // "wrong" gives the first button whose number is not 7. The gate must already be up, since
        // its answer is read at this moment.
        if ((button->number() == Gate().rndAnswer()) == (_name == "right")) {
          return button->Object();
        }
      }
    }
    return Find("ViewsFullScreens/" + _name);
  }
  void PassGate() {
    // The right button is looked up only after this wait, once the gate has been opened. The
    // longer wait after the tap lets the settings come up before a test touches them.
    Seconds(1.0f);
    Tap(Target("right"));
    Seconds(3.0f);
  }
  void Open(const std::string& _screen) {
    const auto note = [this](std::string _what) {
      // The word is copied into the callback because it runs after Open has returned.
      return [this, _what] { calls.push_back(_what); };
    };
    if (_screen == "settings" || _screen == "settingsLegal") {
      Vemu::IViewSettings::_this()->Show(
          [this](bool _before) { calls.push_back(_before ? "before" : "after"); }, note("finish"));
      PassGate();
      if (_screen == "settingsLegal") {
        Tap(Find(std::string(kSettings) + "Top/Left/TabLegal"));
        Seconds(0.5f);
      }
    } else if (_screen == "languages") {
      Vemu::IViewLanguages::_this()->Show(note("pause"), note("finish"));
      Seconds(2.0f);
    } else if (_screen == "legal") {
      Vemu::IViewLegal::_this()->Show(Vemu::EButton::_PRIVACY_POLICY, note("pause"),
                                      note("finish"));
      Seconds(2.0f);
    } else if (_screen == "gate") {
      Gate().Show([this](Vemu::EButtonResponse _r) {
        // The response's number is kept so that a failure's printout shows which answer came; the
        // count itself looks only at the prefix.
        calls.push_back("answer" + std::to_string(static_cast<int>(_r)));
      });
      Seconds(1.0f);
    } else if (_screen == "quit") {
      Vemu::IViewAppQuitTry::_this()->Show([this](Vemu::EButtonResponse _r) {
        calls.push_back("answer" + std::to_string(static_cast<int>(_r)));
      });
      Frame();
    }
  }
  // Closes whatever is up, the way a parent would: the top screen's close, quit or later button.
  int CloseEverything() {
    int presses = 0;
    // The topmost screen is read again each round, as closing one may uncover another. The limit
    // of six rounds ends the loop when a screen refuses to close, and the test then fails on
    // topmost instead of hanging.
    for (int round = 0; round < 6 && Vemu::AView::topmost() != nullptr; ++round) {
      std::vector<Vemu::AButton*> buttons;
      Vemu::AView::topmost()->Object().GetComponentsInChildren<Vemu::AButton>(buttons);
      for (Vemu::AButton* button : buttons) {
        const auto e = button->eButton();
        if (e == Vemu::EButton::_QUIT || e == Vemu::EButton::_LAITER) {
          Tap(button->Object());
          ++presses;
          // One press per round: the list belongs to the screen as it was before the tap, and the
          // wait below lets the closing finish before a new list is made.
          break;
        }
      }
      Seconds(2.5f);
    }
    return presses;
  }
};

TEST_P(PressRaceTest, EveryCallerIsAnsweredOnceAndNothingIsLeftBehind) {
  const Case& c = GetParam();
  Open(c.screen);
  Tap(Target(c.first));
  Frames(c.gapFrames);
  Tap(Target(c.second));
  // Both presses play out before anything else is tapped, so the closing taps do not become part
  // of the race.
  Seconds(3.0f);
  CloseEverything();
  Seconds(2.0f);

  EXPECT_EQ(Vemu::AView::topmost(), nullptr) << "a screen is still up";
  EXPECT_FALSE(Vemu::IViewsFullScreens::_this()->isBlocking());
  auto& fader = *views->fader();
  // An idle fader is checked in three ways, since a fade still queued or an object left active
  // could go on keeping taps from the buttons after the screens have gone.
  EXPECT_FALSE(fader.isFading());
  EXPECT_EQ(fader.waiting(), 0u);
  EXPECT_FALSE(fader.Object().IsActiveSelf());
  const std::string screen = c.screen;
  int answers = 0;
  int finishes = 0;
  for (const std::string& call : calls) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "answer1" counts and "finish" does not.
    answers += call.rfind("answer", 0) == 0 ? 1 : 0;
    finishes += call == "finish" ? 1 : 0;
  }
  if (screen == "gate" || screen == "quit") {
    EXPECT_EQ(answers, 1) << ::testing::PrintToString(calls);
  } else {
    EXPECT_EQ(finishes, 1) << ::testing::PrintToString(calls);
  }
  // The prefix covers both "settings" and "settingsLegal". Whichever press wins, "before" comes
  // first, "finish" last and "after" once.
  if (screen.rfind("settings", 0) == 0) {
    EXPECT_EQ(calls.front(), "before");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "after"), 1);
    EXPECT_EQ(calls.back(), "finish");
  }
}

// At 60 frames per second a gap of 3 is 0.05 s, inside the first button's press, while 16 and 20
// are about 0.27 s and 0.33 s, around or past its end. The second target is looked up only after
// the gap, so its path must still exist then.
INSTANTIATE_TEST_SUITE_P(
    Screens, PressRaceTest,
    ::testing::Values(
        // Close and a page opening, both ways round, within one press and just after it.
        Case{"settings", "Settings/Top/Right/Play", "Settings/Pages/Main/Buttons/Language", 3},
        Case{"settings", "Settings/Pages/Main/Buttons/Language", "Settings/Top/Right/Play", 3},
        Case{"settings", "Settings/Top/Right/Play", "Settings/Pages/Main/Buttons/Language", 16},
        Case{"settings", "Settings/Top/Right/Play", "Settings/Top/Right/Play", 0},
        Case{"settingsLegal", "Settings/Top/Right/Play", "Settings/Pages/Legal/Buttons/Privacy", 2},
        Case{"settingsLegal", "Settings/Pages/Legal/Buttons/Terms", "Settings/Top/Right/Play", 8},
        Case{"settingsLegal", "Settings/Top/Left/TabMain", "Settings/Top/Right/Play", 1},
        Case{"settings", "Settings/Pages/Main/Music", "Settings/Top/Right/Play", 4},
        Case{"languages", "Languages/Close", "Languages/List", 2},
        Case{"legal", "Legal/Close", "Legal/Scroll/Content/Link", 2},
        Case{"gate", "right", "ParentControl/Panel/Scale/Close", 3},
        Case{"gate", "ParentControl/Panel/Scale/Close", "wrong", 3},
        Case{"quit", "AppQuitTry/Panel/Quit", "AppQuitTry/Panel/Later", 2},
        Case{"quit", "AppQuitTry/Panel/Later", "AppQuitTry/Panel/Quit", 20}));

}  // namespace
}  // namespace kg_test
