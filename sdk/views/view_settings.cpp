/*
 * Runs the settings screen from the request to the return. Show takes over the input and hands
 * control to the gate and then the fader, so it may return before the screen is visible. Once it
 * is up, OnClick switches pages or leaves through Close, and each way out that reaches Finish
 * gives back what Show took. The two callbacks wait in members and are cleared as they are used,
 * which keeps each from being called twice for one visit. LayOut and PlaceTabs share m_isPortrait
 * and rerun on a change of orientation or language.
 */
#include "sdk/views/view_settings.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/base/i_view_game_top.h"
#include "sdk/seam/i_fader.h"
#include "sdk/views/a_sub_view_setting.h"
#include "sdk/views/button_text_line.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/i_view_parent_control.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

namespace {

// Raises or drops the shared touch blockers. They are raised with _isBackgroungActive false,
// because this screen draws its own background, mc_spRenFon. Without a container the call does
// nothing.
void Blockers(bool _isUp) {
  IViewsFullScreens* screens = IViewsFullScreens::_this();
  if (screens == nullptr) return;
  if (_isUp) {
    screens->Activated(false);
  } else {
    screens->Deactivated();
  }
}

}  // namespace

// AView reads its own fields first. The code below tests these pointers for null before using
// them, so keep that test in new code.
void ViewSettings::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Object("mh_transLeft", mh_transLeft);
  _fields.Object("mh_transRight", mh_transRight);
  _fields.Object("mh_transTop", mh_transTop);
  _fields.Component("mc_spRenFon", mc_spRenFon);
  _fields.Component("mc_spRenTopFon", mc_spRenTopFon);
  _fields.Object("mh_transLineCenter", mh_transLineCenter);
  _fields.Component("mc_spRenLineCenter", mc_spRenLineCenter);
  _fields.Component("mc_butPlay", mc_butPlay);
  _fields.Component("mc_subViewSettingMain", mc_subViewSettingMain);
  _fields.Component("mc_subViewSettingLegal", mc_subViewSettingLegal);
  _fields.Component("mc_subViewSettingSuport", mc_subViewSettingSuport);
  _fields.Components("ml_buttonSubViewType", ml_buttonSubViewType);
}

ViewSettings::~ViewSettings() {
  // Clears the registration only if it is still this view's, so destroying an old view does not
  // unregister a newer one.
  if (IViewSettings::_this() == this) IViewSettings::Set_this(nullptr);
}

void ViewSettings::Init() {
  // A second call would hide a screen that is already open.
  if (m_isInit) return;
  m_isInit = true;
  IViewSettings::Set_this(this);
  for (ASubViewSetting* page :
       {mc_subViewSettingMain, mc_subViewSettingLegal, mc_subViewSettingSuport}) {
    if (page == nullptr) continue;
    page->Init();
    page->Hide();
  }
  Hide();
}

void ViewSettings::Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  mDl_onBeforeShowing = std::move(_onBeforeShowing);
  mDL_onFinish = std::move(_onFinish);
  // Sent before the gate has answered, so a refusal must also be followed by onBefore(false).
  // Finish sends it on that path.
  if (mDl_onBeforeShowing) mDl_onBeforeShowing(true);
  Blockers(true);
  // The game-top widget waits while the settings are up.
  if (IViewGameTop* gameTop = IViewGameTop::_this()) gameTop->SetPause(true);
  IViewParentControl* gate = IViewParentControl::_this();
  if (gate == nullptr) {
    Finish();
    return;
  }
  gate->Show([this](EButtonResponse _response) {
    IFader* fader = IFader::_this();
    // A wrong or cancelled answer ends the visit before AView::Show, so Finish has only the
    // blockers, the pause and the callbacks to undo.
    if (_response != EButtonResponse::_YES || fader == nullptr) {
      Finish();
      return;
    }
    fader->StartingTo50([this] {
      // Close leaves the flag set and only this line resets it; without it the screen could be
      // closed just once.
      m_isClosing = false;
      AView::Show();
      SetActive(mc_subViewSettingMain);
      if (IFader* fadeIn = IFader::_this()) fadeIn->StartingFrom50(nullptr);
    });
  });
}

// Switches the whole object off and on; the blockers, the active page and the stored callbacks
// stay as they are.
void ViewSettings::SetPause(bool _isPause) {
  Object().SetActive(!_isPause);
}

void ViewSettings::OnClick(AButton& _button) {
  switch (_button.eButton()) {
    case EButton::_QUIT:
      Close();
      break;
    case EButton::_VIEW_SETTING_MAIN:
      SetActive(mc_subViewSettingMain);
      break;
    case EButton::_VIEW_SETTING_LEGAL:
      SetActive(mc_subViewSettingLegal);
      break;
    case EButton::_VIEW_SETTING_SUPORT:
      SetActive(mc_subViewSettingSuport);
      break;
    // Listed so that this button does not fall to the default case and reach the active page.
    case EButton::_VIEW_SETTING_PROFILE:
      break;
    default:
      // Buttons the frame does not handle belong to the page that SetActive stored last.
      if (mi_subViewSettingActive != nullptr) mi_subViewSettingActive->OnClick(_button);
      break;
  }
}

