/*
 * Turns a generic button into a language choice with a flag, a label and a state colour. Init must
 * come before SetLanguage, because the stored language number forms the text key. Colours come
 * from the views root and the background sprite from the shared resources; where either is absent,
 * that part keeps its current look.
 */
#include "sdk/views/languages_button.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/i_locales.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/locales.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void LanguagesButton::Load(const engine::FieldReader& _fields) {
  AButton::Load(_fields);
  _fields.Component("mh_sprFlag", mh_sprFlag);
}

void LanguagesButton::Init(float _x, float _y, int _languageID,
                           std::shared_ptr<const engine::Sprite> _flag) {
  (void)_x;
  (void)_y;
  me_button = EButton::_LANGUAGE;
  m_languageID = _languageID;
  if (mh_sprFlag != nullptr) mh_sprFlag->SetSprite(std::move(_flag));
  // Each name is written in its own language, so its script needs its own hint.
  if (mh_text != nullptr) mh_text->SetLanguage(Locales::GetTextLanguage(_languageID));
}

void LanguagesButton::SetActive() {
  const IVemuViews* views = IVemuViews::_this();
  if (mh_spRen != nullptr && views != nullptr) mh_spRen->SetColor(views->GetButtonColorActive());
}

void LanguagesButton::SetDisabled() {
  const IVemuViews* views = IVemuViews::_this();
  if (mh_spRen != nullptr && views != nullptr) mh_spRen->SetColor(views->GetButtonColorDisabled());
}

// The argument is a key prefix here, not the label itself. With prefix "p_" and language 10 the
// key is "p_lan10", which is also shown as the label while no locales object is set.
void LanguagesButton::SetLanguage(const std::string& _prefix) {
  const std::string key = _prefix + "lan" + std::to_string(m_languageID);
  const ILocales* locales = ILocales::_this();
  AButton::SetLanguage(locales != nullptr ? locales->GetLocale(key) : key);
}

void LanguagesButton::LayOut(float _x, float _y) {
  if (const ViewResources* resources = ViewResources::_this()) {
    SetBgSprite(resources->rect_180_angle_34_pivol_center());
  }
  if (mh_spRen != nullptr) {
    mh_spRen->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_spRen->SetSize({0.84f, 0.2f});
  }
  // The collider takes the same 0.84 by 0.2 as the background, so the two sizes must change
  // together.
  SetBgColliderSize(0.84f, 0.2f);
  trans().SetLocalPosition({_x, _y, -0.1f});
}

}  // namespace Vemu
