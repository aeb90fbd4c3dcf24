// The legal texts: shown in the chosen language where they are written in it, else in English;
// every offered language has them.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/resources.h"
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
                        Case{22, Vemu::EButton::_TERMS_OF_USE, "利用規約"},
                        Case{1, Vemu::EButton::_PRIVACY_POLICY, "سياسة الخصوصية"}}) {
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

// Every offered language has both documents of its own, each naming what is sent.
TEST_F(LegalTest, EveryOfferedLanguageHasBothDocuments) {
  for (const auto& [language, extra] : Vemu::ILocales::_this()->languagesAvailable()) {
    for (const char* document : {"_PRIVACY_POLICY", "_TERMS_OF_USE"}) {
      const std::string name = std::string("Vemu/Views/Legal/") + document +
                               (language == 10 ? "" : "." + std::to_string(language));
      const auto text = engine::Resources::ReadText(name, {".txt"});
      ASSERT_TRUE(text.has_value()) << name;
      EXPECT_GT(text->size(), 1000u) << name;
      if (std::string(document) == "_PRIVACY_POLICY") {
        // The examples of the make and the system version are the same in every language.
        EXPECT_NE(text->find("LENOVO"), std::string::npos) << name;
        EXPECT_NE(text->find("Linux 6.12"), std::string::npos) << name;
      }
    }
  }
}

}  // namespace
}  // namespace kg_test
