/*
 * Grows and shrinks a small corner card by moving m_reveal, the vertical scale of its node, along
 * m_direction in OnUpdate. Show stores the creative and starts the growth; Hide turns it round,
 * and a visible card still counts as showing until the shrink ends. A pause and the open game list
 * both take the card off screen without ending the showing, and the end of one brings it back only
 * if the other is over too. LayOut sets the sprites before Place, which reads the background's
 * size.
 */
#include "sdk/ads/view_game_top.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_capture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/ads/view_game_list.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/base/i_on_loader_ad_unit.h"
#include "sdk/views/a_button.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void ViewGameTop::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Object("mh_reveal", mh_reveal);
  _fields.Component("mh_textTitle", mh_textTitle);
  _fields.Component("mh_spRenBg", mh_spRenBg);
  _fields.Component("mh_spRenFon", mh_spRenFon);
  _fields.Component("mh_spRenIcon", mh_spRenIcon);
  _fields.Component("mh_coll2DRedirect", mh_coll2DRedirect);
  _fields.Component("mc_viewGameList", mc_viewGameList);
}

// The input region is held under this pointer, so it must go with the object. The shared instance
// is cleared only if it still points here, so another widget registered since then stays.
ViewGameTop::~ViewGameTop() {
  engine::InputCapture::ClearRegion(this);
  if (IViewGameTop::_this() == this) IViewGameTop::Set_this(nullptr);
}

void ViewGameTop::Init() {
  if (m_isInit) return;
  m_isInit = true;
  IViewGameTop::Set_this(this);
  if (mc_viewGameList != nullptr) mc_viewGameList->Init();
  AView::Hide();
}

void ViewGameTop::OnDisable() {
  engine::InputCapture::ClearRegion(this);
  AView::OnDisable();
}

bool ViewGameTop::SetSprites() {
  const IOnLoaderAdUnit::TexturePtr icon =
      mi_onLoaderAdUnit != nullptr ? mi_onLoaderAdUnit->GetIcon() : nullptr;
  // Without an icon nothing is changed, and Show takes false as nothing to show. LayOut ignores
  // the result, since it can run with no creative stored.
  if (!icon) return false;
  if (mh_spRenIcon != nullptr) {
    mh_spRenIcon->SetSprite(ViewResources::CreateSprite(icon, {0.5f, 0.0f}, m_iconPixelPerUnit));
  }
  return true;
}

void ViewGameTop::Show(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
                       std::string _urlClick) {
  // Checked and set in one step: a second Show in the same frame is ignored too. A Show while the
  // widget is hiding turns it round.
  if (m_isShowing) {
    if (m_direction < 0.0f && !m_isPause) {
      StoreCreative(_iOnLoaderAdUnit, _iOnClientAdUnit, std::move(_urlClick));
      if (mi_onClientAdUnit != nullptr) mi_onClientAdUnit->OnShowing();
      m_direction = 1.0f;
    }
    return;
  }
  StoreCreative(_iOnLoaderAdUnit, _iOnClientAdUnit, std::move(_urlClick));
  // On failure m_isShowing stays false, so a later Show is accepted as a fresh one.
  if (!SetSprites()) return;
  // Set before the pause check, so a Show during a pause is remembered and SetPause(false) can
  // call Reveal for it.
  m_isShowing = true;
  if (m_isPause) return;
  Reveal();
}

void ViewGameTop::Reveal() {
  if (mi_onClientAdUnit != nullptr) mi_onClientAdUnit->OnShowing();
  if (mh_textTitle != nullptr) mh_textTitle->Object().SetActive(false);
  m_isTapEnabled = false;
  AView::Show();
  m_direction = 1.0f;
  ApplyReveal();
}

void ViewGameTop::Hide() {
  m_isTapEnabled = false;
  engine::InputCapture::ClearRegion(this);
  if (mh_textTitle != nullptr) mh_textTitle->Object().SetActive(false);
  // A card that is off screen, paused or behind the list, has no shrink to play, so its state ends
  // here. The list's closing callback then finds m_isShowing false and leaves the card hidden.
  if (!isShown()) {
    m_isShowing = false;
    m_reveal = 0.0f;
    m_direction = 0.0f;
    return;
  }
  m_direction = -1.0f;
}

void ViewGameTop::SetPause(bool _isPause) {
  if (m_isPause == _isPause) return;
  m_isPause = _isPause;
  if (_isPause) {
    m_direction = 0.0f;
    m_reveal = 0.0f;
    AView::Hide();
  } else if (m_isShowing && !m_isListOpen) {
    Reveal();
  }
}

void ViewGameTop::Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) {
  // Null matches whatever creative is held. Another loader's pointer is ignored, so an ad unit
  // that has been replaced cannot take down its successor's creative.
  if (_iOnLoaderAdUnit != nullptr && _iOnLoaderAdUnit != mi_onLoaderAdUnit) return;
  ViewAdUnits::Destroy(_iOnLoaderAdUnit);
  m_isShowing = false;
  m_direction = 0.0f;
  m_reveal = 0.0f;
  if (isShown()) AView::Hide();
}

void ViewGameTop::ApplyReveal() {
  if (mh_reveal != nullptr) {
    mh_reveal->GetTransform().SetLocalScale({1.0f, std::clamp(m_reveal, 0.0f, 1.0f), 1.0f});
  }
}

