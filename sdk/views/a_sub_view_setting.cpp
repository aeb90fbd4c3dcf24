/*
 * Shows, hides and lays out one page of the settings screen together with its tab. Activated
 * refreshes the texts and then shows the page, Deactivated hides it, and both recolour the tab
 * with colours taken from IVemuViews. A derived page supplies the texts and the press handling and
 * can call LayOutButtons to place its buttons in a column.
 */
#include "sdk/views/a_sub_view_setting.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/a_button.h"
#include "sdk/views/button_text_line.h"
#include "sdk/views/i_locales.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void ASubViewSetting::Load(const engine::FieldReader& _fields) {
  m_keyCategory = _fields.String("m_keyCategory");
  _fields.Component("mh_butLink", mh_butLink);
  _fields.Object("mh_transButtons", mh_transButtons);
  _fields.Components("mmh_buttons", mmh_buttons);
}

// Without an ILocales instance the full key, category included, comes back, so the label is not
// left blank.
std::string ASubViewSetting::Locale(const std::string& _key) const {
  const ILocales* locales = ILocales::_this();
  return locales != nullptr ? locales->GetLocale(m_keyCategory + _key) : m_keyCategory + _key;
}

void ASubViewSetting::Show() {
  const IVemuViews* views = IVemuViews::_this();
  if (mh_butLink != nullptr && mh_butLink->text() != nullptr && views != nullptr) {
    mh_butLink->text()->SetColor(views->GetButtonColorActive());
    if (mh_butLink->spRen() != nullptr)
      mh_butLink->spRen()->SetColor(views->GetButtonColorActive());
  }
  Object().SetActive(true);
}

void ASubViewSetting::Hide() {
  const IVemuViews* views = IVemuViews::_this();
  if (mh_butLink != nullptr && mh_butLink->text() != nullptr && views != nullptr) {
    mh_butLink->text()->SetColor(views->GetButtonColorDisabled());
    if (mh_butLink->spRen() != nullptr) {
      engine::Color clear = views->GetButtonColorDisabled();
      // Zero alpha makes the tab's underline vanish while its label stays in the disabled colour;
      // Show puts the active colour back on both.
      clear.a = 0.0f;
      mh_butLink->spRen()->SetColor(clear);
    }
  }
  Object().SetActive(false);
}

ASubViewSetting* ASubViewSetting::Activated() {
  SetLanguage();  // also the label of a link that could not be opened last time
  Show();
  return this;
}

void ASubViewSetting::SayNotOpened(AButton& _button) const {
  _button.SetLanguage(Locale("notOpened"));
}

void ASubViewSetting::Deactivated() {
  Hide();
}

// 0.89 is also the button width set in LayOutButtons, so change them together; the result is
// 0.801, about 0.045 free on each side.
const float ASubViewSetting::kLabelWidth = 0.89f * 0.9f;

void ASubViewSetting::LayOutButtons(float _x, float _y, float _scale, int _fontSize, float _top,
                                    float _gap) {
  if (mh_transButtons != nullptr) {
    mh_transButtons->GetTransform().SetLocalPosition({_x, _y, -0.02f});
    mh_transButtons->GetTransform().SetLocalScale({_scale, _scale, 1.0f});
  }
  const ViewResources* resources = ViewResources::_this();
  for (std::size_t i = 0; i < mmh_buttons.size(); ++i) {
    AButton* button = mmh_buttons[i];
    if (button == nullptr) continue;
    if (resources != nullptr) button->SetBgSprite(resources->rect_180_angle_34_pivol_center());
    if (button->spRen() != nullptr) {
      if (const IVemuViews* views = IVemuViews::_this()) {
        button->spRen()->SetColor(views->GetButtonColorActive());
      }
      button->spRen()->SetDrawMode(engine::SpriteDrawMode::Sliced);
      button->spRen()->SetSize({0.89f, 0.2f});
    }
    button->SetBgColliderSize(0.89f, 0.2f);
    button->FitLabel(kLabelWidth, _fontSize);
    // The index counts null entries too, so a null button leaves its slot empty: with _top 0.3 and
    // _gap 0.25 the third entry sits at 0.3 - 0.5 = -0.2 either way.
    button->trans().SetLocalPosition({0.0f, _top - _gap * static_cast<float>(i), 0.0f});
  }
}

}  // namespace Vemu
