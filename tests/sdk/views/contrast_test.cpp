// Readable colours on every SDK screen, measured as the contrast ratio of relative luminances:
// at least 4.5:1 for text, 3:1 for large text (the gate's digits and titles) and for icons and
// switches, in the states the screens really show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/text/text_box.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/button_setting_switch.h"
#include "sdk/views/i_view_languages.h"
#include "sdk/views/languages_button.h"
#include "sdk/views/sub_view_setting_main.h"
#include "sdk/views/view_languages.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

// Each channel, expected in 0 to 1, is made linear before weighting, because stored values are not
// proportional to light. The weights add up to 1, so black gives 0 and white gives 1. Alpha is not
// looked at: a translucent colour counts as if it were opaque.
double Luminance(const engine::Color& _c) {
  const auto channel = [](double _v) {
    return _v <= 0.04045 ? _v / 12.92 : std::pow((_v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(_c.r) + 0.7152 * channel(_c.g) + 0.0722 * channel(_c.b);
}

// The lighter colour goes on top whichever argument it is, so text and background may be passed in
// either order. Equal colours give 1, and white on black gives 1.05 / 0.05 = 21. The 0.05 also
// keeps the division defined when one side is black.
double Contrast(const engine::Color& _a, const engine::Color& _b) {
  const double la = Luminance(_a);
  const double lb = Luminance(_b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The face of a button picture: the second fill of its SVG (the first is its shadow).
engine::Color FaceOf(const std::string& _svg) {
  std::ifstream in(std::string(KG_RESOURCE_DIR) + "/Vemu/Views/Resources/" + _svg + ".svg");
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  // Only six-digit hex values in a double-quoted fill attribute match. A fill written any other
  // way is skipped and does not count towards the position of the face.
  const std::regex fill("fill=\"(#[0-9A-Fa-f]{6})\"");
  std::vector<std::string> fills;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), fill); it != std::sregex_iterator();
       ++it) {
    fills.push_back((*it)[1]);
  }
  // This function returns a value, so a fatal ASSERT cannot be used here. A missing file or too
  // few fills is recorded as a failure, and the black fallback below keeps the index in range.
  EXPECT_GE(fills.size(), 2u) << _svg;
  return engine::Color::FromHex(fills.size() >= 2 ? fills[1] : "#000000");
}

struct ContrastTest : ViewsFixture {
  engine::Color Text(const std::string& _path) {
    return Find("ViewsFullScreens/" + _path).GetComponent<engine::TextMesh>()->GetColor();
  }
  // This is the renderer's own colour, not the pixels of its picture, which is why the gate's
  // digits are measured against FaceOf instead.
  engine::Color Sprite(const std::string& _path) {
    return Find("ViewsFullScreens/" + _path).GetComponent<engine::SpriteRenderer>()->GetColor();
  }
};

TEST_F(ContrastTest, TextsIconsAndSwitchesAreReadableOnWhatIsBehindThem) {
  const engine::Color white = engine::Color::FromHex("#FFFFFF");
  const engine::Color page = Sprite("Settings/Fon");
  struct Pair {
    // Only the pointer is kept, so this must be a string literal or something else that outlives
    // the list. The colours beside it are copies and stay as they were when the pair was added.
    const char* what;
    engine::Color front;
    engine::Color back;
    double least;
  };
  std::vector<Pair> pairs = {
      {"quit title", Text("AppQuitTry/Title1"), Sprite("AppQuitTry/Panel"), 4.5},
      {"quit second title", Text("AppQuitTry/Title2"), Sprite("AppQuitTry/Panel"), 4.5},
      {"quit", Text("AppQuitTry/Panel/Quit/Label"), Sprite("AppQuitTry/Panel"), 4.5},
      {"later", Text("AppQuitTry/Panel/Later/Label"), Sprite("AppQuitTry/Panel"), 4.5},
      {"gate title", Text("ParentControl/Panel/Scale/Title1"),
       Sprite("ParentControl/Panel/Scale/Frame"), 4.5},
      {"gate hint", Text("ParentControl/Panel/Scale/Title2"),
       Sprite("ParentControl/Panel/Scale/Frame"), 4.5},
      {"gate addend", Text("ParentControl/Panel/Scale/Numbers/Number1"),
       Sprite("ParentControl/Panel/Scale/Frame"), 3.0},
      {"gate plus", Text("ParentControl/Panel/Scale/Numbers/Plus"),
       Sprite("ParentControl/Panel/Scale/Frame"), 3.0},
      {"gate answer", Text("ParentControl/Panel/Scale/Numbers/Answer"),
       Sprite("ParentControl/Panel/Scale/Frame"), 3.0},
      {"gate digit on yellow", Text("ParentControl/Panel/Scale/Number0/Label"), FaceOf("butYellow"),
       3.0},
      {"gate digit on pink", Text("ParentControl/Panel/Scale/Number1/Label"), FaceOf("butPink"),
       3.0},
      {"gate digit on green", Text("ParentControl/Panel/Scale/Number2/Label"), FaceOf("butGreen"),
       3.0},
      {"play icon", white, Sprite("Settings/Top/Right/Play"), 3.0},
      {"languages title", Text("Languages/Title"), Sprite("Languages/Fon"), 4.5},
      {"legal link", Text("Legal/Scroll/Content/Link/Label"), Sprite("Legal/Fon"), 4.5},
      {"rate title", Text("RateApp/Bg/Title"), Sprite("RateApp/Bg"), 4.5},
      {"rate star", Sprite("RateApp/Bg/Stars/Star1"), Sprite("RateApp/Bg"), 3.0},
  };
  for (const char* button : {"Main/Buttons/Language", "Main/Buttons/Rate", "Legal/Buttons/Privacy",
                             "Support/Buttons/Idea"}) {
    const std::string path = std::string("Settings/Pages/") + button;
    pairs.push_back({button, Text(path + "/Label"), Sprite(path), 4.5});
  }
  // Tabs, the chosen one and the others, on the top bar.
  for (const char* tab : {"TabMain", "TabLegal"}) {
    pairs.push_back({tab, Text(std::string("Settings/Top/Left/") + tab + "/Label"),
                     Sprite("Settings/Top/TopFon"), 4.5});
  }
  // Each switch on and off against the page, and its knob on it.
  auto* main =
      Find("ViewsFullScreens/Settings/Pages/Main").GetComponent<Vemu::SubViewSettingMain>();
  for (const bool on : {true, false}) {
    // The colours are read with no frame in between, so the switch has to recolour itself inside
    // this call; otherwise both passes would measure the same state.
    main->butMusic()->SetStatus(on);
    pairs.push_back(
        {on ? "switch on" : "switch off", Sprite("Settings/Pages/Main/Music"), page, 3.0});
    pairs.push_back(
        {on ? "icon on" : "icon off", Sprite("Settings/Pages/Main/Music/Icon"), page, 3.0});
    pairs.push_back({"knob", white, Sprite("Settings/Pages/Main/Music"), 3.0});
  }
  // Language buttons, the chosen one and the others.
  for (auto* button :
       dynamic_cast<Vemu::ViewLanguages*>(Vemu::IViewLanguages::_this())->buttons()) {
    pairs.push_back({"language", button->text()->GetColor(), button->spRen()->GetColor(), 4.5});
  }
  // Checked without stopping, so one run names every pair that falls short. White, for example,
  // reaches 3.0 on a background of luminance up to 0.3 (1.05 / 0.35), but 4.5 only up to about
  // 0.183.
  for (const Pair& p : pairs) {
    EXPECT_GE(Contrast(p.front, p.back), p.least) << p.what;
  }
}

}  // namespace
}  // namespace kg_test
