// The settings screen: behind the gate, its callbacks in every case, the switches stored where
// the SDK keeps them, the pages' links, and the language screen re-texting every SDK screen.
#include "sdk/views/view_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_mesh.h"
#include "sdk/views/button_setting_switch.h"
#include "sdk/views/i_view_languages.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/languages_button.h"
#include "sdk/views/parent_control_button.h"
#include "sdk/views/sub_view_setting_main.h"
#include "sdk/views/view_languages.h"
#include "sdk/views/view_parent_control.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

// Opens the settings screen, answers or closes the parent gate in front of it, and checks the
// outcome after enough frames have run. The callbacks append words to one shared list, so a single
// comparison shows both which of them came and in what order. User actions are simulated taps: a
// tap runs one frame, and the wait after it lets slides, fades and closing finish before the next
// check. Stored preferences and the fake centre's log are read beside the widgets' own state, so a
// switch that only looks right still fails.
struct SettingsTest : ViewsFixture {
  // Grows over every opening within a test, so a test that compares a second opening has to clear
  // it first.
  std::vector<std::string> calls;
  // The cast reaches the concrete view, and its result is dereferenced, so this may be called only
  // once the fixture has built the views.
  Vemu::ViewSettings& Settings() {
    return *dynamic_cast<Vemu::ViewSettings*>(Vemu::IViewSettings::_this());
  }
  // The callbacks capture the fixture and fire during later frames, so the wait is part of
  // opening: after it the gate is up and only "before" has been recorded.
  void Open() {
    Settings().Show([this](bool _before) { calls.push_back(_before ? "before" : "after"); },
                    [this] { calls.push_back("finish"); });
    Seconds(1.0f);
  }
  // Taps the first button whose match with the answer equals _right. With an answer of 7 and
  // buttons 3, 7 and 9, true taps 7 and false taps 3.
  void AnswerGate(bool _right) {
    auto* gate = dynamic_cast<Vemu::ViewParentControl*>(Vemu::IViewParentControl::_this());
    for (auto* button : gate->buttons()) {
      if ((button->number() == gate->rndAnswer()) == _right) {
        Tap(button->Object());
        // One answer ends the gate, so no second button may be tapped.
        break;
      }
    }
  }
  void OpenPassed() {
    Open();
    AnswerGate(true);
    // 301 frames, enough for the gate to go and the settings to appear.
    Seconds(5.0f);
  }
  static bool Blocking() { return Vemu::IViewsFullScreens::_this()->isBlocking(); }
  // The path starts below the views root, and the object found there must carry a TextMesh itself,
  // not on a child.
  std::string Text(const std::string& _path) {
    return Find(_path).GetComponent<engine::TextMesh>()->Text();
  }
};

TEST_F(SettingsTest, ClosingTheGateNeverShowsTheScreenAndStillCallsBackInOrder) {
  Open();
  EXPECT_EQ(calls, std::vector<std::string>{"before"});
  EXPECT_TRUE(Blocking());
  Tap(Find("ViewsFullScreens/ParentControl/Panel/Scale/Close"));
  Seconds(3.0f);
  // The closing callbacks come although the screen was never shown, so a caller that waits for
  // "finish" is not left hanging.
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "finish"}));
  EXPECT_FALSE(Settings().isShown());
  EXPECT_FALSE(Blocking());
  // A wrong answer ends the gate the same way.
  calls.clear();
  Open();
  AnswerGate(false);
  Seconds(3.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "finish"}));
  EXPECT_FALSE(Settings().isShown());
  EXPECT_FALSE(Blocking());
}

TEST_F(SettingsTest, SwitchesShowAndStoreTheSdkKeysAndClosingCallsBackAfterTheFade) {
  // The key stores "off", so 1 is silence. It has to be written before the screen opens, as the
  // page takes its switches from it.
  engine::Preferences::SetInt("mk_musicVemuSetting", 1);  // music off from an earlier run
  OpenPassed();
  ASSERT_TRUE(Settings().isShown());
  EXPECT_EQ(calls, std::vector<std::string>{"before"});
  auto* main = dynamic_cast<Vemu::SubViewSettingMain*>(Settings().activePage());
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->butMusic()->status());
  EXPECT_TRUE(main->butSound()->status());
  // The default of -1 tells a missing key from a stored 0; the fake centre's Read wrote that 0.
  EXPECT_EQ(engine::Preferences::GetInt("mk_soundVemuSetting", -1), 0);  // created on first read

  Tap(main->butMusic()->Object());
  Tap(main->butSound()->Object());  // one press at a time: ignored while the music slides
  Seconds(0.3f);
  // Still on after the slide, so the early tap was dropped and not queued.
  EXPECT_TRUE(main->butSound()->status());
  Tap(main->butSound()->Object());
  Seconds(0.3f);
  EXPECT_TRUE(main->butMusic()->status());
  EXPECT_FALSE(main->butSound()->status());
  // Music went from 1 to 0 by being switched on, and sound from 0 to 1 by being switched off.
  EXPECT_EQ(engine::Preferences::GetInt("mk_musicVemuSetting", -1), 0);
  EXPECT_EQ(engine::Preferences::GetInt("mk_soundVemuSetting", -1), 1);
  EXPECT_TRUE(center.GetMusic());
  EXPECT_FALSE(center.GetSound());

  Tap(Find("ViewsFullScreens/Settings/Top/Right/Play"));
  Seconds(1.2f);  // the press, then the fade to black
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
  // Blocking outlasts "after" and ends with "finish", so nothing beneath can be pressed during the
  // fade.
  EXPECT_TRUE(Blocking());
  Seconds(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "finish"}));
  EXPECT_FALSE(Blocking());
  EXPECT_FALSE(Settings().isShown());
}

