/*
 * Sizes, places and shows the strip behind the banner, and claims its area from the game's input
 * while it updates. SetHeight takes the height from the native side, applies it to the sprite and
 * the collider and ends in SetGravity, because the top position depends on the height. Showing is
 * separate: SetActive decides it from the request, kids mode and the height.
 */
#include "sdk/ads/view_banner_fon.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input_capture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "sdk/ads/view_ad_units.h"
#include "sdk/base/i_vsdk.h"
#include "sdk/seam/i_rodo_zor.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void ViewBannerFon::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Component("mh_spRenFon", mh_spRenFon);
  _fields.Component("mh_collider", mh_collider);
}

ViewBannerFon::~ViewBannerFon() {
  engine::InputCapture::ClearRegion(this);
  if (mi_this == this) mi_this = nullptr;
}

void ViewBannerFon::Init() {
  if (m_isInit) return;
  m_isInit = true;
  mi_this = this;
  // The height starts at 0, for which SetActive hides the band. SetHeight does not show it either,
  // so SetActive(true) must be called again once a height is known.
  SetActive(true);
}

void ViewBannerFon::SetActive(bool _isShow) {
  const IRodoZor* ads = IRodoZor::_this();
  // Without a facade, kids mode counts as off.
  const bool on = _isShow && (ads == nullptr || !ads->_isKidsMode()) && m_bannerHeight > 0.0f;
  if (on) {
    AView::Show();
  } else {
    AView::Hide();
  }
}

void ViewBannerFon::OnDisable() {
  // Drops the claim made in OnUpdate, so a hidden band does not go on holding taps.
  engine::InputCapture::ClearRegion(this);
  AView::OnDisable();
}

void ViewBannerFon::OnUpdate() {
  // Only a band the banner really sits in takes taps; a full-screen screen above takes them all.
  TakeInputRegion(this, mh_collider);
}

void ViewBannerFon::SetColor(engine::Color _color) {
  if (mh_spRenFon != nullptr) mh_spRenFon->SetColor(_color);
}

void ViewBannerFon::SetHeight() {
  if (IVSDK* core = IVSDK::_this()) {
    // Fractions of 0.05 and 0.02 give 0.14 view units. The sum is checked as a whole, and outside
    // (0, 1] the previous height stays.
    const float h =
        2.0f * (core->BannerGetHeight() + core->BannerGetHeightExtra(static_cast<int>(me_gravity)));
    if (std::isfinite(h) && h > 0.0f && h <= 1.0f) m_bannerHeight = h;
  }
  const IVemuViews* views = IVemuViews::_this();
  const ViewResources* resources = ViewResources::_this();
  // The new height is already stored here, but sprite, collider and position keep their old state
  // until a later call finds the views.
  if (views == nullptr) return;
  const engine::Vec2 size{views->screenFullSize().x, m_bannerHeight};
  if (mh_spRenFon != nullptr) {
    if (resources != nullptr)
      mh_spRenFon->SetSprite(resources->rect_180_angle_0_pivol_bottonCenter());
    mh_spRenFon->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_spRenFon->SetSize(size);
  }
  if (mh_collider != nullptr) {
    mh_collider->SetSize(size);
    // The band's origin is on its bottom edge, so the collider's centre goes half a height up.
    mh_collider->SetOffset({0.0f, m_bannerHeight * 0.5f});
  }
  SetGravity(me_gravity);
}

void ViewBannerFon::SetGravity(EGravity _eGravity) {
  me_gravity = _eGravity;
  engine::Transform& t = GetTransform();
  switch (_eGravity) {
    // The band spans the screen's width, so corners need no x of their own. A height of 0.14 puts
    // the bottom edge at 0.86 and the top edge at 1.
    case EGravity::TOP:
    case EGravity::TOP_LEFT:
    case EGravity::TOP_RIGHT:
      t.SetLocalPosition({0.0f, 1.0f - m_bannerHeight, t.LocalPosition().z});
      break;
    case EGravity::BOTTOM:
    case EGravity::BOTTOM_LEFT:
    case EGravity::BOTTOM_RIGHT:
      // The band starts at the screen's bottom edge; the native extra height is part of its size,
      // not an offset as it is for the banner.
      t.SetLocalPosition({0.0f, -1.0f, t.LocalPosition().z});
      break;
    default:
      break;
  }
}

}  // namespace Vemu
