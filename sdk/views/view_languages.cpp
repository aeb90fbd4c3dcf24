#include "sdk/views/view_languages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/scene_loader.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/i_locales.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/languages_button.h"
#include "sdk/views/locales.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

namespace {

// Both pitches are in the list's own units, before its scale is applied.
constexpr float kRowPitch = 0.25f;
constexpr float kColumnPitch = 1.1f;
// How far below the top edge the last row may reach, in world units.
constexpr float kListBottom = 1.95f;

}  // namespace

void ViewLanguages::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Component("mc_butQuit", mc_butQuit);
  _fields.Component("mc_spRenFon", mc_spRenFon);
  _fields.Object("mh_transListButtonsLanguages", mh_transListButtonsLanguages);
  mc_buttonLanguage_OR = _fields.String("mc_buttonLanguage_OR");
  _fields.Component("mh_textTitle", mh_textTitle);
}

ViewLanguages::~ViewLanguages() {
  if (IViewLanguages::_this() == this) IViewLanguages::Set_this(nullptr);
}

void ViewLanguages::Init() {
  if (m_isInit) return;
  m_isInit = true;
  IViewLanguages::Set_this(this);
  Hide();
  if (mh_textTitle != nullptr) mh_textTitle->SetText("");
  const ILocales* locales = ILocales::_this();
  if (locales == nullptr || mh_transListButtonsLanguages == nullptr) return;
  const int active = locales->GetLanguage();
  // In the order the text table offers them (its columns), not by identifier.
  std::vector<std::pair<int, const LocaleExtra*>> offered;
  for (const auto& [id, extra] : locales->languagesAvailable()) offered.emplace_back(id, &extra);
  std::sort(offered.begin(), offered.end(), [](const auto& _a, const auto& _b) {
    return _a.second->languageIndex() < _b.second->languageIndex();
  });
  for (const auto& [id, extra] : offered) {
    engine::GameObject* object = engine::SceneLoader::Instantiate(
        mc_buttonLanguage_OR, &mh_transListButtonsLanguages->GetTransform());
    auto* button = object != nullptr ? object->GetComponent<LanguagesButton>() : nullptr;
    if (button == nullptr) continue;
    object->SetLayer(Object().Layer(), true);
    button->Awake();
    button->Init(0.0f, 0.0f, id, extra->flag());
    ml_buttonLanguageItems.push_back(button);
    if (id == active) {
      button->SetActive();
      mc_buttonLanguageActive = button;
    } else {
      button->SetDisabled();
    }
  }
  Relabel();
}

void ViewLanguages::Relabel() {
  const ILocales* locales = ILocales::_this();
  if (mh_textTitle != nullptr) {
    mh_textTitle->SetText(Locale("lanChoose"));
    if (locales != nullptr) {
      mh_textTitle->SetLanguage(Locales::GetTextLanguage(locales->GetLanguage()));
    }
  }
  for (LanguagesButton* button : ml_buttonLanguageItems) button->SetLanguage(m_keyCategory);
  LayOut(m_isPortrait);
}

void ViewLanguages::Show(DL_OnDone _onPause, DL_OnDone _onFinish) {
  mDL_onFinish = std::move(_onFinish);
  ThroughBlack([this, onPause = std::move(_onPause)] {
    if (onPause) onPause();
    // Taken on every opening, since an earlier visit may have changed the language. It is -1 when
    // no button is active.
    m_languageIDDefault =
        mc_buttonLanguageActive != nullptr ? mc_buttonLanguageActive->languageID() : -1;
    AView::Show();
  });
}

void ViewLanguages::OnClick(AButton& _button) {
  if (_button.eButton() == EButton::_QUIT) {
    Close();
    return;
  }
  if (auto* language = dynamic_cast<LanguagesButton*>(&_button)) Choose(*language);
}

void ViewLanguages::Choose(LanguagesButton& _button) {
  ILocales* locales = ILocales::_this();
  if (locales == nullptr || _button.languageID() == locales->GetLanguage()) return;
  // The localisation answers with an id, and unless that is the requested one the old button stays
  // marked and no text changes.
  if (locales->SetLanguageActive(_button.languageID()) != _button.languageID()) return;
  if (mc_buttonLanguageActive != nullptr) mc_buttonLanguageActive->SetDisabled();
  _button.SetActive();
  mc_buttonLanguageActive = &_button;
  Relabel();
}

void ViewLanguages::Close() {
  ThroughBlack([this] {
    const ILocales* locales = ILocales::_this();
    // Only the start and end languages are compared, so switching away and back again re-texts
    // nothing.
    if (locales != nullptr && locales->GetLanguage() != m_languageIDDefault) {
      if (IVemuViews* views = IVemuViews::_this()) views->SetLanguage();
    }
    // Moved out and cleared before the call, so one Show leads to at most one finish call. It runs
    // before Hide, while this page is still up.
    DL_OnDone onFinish = std::move(mDL_onFinish);
    mDL_onFinish = nullptr;
    if (onFinish) onFinish();
    Hide();
  });
}

void ViewLanguages::LayOut(bool _isPortrait) {
  m_isPortrait = _isPortrait;
  const IVemuViews* views = IVemuViews::_this();
  if (ViewResources::_this() == nullptr || views == nullptr) return;
  const engine::Vec2 size = views->screenFullSize();
  LayOutFullScreenPage(mc_spRenFon, mc_butQuit, _isPortrait, -0.2f);
  if (mh_textTitle != nullptr) {
    mh_textTitle->SetFontSize(_isPortrait ? 56 : 80);
    mh_textTitle->GetTransform().SetLocalPosition({0.0f, _isPortrait ? 0.8f : 0.78f, -0.1f});
  }
  // One column in portrait and two in landscape, as long as they fit; more columns, and then a
  // smaller scale, when there are more languages than rows.
  const int count = static_cast<int>(ml_buttonLanguageItems.size());
  float scale = _isPortrait ? 0.64f : 1.0f;
  int columns = _isPortrait ? 1 : 2;
  const float top = _isPortrait ? 0.68f : 0.61f;
  for (int guard = 0; guard < 12; ++guard) {
    const int rows = (count + columns - 1) / std::max(columns, 1);
    const bool tallEnough =
        (top + kRowPitch * static_cast<float>(rows - 1) + 0.1f) * scale <= kListBottom;
    const bool wideEnough = kColumnPitch * static_cast<float>(columns) * scale <= size.x * 0.96f;
    if (tallEnough && wideEnough) break;
    if (!tallEnough && wideEnough &&
        kColumnPitch * static_cast<float>(columns + 1) * scale <= size.x * 0.96f) {
      ++columns;
    } else {
      scale *= 0.9f;
    }
  }
  if (mh_transListButtonsLanguages != nullptr) {
    mh_transListButtonsLanguages->GetTransform().SetLocalPosition({0.0f, 1.0f, -0.05f});
    mh_transListButtonsLanguages->GetTransform().SetLocalScale({scale, scale, 1.0f});
  }
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    // The first language on the right for a language written right to left.
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) *
                    kColumnPitch * (isRightToLeft() ? -1.0f : 1.0f);
    const float y = -kRowPitch * static_cast<float>(row) - top;
    LanguagesButton* button = ml_buttonLanguageItems[static_cast<std::size_t>(i)];
    if (_isPortrait) {
      button->SetPortrait(x, y);
    } else {
      button->SetLandscape(x, y);
    }
  }
}

void ViewLanguages::SetPortrait() {
  LayOut(true);
}

void ViewLanguages::SetLandscape() {
  LayOut(false);
}

}  // namespace Vemu