// Deactivates the other pages before activating the chosen one, so two are not active together. A
// null page leaves the current one in place.
void ViewSettings::SetActive(ASubViewSetting* _page) {
  if (_page == nullptr) return;
  for (ASubViewSetting* page :
       {mc_subViewSettingMain, mc_subViewSettingLegal, mc_subViewSettingSuport}) {
    if (page != nullptr && page != _page) page->Deactivated();
  }
  mi_subViewSettingActive = _page->Activated();
}

void ViewSettings::Close() {
  IFader* fader = IFader::_this();
  // Further presses during the fade are ignored, otherwise the fade and Finish would be started
  // again.
  if (m_isClosing) return;
  m_isClosing = true;
  // Takes the callback out of its member, so the Finish that follows finds it empty and does not
  // send false a second time.
  const auto closed = [this] {
    Hide();
    if (DL_OnBeforeShowing onBefore = std::move(mDl_onBeforeShowing)) onBefore(false);
    mDl_onBeforeShowing = nullptr;
  };
  if (fader == nullptr) {
    closed();
    Finish();
    return;
  }
  // The lambda holds a copy of closed, since the fader may call it after Close has returned.
  // Finish waits for the second half of the fade, which keeps the blockers up until then.
  fader->StartingTo50([this, closed] {
    closed();
    if (IFader* fadeIn = IFader::_this()) fadeIn->StartingFrom50([this] { Finish(); });
  });
}

void ViewSettings::Finish() {
  Blockers(false);
  if (IViewGameTop* gameTop = IViewGameTop::_this()) gameTop->SetPause(false);
  if (DL_OnBeforeShowing onBefore = std::move(mDl_onBeforeShowing)) onBefore(false);
  mDl_onBeforeShowing = nullptr;
  // The member is emptied before the call, so a callback that opens the settings again does not
  // lose the new one it stores.
  DL_OnDone onFinish = std::move(mDL_onFinish);
  mDL_onFinish = nullptr;
  if (onFinish) onFinish();
}

void ViewSettings::SetLanguage() {
  const char* keys[] = {"HSettings", "HLegal", "HSupport"};
  // Labels are matched to tabs by position, so the template must list them as settings, legal,
  // support. The limit of 3 is the length of keys.
  for (std::size_t i = 0; i < ml_buttonSubViewType.size() && i < 3; ++i) {
    if (ml_buttonSubViewType[i] != nullptr) ml_buttonSubViewType[i]->SetLanguage(Locale(keys[i]));
  }
  for (ASubViewSetting* page :
       {mc_subViewSettingMain, mc_subViewSettingLegal, mc_subViewSettingSuport}) {
    if (page != nullptr) page->SetLanguage();
  }
  // Laid out again: the direction of writing may have changed.
  LayOut(m_isPortrait);
}

void ViewSettings::PlaceTabs() {
  const float a = m_isPortrait ? 0.028f : 0.055f;
  const float b = m_isPortrait ? 0.03f : 0.08f;
  // The row stays on the screen, left of the play button in landscape: when the labels are too
  // wide together each gets its share of the room (shrunk, then wrapped).
  if (const IVemuViews* views = IVemuViews::_this()) {
    // The width left for labels after both margins, the play button's 0.55 and the gaps. In
    // portrait, a width of 1.116 with three tabs gives 1.116 - 0.06 - 0.056 = 1.0.
    const float room = views->screenFullSize().x - 2.0f * b - (m_isPortrait ? 0.0f : 0.55f) -
                       a * static_cast<float>(ml_buttonSubViewType.size() - 1);
    float total = 0.0f;
    for (ButtonTextLine* tab : ml_buttonSubViewType) {
      if (tab == nullptr) continue;
      // Lifts the limit of an earlier pass, which would otherwise be measured instead of the
      // label's full width.
      tab->LimitWidth(0.0f);  // measured whole first
      total += tab->width();
    }
    if (total > room && total > 0.0f) {
      for (ButtonTextLine* tab : ml_buttonSubViewType) {
        // Shares the room in proportion: with room 1.0, widths 0.4, 0.6 and 1.0 total 2.0 and
        // become 0.2, 0.3 and 0.5. The total stays fixed while the tabs shrink.
        if (tab != nullptr) tab->LimitWidth(room * tab->width() / total);
      }
    }
  }
  // From the left edge, or from the right one for a language written right to left (the tabs
  // then anchored at their right ends).
  const float dir = isRightToLeft() ? -1.0f : 1.0f;
  // x is a distance from the starting edge and gets its sign from dir. Portrait widths 0.2, 0.3
  // and 0.5 start at 0.03, 0.258 and 0.586, or at the negatives from right to left.
  float x = b;
  for (std::size_t i = 0; i < ml_buttonSubViewType.size(); ++i) {
    ButtonTextLine* tab = ml_buttonSubViewType[i];
    if (tab == nullptr) continue;
    engine::Vec3 p = tab->trans().LocalPosition();
    p.x = x * dir;
    tab->trans().SetLocalPosition(p);
    x += tab->width() + a;
  }
}

