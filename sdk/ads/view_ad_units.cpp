/*
 * Holds what the ad views have in common: the configured creative sizes and click domain, the
 * creative on show, and helpers for placing parts and claiming input. Configuration comes in
 * through the IViewAdUnits slot and is checked value by value before it replaces the current one.
 * A view receives its creative through StoreCreative, handles taps in OnClick and lets the
 * creative go through Destroy or Forget.
 */
#include "sdk/ads/view_ad_units.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_capture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "sdk/ads/link_out.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/base/i_view_ad_units.h"
#include "sdk/base/url_join.h"
#include "sdk/net/db_local.h"
#include "sdk/views/a_button.h"
#include "sdk/views/e_button.h"
#include "sdk/views/i_vemu_views.h"

namespace Vemu {
namespace {

// Unset until a valid domain is configured; _domenUrlClick then falls back to other sources.
std::optional<std::string> g_domenUrlClick;

// The configuration's slot: forwards to the process-wide values.
class ViewAdUnitsConfig final : public IViewAdUnits {
 public:
  void SetUrlDomins(std::string_view _click) override { ViewAdUnits::SetUrlDomins(_click); }
  void Set(float _a, float _b, float _c, float _d, float _e) override {
    ViewAdUnits::Set(_a, _b, _c, _d, _e);
  }
  void Set(float _a, float _b, float _c) override { ViewAdUnits::Set(_a, _b, _c); }
};

// A nominal picture size from the server: a positive, finite, bounded number, else the old one.
void Keep(float& _slot, float _value) {
  // Zero, negative numbers, NaN and infinity all fail here. Each size is judged alone, so one
  // refused value does not hold back the others of the same call.
  if (std::isfinite(_value) && _value > 0.0f && _value <= ViewAdUnits::kMaxCreativeSize) {
    _slot = _value;
  } else {
    engine::Log::Warning("sdk", "ad views: creative size %g refused, %g kept",
                         static_cast<double>(_value), static_cast<double>(_slot));
  }
}

}  // namespace

// Claims the screen area of a collider for its owner. The region is a snapshot, so it has to be
// taken again when the collider or the camera moves.
void TakeInputRegion(const void* _owner, const engine::BoxCollider2D* _area) {
  const IVemuViews* views = IVemuViews::_this();
  const engine::Camera* camera = views != nullptr ? views->camera() : nullptr;
  // With no camera or no visible area, the owner's earlier region is cleared, so it does not go on
  // catching taps for something no longer on screen.
  if (camera == nullptr || _area == nullptr || !_area->Object().IsActiveInHierarchy()) {
    engine::InputCapture::ClearRegion(_owner);
    return;
  }
  const engine::Transform& t = _area->GetTransform();
  // Corners are the offset plus and minus half the size: size 4 by 2 with offset (1, 0) gives (-1,
  // -1) and (3, 1) in local space.
  const engine::Vec2 half = _area->Size() * 0.5f;
  const engine::Vec2 offset = _area->Offset();
  const engine::Vec3 a =
      camera->WorldToScreen(t.TransformPoint({offset.x - half.x, offset.y - half.y, 0.0f}));
  const engine::Vec3 b =
      camera->WorldToScreen(t.TransformPoint({offset.x + half.x, offset.y + half.y, 0.0f}));
  // Mirroring or a turn can swap the two corners on screen, so the lower and upper bounds are
  // sorted out per axis. Two corners are enough while the box's sides stay parallel to the
  // screen's.
  engine::InputCapture::SetRegion(_owner, {std::min(a.x, b.x), std::min(a.y, b.y)},
                                  {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// Moves a part in its parent's plane and keeps its z, so its depth order does not change.
void PlaceLocal(engine::Component* _part, float _x, float _y) {
  if (_part == nullptr) return;
  engine::Transform& t = _part->GetTransform();
  t.SetLocalPosition({_x, _y, t.LocalPosition().z});
}

void PlaceLocal(engine::GameObject* _part, float _x, float _y) {
  if (_part == nullptr) return;
  engine::Transform& t = _part->GetTransform();
  t.SetLocalPosition({_x, _y, t.LocalPosition().z});
}

void ViewAdUnits::RegisterConfigSlot() {
  static ViewAdUnitsConfig config;
  // An occupied slot is left alone, so repeated calls do no harm. The static object lives as long
  // as the process, and the slot can keep its address.
  if (IViewAdUnits::_this() == nullptr) IViewAdUnits::Set_this(&config);
}

void ViewAdUnits::ResetConfig() {
  g_domenUrlClick.reset();
  m_bannerSizeIO = {0.0f, 1.0f, 1.0f};
  m_bannerSize = {};
  m_interSize = {};
}

void ViewAdUnits::SetUrlDomins(std::string_view _domenUrlClick) {
  // An empty domain means no change and is not logged as a refusal.
  if (_domenUrlClick.empty()) return;
  if (!UrlJoin::IsDomainValid(_domenUrlClick)) {
    engine::Log::Warning("sdk", "ad views: click domain refused, the current one is kept");
    return;
  }
  g_domenUrlClick = std::string(_domenUrlClick);
}

// The configured domain wins, then the stored one, then the built-in default. The configured one
// was checked by SetUrlDomins; the stored one did not come that way, so it is checked here.
std::string ViewAdUnits::_domenUrlClick() {
  if (g_domenUrlClick) return *g_domenUrlClick;
  if (const IdbLocal* store = dbLocal::_this()) {
    std::string stored = store->_domenUrlClick();
    if (UrlJoin::IsDomainValid(stored)) return stored;
  }
  return std::string(kDefaultDomenUrlClick);
}

void ViewAdUnits::Set(float _bannerIOScreenH, float _bannerIOScreenW, float _bannerIconH,
                      float _bannerScreenH, float _bannerScreenW) {
  Keep(m_bannerSizeIO.m_screenHeight, _bannerIOScreenH);
  Keep(m_bannerSizeIO.m_screenWidth, _bannerIOScreenW);
  Keep(m_bannerSize.m_iconHeight, _bannerIconH);
  Keep(m_bannerSize.m_screenHeight, _bannerScreenH);
  Keep(m_bannerSize.m_screenWidth, _bannerScreenW);
}

// The order is icon height, screen height, screen width, while the banner overload begins with its
// two IO sizes; the arguments are all floats, so a swap would go unnoticed by the compiler.
void ViewAdUnits::Set(float _interIconH, float _interScreenH, float _interScreenW) {
  Keep(m_interSize.m_iconHeight, _interIconH);
  Keep(m_interSize.m_screenHeight, _interScreenH);
  Keep(m_interSize.m_screenWidth, _interScreenW);
}

// Neither pointer is owned here, so Destroy or Forget must run before the objects behind them go
// away.
void ViewAdUnits::StoreCreative(IOnLoaderAdUnit* _iOnLoaderAdUnit,
                                IOnClientAdUnit* _iOnClientAdUnit, std::string _urlClick) {
  mi_onLoaderAdUnit = _iOnLoaderAdUnit;
  mi_onClientAdUnit = _iOnClientAdUnit;
  m_urlClick = std::move(_urlClick);
}

// A loader can remove only its own creative, so a late call from an earlier one leaves the current
// creative in place. Null removes whichever is stored.
void ViewAdUnits::Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) {
  if (_iOnLoaderAdUnit == nullptr || _iOnLoaderAdUnit == mi_onLoaderAdUnit) Forget();
}

void ViewAdUnits::Forget() {
  mi_onLoaderAdUnit = nullptr;
  mi_onClientAdUnit = nullptr;
  m_urlClick.clear();
}

void ViewAdUnits::OnClick(AButton& _button) {
  switch (_button.eButton()) {
    case EButton::_REDIRECT:
      // A creative without a click address ignores the tap entirely: no click is reported and no
      // page opened.
      if (m_urlClick.empty()) return;
      // The click is the child's tap; the gate decides only whether the page opens.
      if (mi_onClientAdUnit != nullptr) mi_onClientAdUnit->OnClicked();
      LinkOut::Open(ClickDomain(), m_urlClick);
      return;
    case EButton::_CLOSED:
      OnClosing();
      return;
    default:
      return;
  }
}

}  // namespace Vemu
