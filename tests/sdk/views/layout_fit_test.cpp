// Every offered language in both orientations: each label stays inside its button or panel, the
// settings' tab row stays on the screen, and every enabled button is at least 48 px each way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/a_button.h"
#include "sdk/views/button_text_line.h"
#include "sdk/views/i_view_rate_app.h"
#include "sdk/views/locales.h"
#include "sdk/views/text_fit.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

struct Orientation {
  int width;
  int height;
};

struct LayoutFitTest : ViewsFixture, ::testing::WithParamInterface<Orientation> {
  void SetUp() override {
    ViewsFixture::SetUp();
    Resize(GetParam().width, GetParam().height);
    Frames(2);
    // The rate panel lays itself out when it opens.
    Vemu::IViewRateApp::_this()->Show([](Vemu::EButtonResponse) {});
    Frames(2);
  }
  [[nodiscard]] float PixelsPerUnit() const { return static_cast<float>(GetParam().height) / 2.0f; }
  [[nodiscard]] std::vector<Vemu::AButton*> Buttons() const {
    std::vector<Vemu::AButton*> buttons;
    Find("ViewsFullScreens").GetComponentsInChildren<Vemu::AButton>(buttons, true);
    return buttons;
  }
  // The text's world width over the width of the box around it (both in world units).
  static float Overflow(const engine::TextMesh& _text, float _boxWorldWidth) {
    return _text.Width() - _boxWorldWidth;
  }
};

TEST_P(LayoutFitTest, LabelsFitTheirBoxesAndTheTabRowTheScreenInEveryLanguage) {
  const float screenRight = -views->xLeft();
  const float rootX = views->GetTransform().Position().x;
  for (const auto& [language, extra] : Vemu::ILocales::_this()->languagesAvailable()) {
    SCOPED_TRACE("language " + std::to_string(language));
    Vemu::ILocales::_this()->SetLanguageActive(language);
    views->SetLanguage();
    Frames(1);
    for (Vemu::AButton* button : Buttons()) {
      if (button->text() == nullptr || button->spRen() == nullptr ||
          button->spRen()->GetDrawMode() != engine::SpriteDrawMode::Sliced ||
          button->spRen()->GetColor().a == 0.0f ||  // a bare text button sized to its label
          dynamic_cast<Vemu::ButtonTextLine*>(button) != nullptr) {
        continue;
      }
      const float box =
          button->spRen()->Size().x * std::abs(button->spRen()->GetTransform().LossyScale().x);
      EXPECT_LE(Overflow(*button->text(), box * 0.95f), 0.0f)
          << button->Object().Name() << " \"" << button->text()->Text() << "\"";
    }
    // The quit panel's two titles.
    const auto* panel =
        Find("ViewsFullScreens/AppQuitTry/Panel").GetComponent<engine::SpriteRenderer>();
    for (const char* title : {"Title1", "Title2"}) {
      const auto* text = Find(std::string("ViewsFullScreens/AppQuitTry/") + title)
                             .GetComponent<engine::TextMesh>();
      EXPECT_LE(Overflow(*text, panel->Size().x * 0.9f), 0.0f) << title << " " << text->Text();
    }
    // The tabs: inside the screen and clear of the play button in landscape, from the left edge,
    // or from the right one for a language written right to left.
    const bool rtl = Vemu::Locales::IsRightToLeft(language);
    const float play = GetParam().width > GetParam().height ? 0.4f : 0.0f;
    for (const char* tab : {"TabMain", "TabLegal", "TabSupport"}) {
      auto& object = Find(std::string("ViewsFullScreens/Settings/Top/Left/") + tab);
      const auto* text = object.GetComponent<Vemu::ButtonTextLine>()->text();
      const float anchor = object.GetTransform().Position().x - rootX;
      const float left = rtl ? anchor - text->Width() : anchor;
      const float right = rtl ? anchor : anchor + text->Width();
      EXPECT_GE(left, -screenRight + (rtl ? play : 0.0f)) << tab << " \"" << text->Text() << "\"";
      EXPECT_LE(right, screenRight - (rtl ? 0.0f : play)) << tab << " \"" << text->Text() << "\"";
      if (std::string(tab) == "TabMain") {
        EXPECT_EQ(rtl, left > 0.0f) << "the first tab's side";
      }
    }
  }
}

TEST_P(LayoutFitTest, EveryEnabledButtonIsAtLeast48PixelsEachWay) {
  int measured = 0;
  for (Vemu::AButton* button : Buttons()) {
    engine::BoxCollider2D* collider = button->boxCollider();
    if (collider == nullptr || !collider->IsEnabled() || !button->Object().IsActiveSelf()) continue;
    ++measured;
    const engine::Vec3 scale = collider->GetTransform().LossyScale();
    const float w = collider->Size().x * std::abs(scale.x) * PixelsPerUnit();
    const float h = collider->Size().y * std::abs(scale.y) * PixelsPerUnit();
    EXPECT_GE(w, 47.5f) << button->Object().Name();
    EXPECT_GE(h, 47.5f) << button->Object().Name();
  }
  EXPECT_GE(measured, 40);  // every screen's buttons, the sixteen languages' included
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutFitTest,
                         ::testing::Values(Orientation{1280, 720}, Orientation{720, 1280}),
                         [](const auto& _info) {
                           return _info.param.width > _info.param.height ? "Landscape" : "Portrait";
                         });

}  // namespace
}  // namespace kg_test
