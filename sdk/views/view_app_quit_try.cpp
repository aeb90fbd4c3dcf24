#include "sdk/views/view_app_quit_try.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/base/i_view_game_top.h"
#include "sdk/views/a_button.h"
#include "sdk/views/i_locales.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/locales.h"
#include "sdk/views/text_fit.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void ViewAppQuitTry::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Component("mh_spRenBg", mh_spRenBg);
  _fields.Component("mh_textTitle1", mh_textTitle1);
  _fields.Component("mh_textTitle2", mh_textTitle2);
  _fields.Component("mh_butQuit", mh_butQuit);
  _fields.Component("mh_butLaiter", mh_butLaiter);
}

// The shared pointer is cleared only while it still names this object, so destroying an old panel
// does not unregister a newer one.
ViewAppQuitTry::~ViewAppQuitTry() {
  if (IViewAppQuitTry::_this() == this) IViewAppQuitTry::Set_this(nullptr);
}

// A repeated call returns early, so it cannot hide a panel that is already open.
void ViewAppQuitTry::Init() {
  if (m_isInit) return;
  m_isInit = true;
  IViewAppQuitTry::Set_this(this);
  Hide();
}

void ViewAppQuitTry::Show(DL_OnButtonResponce _onButtonResponce) {
  if (IViewsFullScreens* screens = IViewsFullScreens::_this())
    screens->Activated(true, kBackdropAlpha);
  mDL_onButtonResponce = std::move(_onButtonResponce);
  // The game-top widget waits while the question is up.
  if (IViewGameTop* gameTop = IViewGameTop::_this()) gameTop->SetPause(true);
  AView::Show();
}

void ViewAppQuitTry::Hide() {
  AView::Hide();
}

void ViewAppQuitTry::OnClick(AButton& _button) {
  switch (_button.eButton()) {
    case EButton::_QUIT:
      Answer(EButtonResponse::_YES);
      break;
    case EButton::_LAITER:
      Answer(EButtonResponse::_LAITER);
      break;
    default:
      break;
  }
}

void ViewAppQuitTry::Answer(EButtonResponse _response) {
  if (IViewsFullScreens* screens = IViewsFullScreens::_this()) screens->Deactivated();
  Hide();
  if (IViewGameTop* gameTop = IViewGameTop::_this()) gameTop->SetPause(false);
  DL_OnButtonResponce onResponce = std::move(mDL_onButtonResponce);
  mDL_onButtonResponce = nullptr;
  if (onResponce) onResponce(_response);
}

void ViewAppQuitTry::SetLanguage() {
  m_title1 = Locale("title1");
  m_title2 = Locale("title2");
  if (mh_butQuit != nullptr) mh_butQuit->SetLanguage(Locale("butQuit"));
  if (mh_butLaiter != nullptr) mh_butLaiter->SetLanguage(Locale("butLaiter"));
  LayOut(m_isPortrait);
}

void ViewAppQuitTry::LayOut(bool _isPortrait) {
  m_isPortrait = _isPortrait;
  const ViewResources* resources = ViewResources::_this();
  const IVemuViews* views = IVemuViews::_this();
  if (mh_spRenBg == nullptr || resources == nullptr || views == nullptr) return;
  mh_spRenBg->SetSprite(resources->rect_180_angle_34_pivol_center());
  mh_spRenBg->SetDrawMode(engine::SpriteDrawMode::Sliced);
  const float screenHeight = views->screenFullSize().y;
  mh_spRenBg->SetSize(_isPortrait ? engine::Vec2{0.8f, 0.48f}
                                  : engine::Vec2{screenHeight * 0.6f * 1.666667f, 1.0f});
  const float hw = mh_spRenBg->Size().x / 2.0f;
  const engine::Vec3 panel = mh_spRenBg->GetTransform().Position();
  const float margin = _isPortrait ? 0.89f : 0.82f;
  // Titles start at the panel's left margin, or at its right one for a language written right
  // to left.
  const ILocales* locales = ILocales::_this();
  const bool rightToLeft = locales != nullptr && Locales::IsRightToLeft(locales->GetLanguage());
  const float titleX = rightToLeft ? panel.x + margin * hw : panel.x - margin * hw;
  const engine::TextAnchor anchor =
      rightToLeft ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
  // Both lines fit between the panel's margins in every language: shrunk, then wrapped (at
  // blanks, or between characters in scripts without them).
  const float room = 2.0f * margin * hw;
  if (mh_textTitle1 != nullptr) {
    TextFit::Fit(*mh_textTitle1, m_title1, _isPortrait ? 55 : 110, room);
    mh_textTitle1->SetAnchor(anchor);
    mh_textTitle1->GetTransform().SetPosition(
        {titleX, panel.y + (_isPortrait ? 0.14f : 0.3f), panel.z - 0.01f});
  }
  if (mh_textTitle2 != nullptr) {
    TextFit::Fit(*mh_textTitle2, m_title2, _isPortrait ? 40 : 80, room);
    mh_textTitle2->SetAnchor(anchor);
    mh_textTitle2->GetTransform().SetPosition(
        {titleX, panel.y + (_isPortrait ? 0.05f : 0.1f), panel.z - 0.01f});
  }
  const int font = _isPortrait ? 37 : 74;
  const float y = _isPortrait ? -0.14f : -0.32f;
  const float height = _isPortrait ? 0.08f : 0.15f;
  const float right = (_isPortrait ? 0.89f : 0.8f) * hw;
  float laterWidth = 0.0f;
  // "Later" at the end of the line, "quit" before it: on the right, or mirrored on the left for
  // a language written right to left.
  const float dir = rightToLeft ? -1.0f : 1.0f;
  const auto place = [&](AButton* _button, float _x) {
    if (_button == nullptr || _button->text() == nullptr) return 0.0f;
    _button->text()->SetFontSize(font);
    _button->text()->SetAnchor(rightToLeft ? engine::TextAnchor::MiddleLeft
                                           : engine::TextAnchor::MiddleRight);
    const float width = views->GetWidthTextMesh(*_button->text());
    _button->trans().SetLocalPosition({_x * dir, y, -0.02f});
    if (_button->boxCollider() == nullptr) return width;
    _button->SetBgColliderSize(width, height);
    const float target = _button->boxCollider()->Size().x;
    _button->boxCollider()->SetOffset({-dir * target / 2.0f, 0.0f});
    return target;
  };
  laterWidth = place(mh_butLaiter, right);
  (void)place(mh_butQuit, right - laterWidth - (_isPortrait ? 0.1f : 0.2f) * hw);
}

void ViewAppQuitTry::SetPortrait() {
  LayOut(true);
}

void ViewAppQuitTry::SetLandscape() {
  LayOut(false);
}

}  // namespace Vemu
