/*
 * Runs a full-screen ad from Show to close, for both the interstitial and the reward slot. Show
 * stores the creative, draws it through SetSprites and starts the count; OnUpdate lowers
 * m_countdown until EndCountdown makes the view closable; OnClosing then forgets the unit, hides
 * the view and reports back. The stored client unit and m_isClosable steer this together: the
 * count runs with a unit and the flag off, and closing needs both. LayOut works with or without a
 * creative and ends by scaling it for the new orientation.
 */
#include "sdk/ads/view_interstitial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/ads/loader_ad_unit.h"
#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/base/i_on_loader_ad_unit.h"
#include "sdk/net/net_request.h"
#include "sdk/views/a_button.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/i_views_full_screens.h"
#include "sdk/views/view_resources.h"

namespace Vemu {
namespace {

// The collider's offset is measured from the sprite's pivot, so a pivot away from the centre has
// to be made up for: size (2, 1) with pivot (0.5, 1) gives (0, -0.5). Call this after each sprite
// change, or the press area keeps the old size.
void SizeCollider(engine::SpriteRenderer* _renderer) {
  if (_renderer == nullptr || _renderer->GetSprite() == nullptr) return;
  if (auto* collider = _renderer->Object().GetComponent<engine::BoxCollider2D>()) {
    const engine::Vec2 size = _renderer->GetSprite()->Size();
    const engine::Vec2 pivot = _renderer->GetSprite()->Pivot();
    collider->SetSize(size);
    collider->SetOffset({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
  }
}

}  // namespace

void ViewInterstitial::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Object("mh_objLeft", mh_objLeft);
  _fields.Component("mh_spRenFon", mh_spRenFon);
  _fields.Component("mh_butQuit", mh_butQuit);
  _fields.Component("mh_butQuitIcon", mh_butQuitIcon);
  _fields.Component("mh_spRenRodoZor", mh_spRenRodoZor);
  _fields.Component("mh_spRenScreen", mh_spRenScreen);
  _fields.Component("mh_spRenIcon", mh_spRenIcon);
  _fields.Object("mh_objCenter", mh_objCenter);
  _fields.Component("mh_textTitle", mh_textTitle);
  for (std::size_t i = 0; i < mmh_spRenStars.size(); ++i) {
    _fields.Component("mmh_spRenStars" + std::to_string(i), mmh_spRenStars[i]);
  }
  _fields.Component("mh_textDesc", mh_textDesc);
  _fields.Component("mh_spRenFonBotton", mh_spRenFonBotton);
  _fields.Component("mh_spRenButtonInstallPortrait", mh_spRenButtonInstallPortrait);
  _fields.Component("mh_textButtonInstallPortrait", mh_textButtonInstallPortrait);
  _fields.Component("mh_spRenButtonInstallLandscape", mh_spRenButtonInstallLandscape);
}

// Register gives a view one slot, and a slot that now points to another view is left alone.
ViewInterstitial::~ViewInterstitial() {
  if (IViewInterstitial::_interstitial() == this) IViewInterstitial::Set_interstitial(nullptr);
  if (IViewInterstitial::_reward() == this) IViewInterstitial::Set_reward(nullptr);
}

// The first call decides the slot for good. A later one neither moves the view to the other slot
// nor hides it while an ad is up.
void ViewInterstitial::Register(bool _isReward) {
  if (m_isInit) return;
  m_isInit = true;
  m_isReward = _isReward;
  if (_isReward) {
    IViewInterstitial::Set_reward(this);
  } else {
    IViewInterstitial::Set_interstitial(this);
  }
  AView::Hide();
}

void ViewInterstitial::Init() {
  Register(false);
}

// A time of 30 becomes 5, and a negative one becomes 0, which Show treats as closable at once.
int ViewInterstitial::CountFor(int _timeShow) const {
  return std::clamp(_timeShow, 0, kMaxCloseDelay);
}

// The result is at least 1, so the pixels-per-unit values SetSprites derives from it are never 0.
float ViewInterstitial::NominalOr(float _nominal, float _actual) const {
  // The configured nominal size, or the picture's own until the configuration names one.
  return _nominal > 1.0f ? _nominal : std::max(_actual, 1.0f);
}

bool ViewInterstitial::SetSprites() {
  // All checks come before the first change, so a false result leaves the sprites, scales and
  // texts as they were.
  if (mi_onLoaderAdUnit == nullptr) return false;
  const IOnLoaderAdUnit::TexturePtr icon = mi_onLoaderAdUnit->GetIcon();
  const IOnLoaderAdUnit::TexturePtr screen = mi_onLoaderAdUnit->GetScreen();
  const IVemuViews* views = IVemuViews::_this();
  if (!icon || !screen || views == nullptr) return false;
  const float width = views->screenFullSize().x;
  if (!(width > 0.0f)) return false;
  const AdUnitSize& nominal = _interSize();
  // This is pixels per unit. Portrait fits the nominal width to the screen: 1080 px over a width
  // of 1.125 gives 960, so a 1080 px picture spans it. Landscape makes the nominal height 1.48
  // units: 740 px gives 500. A picture smaller than its nominal size is drawn smaller, not
  // stretched.
  m_screenHeightUnit =
      m_isPortrait
          ? NominalOr(nominal.m_screenWidth, static_cast<float>(screen->Width())) / width
          : NominalOr(nominal.m_screenHeight, static_cast<float>(screen->Height())) / 1.48f;
  m_iconHeightUnit = NominalOr(nominal.m_iconHeight, static_cast<float>(icon->Height())) /
                     (m_isPortrait ? 0.233f : 0.38f);
  if (mh_spRenIcon != nullptr) {
    mh_spRenIcon->SetSprite(ViewResources::CreateSprite(icon, {0.5f, 0.5f}, m_iconHeightUnit));
    SizeCollider(mh_spRenIcon);
  }
  if (mh_spRenScreen != nullptr) {
    mh_spRenScreen->SetSprite(
        ViewResources::CreateSprite(screen, {0.5f, 1.0f}, m_screenHeightUnit));
    SizeCollider(mh_spRenScreen);
  }
  if (mh_textTitle != nullptr) mh_textTitle->SetText(mi_onLoaderAdUnit->GetTitle());
  if (mh_textDesc != nullptr) mh_textDesc->SetText(mi_onLoaderAdUnit->GetDescription());
  return true;
}

void ViewInterstitial::Show(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
                            std::string _urlClick, int _timeShow) {
  StoreCreative(_iOnLoaderAdUnit, _iOnClientAdUnit, std::move(_urlClick));
  if (!SetSprites()) {
    // Nothing to draw: the request ends now instead of leaving the game behind a blank screen.
    engine::Log::Warning("sdk", "house %s: nothing to draw, closed",
                         m_isReward ? "reward" : "interstitial");
    if (INetRequest* net = NetRequest::_this()) {
      // The network and the creative's id are read from a LoaderAdUnit; for null or another kind
      // of loader the event carries the name for -99 and an empty id.
      const auto* loader = dynamic_cast<const LoaderAdUnit*>(_iOnLoaderAdUnit);
      net->SendEventShowingError(
          EAdNetworkType::GetName(loader != nullptr ? loader->eAdNetworkType() : -99), 0,
          loader != nullptr ? loader->ruleCrossData()._vemuAdId() : std::string(),
          m_isReward ? EAdUnitType::_REWARD : EAdUnitType::_INTERSTITIAL, "no sprites");
    }
    // Kept in a local because Forget drops the stored pointer before the two callbacks run.
    // Activated has not been called on this path, so no Deactivated is due.
    IOnClientAdUnit* unit = mi_onClientAdUnit;
    Forget();
    if (unit != nullptr) {
      unit->OnClosed();
      unit->OnDestroy();
    }
    return;
  }
  AView::Show();
  const int count = CountFor(_timeShow);
  m_countdown = static_cast<float>(count);
  if (count <= 0) {
    EndCountdown();
  } else {
    // The same view serves one ad after another, so the cross and the closable state left by an
    // earlier showing are reset.
    m_isClosable = false;
    if (mh_butQuitIcon != nullptr) mh_butQuitIcon->Object().SetActive(false);
    SetCloseText(count);
  }
  if (mi_onClientAdUnit != nullptr) mi_onClientAdUnit->OnShowing();
  if (IViewsFullScreens* screens = IViewsFullScreens::_this()) screens->Activated(false);
}

// Remembers the number shown, so that OnUpdate touches the label only when the whole second
// changes and closeText can answer without a button. 0 switches the label off.
void ViewInterstitial::SetCloseText(int _seconds) {
  m_shownSeconds = _seconds;
  if (mh_butQuit != nullptr && mh_butQuit->text() != nullptr) {
    mh_butQuit->text()->Object().SetActive(_seconds > 0);
    mh_butQuit->text()->SetText(_seconds > 0 ? std::to_string(_seconds) : std::string());
  }
}

std::string ViewInterstitial::closeText() const {
  return m_shownSeconds > 0 ? std::to_string(m_shownSeconds) : std::string();
}

// Runs at most once per Show, because m_isClosable stops OnUpdate from counting. The flag is set
// before OnCountdownEnd, so the hook already finds a closable view.
void ViewInterstitial::EndCountdown() {
  m_countdown = 0.0f;
  SetCloseText(0);
  if (mh_butQuitIcon != nullptr) mh_butQuitIcon->Object().SetActive(true);
  m_isClosable = true;
  OnCountdownEnd();
}

void ViewInterstitial::OnUpdate() {
  // The unit is tested too because OnClosing clears m_isClosable; by the flag alone a closed view
  // would start counting again.
  if (!m_isClosable && mi_onClientAdUnit != nullptr) {
    m_countdown -= engine::Time::DeltaTime();
    // Rounding up keeps each number on screen for its full second: 4.98 still shows 5, 4.0 shows
    // 4, and the count ends only at 0 or below.
    const int left = static_cast<int>(std::ceil(m_countdown));
    if (left <= 0) {
      EndCountdown();
    } else if (left != m_shownSeconds) {
      SetCloseText(left);
    }
  }
  AView::OnUpdate();
}

AButton* ViewInterstitial::autoplayButton() const {
  return m_isClosable ? mh_butQuit : nullptr;
}

void ViewInterstitial::OnClosing() {
  // Once per showing: a second press, or one after Destroy, finds no unit.
  if (!m_isClosable || mi_onClientAdUnit == nullptr) return;
  // The view is fully released before the unit hears of it. With the callbacks last, a showing
  // started from inside one of them is not hidden or forgotten by the rest of this method.
  IOnClientAdUnit* unit = mi_onClientAdUnit;
  Forget();
  m_isClosable = false;
  AView::Hide();
  if (IViewsFullScreens* screens = IViewsFullScreens::_this()) screens->Deactivated();
  unit->OnClosed();
  unit->OnDestroy();
}

void ViewInterstitial::Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) {
  ViewAdUnits::Destroy(_iOnLoaderAdUnit);
}

void ViewInterstitial::SetLanguage() {
  if (mh_textButtonInstallPortrait != nullptr) {
    mh_textButtonInstallPortrait->SetText(Locale("itemButInstall"));
  }
}

void ViewInterstitial::LayOut(bool _isPortrait) {
  m_isPortrait = _isPortrait;
  const ViewResources* resources = ViewResources::_this();
  const IVemuViews* views = IVemuViews::_this();
  if (resources == nullptr || views == nullptr) return;
  const engine::Vec2 full = views->screenFullSize();
  const bool p = _isPortrait;
  PlaceLocal(mh_objLeft, views->xLeft(), 1.0f);
  if (mh_spRenFon != nullptr) {
    mh_spRenFon->SetSprite(resources->rect_180_angle_0_pivol_center());
    mh_spRenFon->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_spRenFon->SetSize(full);
  }
  if (mh_butQuit != nullptr) {
    mh_butQuit->SetBgSprite(resources->closed_bg());
    if (const auto& s = resources->closed_bg())
      mh_butQuit->SetBgColliderSize(s->Size().x, s->Size().y);
    if (mh_butQuit->text() != nullptr) mh_butQuit->text()->SetFontSize(p ? 40 : 65);
    PlaceLocal(mh_butQuit, p ? 0.08f : 0.13f, -0.1f);
  }
  if (mh_butQuitIcon != nullptr) mh_butQuitIcon->SetSprite(resources->closed_icon());
  if (mh_spRenRodoZor != nullptr) {
    mh_spRenRodoZor->SetSprite(
        ViewResources::CreateSprite(resources->rodoZor(), {0.0f, 0.0f}, p ? 1500.0f : 1300.0f));
    PlaceLocal(mh_spRenRodoZor, p ? 0.044f : 0.089f, p ? -1.613f : -1.98f);
  }
  PlaceLocal(mh_spRenScreen, 0.0f, 1.0f);
  PlaceLocal(mh_objCenter, 0.0f, p ? -0.27f : -0.62f);
  PlaceLocal(mh_spRenIcon, p ? 0.0f : -0.8f, p ? 0.19f : 0.05f);
  PlaceLocal(mh_textTitle, p ? 0.0f : 0.1f, p ? 0.0f : 0.12f);
  PlaceLocal(mh_textDesc, p ? 0.0f : 0.1f, p ? -0.2f : -0.14f);
  if (mh_textTitle != nullptr) mh_textTitle->SetFontSize(50);
  if (mh_textDesc != nullptr) mh_textDesc->SetFontSize(27);
  const auto star =
      resources->interStar()
          ? engine::Sprite::Create(resources->interStar(), engine::SpriteRect{0, 0, 110, 100},
                                   {0.5f, 0.5f}, 1000.0f)
          : nullptr;
  for (std::size_t i = 0; i < mmh_spRenStars.size(); ++i) {
    if (mmh_spRenStars[i] == nullptr) continue;
    mmh_spRenStars[i]->SetSprite(star);
    // The third star is the middle of the row: x runs from -0.24 to 0.24 in portrait and from
    // -0.14 to 0.34 in landscape. Steps of 0.12 leave a gap of 0.01 between stars 0.11 wide (110
    // px at 1000 per unit).
    PlaceLocal(mmh_spRenStars[i], (p ? 0.0f : 0.1f) + (static_cast<float>(i) - 2.0f) * 0.12f,
               p ? -0.1f : 0.0f);
  }
  if (mh_spRenFonBotton != nullptr) {
    mh_spRenFonBotton->SetSprite(resources->rect_180_angle_0_pivol_bottonCenter());
    mh_spRenFonBotton->SetDrawMode(engine::SpriteDrawMode::Sliced);
    // From its lower edge at -1 the strip reaches up to -0.62 in portrait and -0.48 in landscape.
    // The install buttons at -0.81 and -0.74 sit at its vertical middle, so change the heights and
    // those positions together.
    mh_spRenFonBotton->SetSize({full.x, p ? 0.38f : 0.52f});
    PlaceLocal(mh_spRenFonBotton, 0.0f, -1.0f);
  }
  if (mh_spRenButtonInstallPortrait != nullptr) {
    mh_spRenButtonInstallPortrait->Object().SetActive(p);
    mh_spRenButtonInstallPortrait->SetSprite(
        ViewResources::CreateSprite(resources->interInstallPortrait(), {0.5f, 0.5f}, 442.0f));
    SizeCollider(mh_spRenButtonInstallPortrait);
    PlaceLocal(mh_spRenButtonInstallPortrait, 0.0f, -0.81f);
  }
  if (mh_textButtonInstallPortrait != nullptr) mh_textButtonInstallPortrait->SetFontSize(55);
  if (mh_spRenButtonInstallLandscape != nullptr) {
    mh_spRenButtonInstallLandscape->Object().SetActive(!p);
    mh_spRenButtonInstallLandscape->SetSprite(
        ViewResources::CreateSprite(resources->bannerInstall(), {0.5f, 0.5f}, 690.0f));
    SizeCollider(mh_spRenButtonInstallLandscape);
    // Eight tenths of the way from the centre to the right edge: a full width of 3.5 gives 1.4.
    PlaceLocal(mh_spRenButtonInstallLandscape, 0.8f * full.x / 2.0f, -0.74f);
  }
  // Rescales a stored creative for the new orientation, which is why m_isPortrait is set first.
  // With no creative it returns false, which is no error here.
  SetSprites();
}

}  // namespace Vemu
