/*
 * Shows a house creative in a strip 6.4 h wide and h tall and keeps that strip sized, placed and
 * clickable. Show stores the creative and the gravity, then LayOut turns the native height into h,
 * derives the pixels-per-unit scales from it, redraws through SetSprites and places the strip
 * through SetGravity. Orientation changes run the same LayOut, so h, the scales and the position
 * move together. OnUpdate claims the tap area and passes presses on; disabling or destroying the
 * banner gives that area back.
 */
#include "sdk/ads/view_banner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input_capture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/ads/view_banner_fon.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/base/i_on_loader_ad_unit.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/i_vsdk.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/view_resources.h"

namespace Vemu {
namespace {

// The configured nominal size, or the picture's own until the configuration names one.
float NominalOr(float _nominal, int _actual) {
  // A nominal size of 1 or less means "not configured", as the sizes start at 0 or 1. The
  // picture's height is raised to at least 1, so the scale made from it is never 0.
  return _nominal > 1.0f ? _nominal : std::max(static_cast<float>(_actual), 1.0f);
}

}  // namespace

// The strings are the template's own field names, so renaming a member here must leave its string
// as it is.
void ViewBanner::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Component("mh_coll2DRedirect", mh_coll2DRedirect);
  _fields.Object("mh_objTypeImageOnly", mh_objTypeImageOnly);
  _fields.Component("mh_spRenImageOnly", mh_spRenImageOnly);
  _fields.Object("mh_objTypeStandart", mh_objTypeStandart);
  _fields.Component("mh_spRenScreen", mh_spRenScreen);
  _fields.Component("mh_textTitle", mh_textTitle);
  _fields.Component("mh_spRenIcon", mh_spRenIcon);
  _fields.Component("mh_spRenButtonInstall", mh_spRenButtonInstall);
  _fields.Component("mh_spRenBackground", mh_spRenBackground);
  _fields.Component("mh_spRenRodoZor", mh_spRenRodoZor);
}

ViewBanner::~ViewBanner() {
  engine::InputCapture::ClearRegion(this);
  // The shared pointer is cleared only if it still names this banner, so a newer one that has
  // registered since stays in place.
  if (IViewBanner::_this() == this) IViewBanner::Set_this(nullptr);
}

// Runs once: it publishes this object as the IViewBanner and keeps it hidden until Show brings a
// creative.
void ViewBanner::Init() {
  if (m_isInit) return;
  m_isInit = true;
  IViewBanner::Set_this(this);
  AView::Hide();
}

void ViewBanner::OnDisable() {
  engine::InputCapture::ClearRegion(this);
  AView::OnDisable();
}

void ViewBanner::OnUpdate() {
  // Claimed anew on each update so that the area follows the collider. It comes before the
  // full-screen check, so the claim is renewed even while clicks are held back.
  TakeInputRegion(this, mh_coll2DRedirect);
  if (const IViewsFullScreens* screens = IViewsFullScreens::_this();
      screens != nullptr && screens->isBlocking()) {
    return;
  }
  ClickCollider(ColliderUnderPress());
}

void ViewBanner::LayOut() {
  float h = 0.0f;
  // View units run from -1 to 1 vertically, hence the factor 2: a native fraction of 0.05 gives h
  // = 0.1. Without a core h stays 0, which the overload refuses, so the last height remains.
  if (IVSDK* core = IVSDK::_this()) h = 2.0f * core->BannerGetHeight();
  LayOut(h);
}