void ViewSettings::LayOut(bool _isPortrait) {
  // Stored before anything else because PlaceTabs and a later SetLanguage read it, even when the
  // early return below is taken.
  m_isPortrait = _isPortrait;
  for (ASubViewSetting* page :
       {mc_subViewSettingMain, mc_subViewSettingLegal, mc_subViewSettingSuport}) {
    if (page == nullptr) continue;
    if (_isPortrait) {
      page->SetPortrait();
    } else {
      page->SetLandscape();
    }
  }
  const ViewResources* resources = ViewResources::_this();
  const IVemuViews* views = IVemuViews::_this();
  if (resources == nullptr || views == nullptr) return;
  const engine::Vec2 size = views->screenFullSize();
  const float left = views->xLeft();
  if (mc_spRenFon != nullptr) {
    mc_spRenFon->SetSprite(resources->rect_180_angle_0_pivol_center());
    mc_spRenFon->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mc_spRenFon->SetSize(size);
    // The touch area follows the sprite, or it would keep the previous orientation's size.
    if (auto* collider = mc_spRenFon->Object().GetComponent<engine::BoxCollider2D>()) {
      collider->SetSize(size);
    }
  }
  // A language written right to left puts the tabs on the right and the play button on the left.
  const float dir = isRightToLeft() ? -1.0f : 1.0f;
  if (mh_transLeft != nullptr) {
    mh_transLeft->GetTransform().SetLocalPosition({left * dir, 0.0f, 0.0f});
  }
  if (mh_transRight != nullptr) {
    mh_transRight->GetTransform().SetLocalPosition({-left * dir, 0.0f, 0.0f});
  }
  if (mh_transTop != nullptr) mh_transTop->GetTransform().SetLocalPosition({0.0f, 1.0f, -0.01f});
  const float bar = _isPortrait ? 0.3f : 0.36f;
  if (mc_spRenTopFon != nullptr) {
    mc_spRenTopFon->SetSprite(resources->rect_180_angle_0_pivol_topCenter());
    mc_spRenTopFon->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mc_spRenTopFon->SetSize({size.x, bar});
  }
  if (mh_transLineCenter != nullptr) {
    mh_transLineCenter->GetTransform().SetLocalPosition({0.0f, -bar, -0.01f});
  }
  if (mc_spRenLineCenter != nullptr) {
    mc_spRenLineCenter->SetSprite(resources->rect_180_angle_0_pivol_topLeft());
    mc_spRenLineCenter->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mc_spRenLineCenter->SetSize({size.x, _isPortrait ? 0.01f : 0.013f});
  }
  if (mc_butPlay != nullptr) {
    mc_butPlay->SetBgSprite(resources->rect_180_angle_34_pivol_center());
    const engine::Vec2 button = _isPortrait ? engine::Vec2{0.6f, 0.18f} : engine::Vec2{0.4f, 0.21f};
    if (mc_butPlay->spRen() != nullptr) {
      mc_butPlay->spRen()->SetDrawMode(engine::SpriteDrawMode::Sliced);
      mc_butPlay->spRen()->SetSize(button);
    }
    mc_butPlay->SetBgColliderSize(button.x, button.y);
    if (mc_butPlay->text() != nullptr) mc_butPlay->text()->SetFontSize(64);
    // On the right edge node. Portrait: centred at the bottom; landscape: at the right end of
    // the top bar.
    mc_butPlay->trans().SetLocalPosition(_isPortrait ? engine::Vec3{left * dir, -1.76f, -0.02f}
                                                     : engine::Vec3{-0.3f * dir, -0.18f, -0.02f});
  }
  for (ButtonTextLine* tab : ml_buttonSubViewType) {
    if (tab == nullptr) continue;
    engine::Vec3 p = tab->trans().LocalPosition();
    p.y = _isPortrait ? -0.23f : -0.27f;
    tab->trans().SetLocalPosition(p);
    tab->LayOut(dir < 0.0f ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft,
                _isPortrait ? 44 : 64, _isPortrait ? 0.044f : 0.064f);
  }
  // Comes last, since the row is spaced by widths that depend on the font sizes just set.
  PlaceTabs();
}

void ViewSettings::SetPortrait() {
  LayOut(true);
}

void ViewSettings::SetLandscape() {
  LayOut(false);
}

}  // namespace Vemu