TEST_F(SettingsTest, PageButtonsOpenTheirPagesAndBothSupportButtonsTheSameReviewPage) {
  OpenPassed();
  for (const char* button : {"MoreGames", "Site", "Rate"}) {
    Tap(Find(std::string("ViewsFullScreens/Settings/Pages/Main/Buttons/") + button));
    Seconds(0.3f);
  }
  Tap(Find("ViewsFullScreens/Settings/Top/Left/TabSupport"));
  Seconds(0.3f);
  for (const char* button : {"Idea", "Error"}) {
    Tap(Find(std::string("ViewsFullScreens/Settings/Pages/Support/Buttons/") + button));
    Seconds(0.3f);
  }
  const std::string review = "https://rodozor.example/review?id=com.rodozor.kindergarten";
  EXPECT_EQ(center.opened,
            (std::vector<std::string>{"moreGames", "site", "market", review, review}));
  // With nothing on the machine to open pages, the pressed link says so until the page shows
  // again.
  center.canOpen = false;
  auto label = [this](const char* _button) {
    return Text(std::string("ViewsFullScreens/Settings/Pages/Support/Buttons/") + _button +
                "/Label");
  };
  // Taken before the failed press, to compare with the label once the page has been left and shown
  // again.
  const std::string idea = label("Idea");
  Tap(Find("ViewsFullScreens/Settings/Pages/Support/Buttons/Idea"));
  Seconds(0.3f);
  EXPECT_EQ(label("Idea"), "Could not open");
  // Five earlier requests plus the failed one, which the fake centre logs before it refuses.
  EXPECT_EQ(center.opened.size(), 6u);
  Tap(Find("ViewsFullScreens/Settings/Top/Left/TabMain"));
  Seconds(0.3f);
  Tap(Find("ViewsFullScreens/Settings/Top/Left/TabSupport"));
  Seconds(0.3f);
  EXPECT_EQ(label("Idea"), idea);
  center.canOpen = true;
  // Every opening starts on the main page.
  Tap(Find("ViewsFullScreens/Settings/Top/Right/Play"));
  Seconds(2.0f);
  OpenPassed();
  EXPECT_NE(dynamic_cast<Vemu::SubViewSettingMain*>(Settings().activePage()), nullptr);
  EXPECT_FALSE(Find("ViewsFullScreens/Settings/Pages/Support").IsActiveSelf());
}

TEST_F(SettingsTest, ChoosingALanguageRetextsItsScreenAtOnceAndEveryOtherWhenItCloses) {
  OpenPassed();
  Tap(Find("ViewsFullScreens/Settings/Pages/Main/Buttons/Language"));
  Seconds(2.0f);
  auto* languages = dynamic_cast<Vemu::ViewLanguages*>(Vemu::IViewLanguages::_this());
  ASSERT_TRUE(languages->isShown());
  EXPECT_FALSE(Settings().Object().IsActiveSelf());  // paused behind it
  // Listed in the order the table offers them: English, Russian, German, ... Thai.
  std::vector<int> order;
  for (auto* button : languages->buttons()) order.push_back(button->languageID());
  EXPECT_EQ(order,
            (std::vector<int>{10, 30, 15, 14, 34, 21, 28, 27, 37, 38, 1, 17, 22, 23, 40, 36}));
  // Pressing the active language changes nothing.
  Tap(languages->activeButton()->Object());
  Seconds(0.3f);
  // 10 is the language that SetUp stored.
  EXPECT_EQ(Vemu::ILocales::_this()->GetLanguage(), 10);

  for (auto* button : languages->buttons()) {
    if (button->languageID() == 15) Tap(button->Object());
  }
  Seconds(0.3f);
  EXPECT_EQ(Vemu::ILocales::_this()->GetLanguage(), 15);
  EXPECT_EQ(engine::Preferences::GetInt(Vemu::Locales::mk_language, -1), 15);
  EXPECT_EQ(languages->activeButton()->languageID(), 15);
  EXPECT_EQ(Text("ViewsFullScreens/Languages/Title"), "Sprache wählen");
  // Still English: the other screens wait until the language screen closes.
  EXPECT_EQ(Text("ViewsFullScreens/AppQuitTry/Title1"), "Time to stop?");

  Tap(Find("ViewsFullScreens/Languages/Close"));
  Seconds(2.0f);
  EXPECT_FALSE(languages->isShown());
  EXPECT_TRUE(Settings().isShown());
  EXPECT_EQ(Text("ViewsFullScreens/AppQuitTry/Title1"), "Zeit aufzuhören?");
  EXPECT_EQ(Text("ViewsFullScreens/ParentControl/Panel/Scale/Title1"), "Für Eltern");
  EXPECT_EQ(Text("ViewsFullScreens/Settings/Top/Left/TabMain/Label"), "Einstellungen");
  EXPECT_EQ(Text("ViewsFullScreens/Settings/Pages/Main/Music/Label"), "Musik:");
  EXPECT_EQ(Text("ViewsFullScreens/Settings/Pages/Main/Buttons/Rate/Label"), "Bewerten");
}

}  // namespace
}  // namespace kg_test