void ViewGameTop::OnUpdate() {
  if (m_direction != 0.0f) {
    // With frames of 0.1 s the value goes 0.34, 0.68, 1.02, so the third frame ends the reveal and
    // sets it to exactly 1.
    m_reveal += m_direction * kRevealSpeed * engine::Time::DeltaTime();
    if (m_direction > 0.0f && m_reveal >= 1.0f) {
      m_reveal = 1.0f;
      m_direction = 0.0f;
      if (mh_textTitle != nullptr) mh_textTitle->Object().SetActive(true);
      m_isTapEnabled = true;
    } else if (m_direction < 0.0f && m_reveal <= 0.0f) {
      m_reveal = 0.0f;
      m_direction = 0.0f;
      m_isShowing = false;
      ApplyReveal();
      AView::Hide();
      return;
    }
    ApplyReveal();
  }
  UpdateInputRegion();
  // The input region is taken as soon as the card is shown, but a tap acts only after the full
  // reveal, so a press on a growing card opens nothing.
  if (!m_isTapEnabled) return;
  // A full-screen screen above takes every tap.
  if (const IViewsFullScreens* screens = IViewsFullScreens::_this();
      screens != nullptr && screens->isBlocking()) {
    return;
  }
  ClickCollider(ColliderUnderPress());
}

void ViewGameTop::UpdateInputRegion() {
  TakeInputRegion(this, isShown() ? mh_coll2DRedirect : nullptr);
}

void ViewGameTop::OnClick(AButton& _button) {
  if (_button.eButton() != EButton::_REDIRECT || mc_viewGameList == nullptr || m_isListOpen) {
    return;
  }
  if (mi_onClientAdUnit != nullptr) mi_onClientAdUnit->OnClicked();
  // Set before the list opens: the guard above then drops further taps, so one opening reports one
  // click.
  m_isListOpen = true;
  if (IViewsFullScreens* screens = IViewsFullScreens::_this()) screens->Activated(false);
  mc_viewGameList->Show(
      [this] {
        // The list is up: the widget waits behind it.
        AView::Hide();
      },
      [this] {
        m_isListOpen = false;
        if (IViewsFullScreens* screens = IViewsFullScreens::_this()) screens->Deactivated();
        // The card returns at full height without Reveal, so the unit gets no second OnShowing. If
        // Hide or a pause came while the list was open, the card stays off; SetPause(false)
        // reveals it later if it is still showing.
        if (m_isShowing && !m_isPause) {
          AView::Show();
          m_reveal = 1.0f;
          ApplyReveal();
        }
      });
}

void ViewGameTop::SetLanguage() {
  if (mh_textTitle != nullptr) mh_textTitle->SetText(Locale("ourGames"));
  if (mc_viewGameList != nullptr) mc_viewGameList->SetLanguage();
}

void ViewGameTop::LayOut(bool _isPortrait) {
  m_isPortrait = _isPortrait;
  if (mc_viewGameList != nullptr) {
    if (_isPortrait) {
      mc_viewGameList->SetPortrait();
    } else {
      mc_viewGameList->SetLandscape();
    }
  }
  m_iconPixelPerUnit = _isPortrait ? 600.0f : 330.0f;
  if (mh_textTitle != nullptr) mh_textTitle->SetFontSize(_isPortrait ? 14 : 28);
  const ViewResources* resources = ViewResources::_this();
  if (resources != nullptr && mh_spRenBg != nullptr) {
    mh_spRenBg->SetSprite(ViewResources::CreateSprite(resources->gameTopBg(), {0.5f, 0.0f},
                                                      _isPortrait ? 1000.0f : 600.0f));
  }
  if (resources != nullptr && mh_spRenFon != nullptr) {
    mh_spRenFon->SetSprite(ViewResources::CreateSprite(resources->gameTopFon(), {0.5f, 0.0f},
                                                       _isPortrait ? 1000.0f : 600.0f));
  }
  SetSprites();
  Place();
}

void ViewGameTop::SetGravity(EGravity _eGravity) {
  me_gravity = _eGravity;
  Place();
}

void ViewGameTop::Place() {
  if (me_gravity != EGravity::BOTTOM_LEFT && me_gravity != EGravity::BOTTOM_RIGHT) return;
  const IVemuViews* views = IVemuViews::_this();
  if (views == nullptr) return;
  // Until LayOut has given the background a sprite, a fixed size is used; the next LayOut calls
  // Place again with the real one.
  const engine::Vec2 size = mh_spRenBg != nullptr && mh_spRenBg->GetSprite() != nullptr
                                ? mh_spRenBg->GetSprite()->Size()
                                : engine::Vec2{0.3f, 0.25f};
  // The right corner mirrors the left around x = 0. Dividing by 2.233 instead of 2 lets the card
  // overhang the edge a little: a width of 0.3 puts the centre 0.134 from the edge, while half the
  // card is 0.15.
  const float x = me_gravity == EGravity::BOTTOM_LEFT ? views->xLeft() + size.x / 2.233f
                                                      : -views->xLeft() - size.x / 2.233f;
  engine::Transform& t = GetTransform();
  t.SetLocalPosition({x, -1.0f, t.LocalPosition().z});
  if (mh_spRenIcon != nullptr) {
    engine::Transform& icon = mh_spRenIcon->GetTransform();
    icon.SetLocalPosition({0.0f, m_isPortrait ? 0.03f : 0.05f, icon.LocalPosition().z});
  }
  if (mh_textTitle != nullptr) {
    engine::Transform& title = mh_textTitle->GetTransform();
    title.SetLocalPosition({0.0f, m_isPortrait ? 0.2f : 0.366f, title.LocalPosition().z});
  }
  if (mh_coll2DRedirect != nullptr) {
    mh_coll2DRedirect->SetSize(size);
    // The card's sprites have their pivot at the bottom centre, so the collider's centre moves up
    // by half the height: 0.125 for a height of 0.25.
    mh_coll2DRedirect->SetOffset({0.0f, size.y * 0.5f});
  }
}

}  // namespace Vemu