void ViewBanner::LayOut(float _bannerHeight) {
  // NaN, infinity, 0, negatives and anything above 1 are refused. m_bannerHeight therefore stays
  // above 0, which the divisions by h below depend on.
  if (std::isfinite(_bannerHeight) && _bannerHeight > 0.0f && _bannerHeight <= 1.0f) {
    m_bannerHeight = _bannerHeight;
  }
  const float h = m_bannerHeight;
  const AdUnitSize& standard = _bannerSize();
  const AdUnitSize& imageOnly = _bannerSizeIO();
  // Nominal pixels divided by h give pixels per view unit: 100 pixels at h = 0.1 make 1000, so a
  // 100-pixel picture is drawn 0.1 tall.
  m_iconHeightUnit = std::max(standard.m_iconHeight, 1.0f) / h;
  m_screenHeightUnit = std::max(standard.m_screenHeight, 1.0f) / h;
  m_screenIOHeightUnit = std::max(imageOnly.m_screenHeight, 1.0f) / h;
  const ViewResources* resources = ViewResources::_this();
  if (resources != nullptr && mh_spRenButtonInstall != nullptr && resources->bannerInstall()) {
    // At 256 / h pixels per unit the square picture is drawn h by h. Its pivot is the bottom right
    // corner, which the placing below puts on the banner's right edge at 3.2 h.
    mh_spRenButtonInstall->SetSprite(engine::Sprite::Create(
        resources->bannerInstall(), engine::SpriteRect{0, 0, 256, 256}, {1.0f, 0.0f}, 256.0f / h));
  }
  PlaceLocal(mh_spRenButtonInstall, 3.2f * h, 0.0f);
  if (mh_textTitle != nullptr) {
    // The font scales with h, 13 at h = 0.1. The floor of 1 matters below h = 1/130, where the
    // cast would give 0.
    mh_textTitle->SetFontSize(std::max(1, static_cast<int>(130.0f * h)));
    PlaceLocal(mh_textTitle, 0.0f, 0.6f * h);
  }
  if (resources != nullptr && mh_spRenRodoZor != nullptr && resources->rodoZor()) {
    // Makes the 40-pixel-high logo a tenth of the banner's height: at h = 0.1 the scale is 4000,
    // so it is drawn 0.01 tall.
    mh_spRenRodoZor->SetSprite(engine::Sprite::Create(
        resources->rodoZor(), engine::SpriteRect{0, 0, 228, 40}, {0.5f, 0.0f}, 40.0f / h / 0.1f));
  }
  if (mh_spRenBackground != nullptr) {
    if (resources != nullptr) {
      mh_spRenBackground->SetSprite(resources->rect_180_angle_0_pivol_bottonCenter());
    }
    mh_spRenBackground->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_spRenBackground->SetSize({6.4f * h, h});
  }
  if (mh_coll2DRedirect != nullptr) {
    mh_coll2DRedirect->SetSize({6.4f * h, h});
    // The origin is on the bottom edge, so the collider is raised by half its height to cover the
    // banner.
    mh_coll2DRedirect->SetOffset({0.0f, 0.5f * h});
  }
  PlaceLocal(mh_spRenScreen, -3.2f * h, 0.0f);
  // The icon's pivot is its bottom right corner, so it ends at 2.19 h, leaving 0.01 h before the
  // install button that starts at 2.2 h.
  PlaceLocal(mh_spRenIcon, 3.2f * h - 1.01f * h, 0.0f);
  // Sprites carry their scale, so the current creative is drawn again with the new h. Without a
  // creative this does nothing.
  SetSprites();
  if (ViewBannerFon* band = ViewBannerFon::_this()) band->SetHeight();
  SetGravity(me_gravity);
}

bool ViewBanner::SetSprites() {
  if (mi_onLoaderAdUnit == nullptr) return false;
  const IOnLoaderAdUnit::TexturePtr icon = mi_onLoaderAdUnit->GetIcon();
  const IOnLoaderAdUnit::TexturePtr screen = mi_onLoaderAdUnit->GetScreen();
  const float h = m_bannerHeight;
  // The standard look needs both pictures; if either is missing, the picture-only look is tried
  // instead.
  if (icon && screen) {
    if (mh_objTypeStandart != nullptr) mh_objTypeStandart->SetActive(true);
    if (mh_objTypeImageOnly != nullptr) mh_objTypeImageOnly->SetActive(false);
    // A picture of the nominal height fills the banner's height.
    const float iconUnit =
        _bannerSize().m_iconHeight > 1.0f ? m_iconHeightUnit : NominalOr(0.0f, icon->Height()) / h;
    // The scale from LayOut counts only when a nominal height is configured. Otherwise the
    // picture's own height is used: 300 pixels at h = 0.1 give 3000 pixels per unit, again filling
    // h.
    const float screenUnit = _bannerSize().m_screenHeight > 1.0f
                                 ? m_screenHeightUnit
                                 : NominalOr(0.0f, screen->Height()) / h;
    if (mh_spRenIcon != nullptr) {
      mh_spRenIcon->SetSprite(ViewResources::CreateSprite(icon, {1.0f, 0.0f}, iconUnit));
    }
    if (mh_spRenScreen != nullptr) {
      mh_spRenScreen->SetSprite(ViewResources::CreateSprite(screen, {0.0f, 0.0f}, screenUnit));
    }
    if (mh_textTitle != nullptr) mh_textTitle->SetText(mi_onLoaderAdUnit->GetTitle());
  } else if (const IOnLoaderAdUnit::TexturePtr only = mi_onLoaderAdUnit->GetScreenOnly()) {
    if (mh_objTypeStandart != nullptr) mh_objTypeStandart->SetActive(false);
    if (mh_objTypeImageOnly != nullptr) mh_objTypeImageOnly->SetActive(true);
    const float unit = _bannerSizeIO().m_screenHeight > 1.0f ? m_screenIOHeightUnit
                                                             : NominalOr(0.0f, only->Height()) / h;
    if (mh_spRenImageOnly != nullptr) {
      mh_spRenImageOnly->SetSprite(ViewResources::CreateSprite(only, {0.5f, 0.0f}, unit));
    }
  }
  return true;
}

