// The legal texts: shown in the chosen language where they are written in it, else in English.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/text_box.h"
#include "sdk/views/i_view_legal.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

using LegalTest = ViewsFixture;

TEST_F(LegalTest, DocumentsComeInTheChosenLanguageOrInEnglish) {
  struct Case {
    int language;
    Vemu::EButton::E document;
    const char* firstLine;
  };
  for (const Case& c : {Case{10, Vemu::EButton::_PRIVACY_POLICY, "Privacy policy"},
                        Case{30, Vemu::EButton::_PRIVACY_POLICY, "Политика конфиденциальности"},
                        Case{30, Vemu::EButton::_TERMS_OF_USE, "Условия использования"},
                        Case{22, Vemu::EButton::_TERMS_OF_USE, "Terms of use"},
                        Case{15, Vemu::EButton::_PRIVACY_POLICY, "Privacy policy"}}) {
    Vemu::ILocales::_this()->SetLanguageActive(c.language);
    Vemu::IViewLegal::_this()->Show(
        c.document, [] {}, [] {});
    Seconds(1.5f);
    const std::string& body =
        Find("ViewsFullScreens/Legal/Scroll/Content/Body").GetComponent<engine::TextBox>()->Text();
    EXPECT_EQ(body.substr(0, body.find('\n')), c.firstLine) << c.language;
    Tap(Find("ViewsFullScreens/Legal/Close"));
    Seconds(2.0f);
  }
}

}  // namespace
}  // namespace kg_test