void ViewBanner::Show(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
                      std::string _urlClick) {
  StoreCreative(_iOnLoaderAdUnit, _iOnClientAdUnit, std::move(_urlClick));
  // Read before LayOut, which ends by placing the banner with me_gravity.
  if (const IRodoZorGet* ads = IRodoZorGet::_thisGet()) me_gravity = ads->_eBannerGravity();
  LayOut();
  // LayOut has already drawn the creative; this call supplies the answer that decides whether to
  // show, which is false when no loader is held.
  if (SetSprites()) AView::Show();
}

void ViewBanner::Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) {
  ViewAdUnits::Destroy(_iOnLoaderAdUnit);
}

void ViewBanner::OnClosing() {
  // Copied before Forget, so the unit can still be told whatever Forget leaves in the member.
  IOnClientAdUnit* unit = mi_onClientAdUnit;
  Forget();
  if (unit != nullptr) unit->OnDestroy();
}

void ViewBanner::SetGravity(EGravity _eGravity) {
  me_gravity = _eGravity;
  const float h = m_bannerHeight;
  float e = 0.0f;
  if (IVSDK* core = IVSDK::_this()) {
    const float extra = 2.0f * core->BannerGetHeightExtra(static_cast<int>(_eGravity));
    // The extra offset depends on the side asked for. An unusable answer counts as 0 rather than
    // as the last good one, unlike the height.
    if (std::isfinite(extra) && extra >= 0.0f && extra <= 1.0f) e = extra;
  }
  const IVemuViews* views = IVemuViews::_this();
  const float l = views != nullptr ? views->xLeft() : -1.0f;
  // Both values are for the bottom edge, so the top position also subtracts h. With h = 0.1 and e
  // = 0.04 the banner sits at 0.86 or at -0.96.
  const float top = 1.0f - h - e;
  const float bottom = e - 1.0f;
  engine::Transform& t = GetTransform();
  const float z = t.LocalPosition().z;
  switch (_eGravity) {
    case EGravity::TOP:
      t.SetLocalPosition({0.0f, top, z});
      break;
    case EGravity::BOTTOM:
      t.SetLocalPosition({0.0f, bottom, z});
      break;
    case EGravity::TOP_LEFT:
      // Half the width, 3.2 h, is added to the left edge because the origin is in the middle: l =
      // -1.7 and h = 0.1 give -1.38. The right corners mirror this with -l.
      t.SetLocalPosition({l + 3.2f * h, top, z});
      break;
    case EGravity::TOP_RIGHT:
      t.SetLocalPosition({-l - 3.2f * h, top, z});
      break;
    case EGravity::BOTTOM_LEFT:
      t.SetLocalPosition({l + 3.2f * h, bottom, z});
      break;
    case EGravity::BOTTOM_RIGHT:
      t.SetLocalPosition({-l - 3.2f * h, bottom, z});
      break;
    default:
      break;
  }
  // The band is moved along so that it stays on the banner's side.
  if (ViewBannerFon* band = ViewBannerFon::_this()) band->SetGravity(_eGravity);
}

}  // namespace Vemu
