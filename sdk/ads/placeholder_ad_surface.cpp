#include "sdk/ads/placeholder_ad_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "sdk/ads/rodo_zor.h"
#include "sdk/base/umtd.h"
#include "sdk/views/vemu_views.h"
#include "sdk/views/view_resources.h"

namespace Vemu {
namespace {

PlaceholderAdSurface* g_surface = nullptr;  // main thread only

constexpr int kLayerOverlay = 5;  // the SDK camera's layer
constexpr int kOrderBanner = 80;  // over the game and the SDK's screens, under the fader (100)
constexpr int kOrderCard = 90;
constexpr float kDefaultBannerFraction = 50.0f / 720.0f;
const engine::Color kBannerColor{0.93f, 0.87f, 0.55f, 1.0f};
const engine::Color kCardColor{0.16f, 0.2f, 0.3f, 0.96f};
const engine::Color kInk{0.15f, 0.15f, 0.2f, 1.0f};
const engine::Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};

engine::TextMesh& AddText(engine::GameObject& _parent, const char* _name, float _y, float _em,
                          engine::Color _color, int _order) {
  engine::GameObject& object = _parent.GetWorld().CreateObject(_name, &_parent.GetTransform());
  object.SetLayer(kLayerOverlay);
  object.GetTransform().SetLocalPosition({0.0f, _y, -0.01f});
  engine::TextMesh& text = object.AddComponent<engine::TextMesh>();
  text.SetFontSize(48);
  text.SetCharacterSize(_em / 4.8f);
  text.SetAnchor(engine::TextAnchor::MiddleCenter);
  text.SetColor(_color);
  text.SetSortingOrder(_order + 1);
  return text;
}

engine::SpriteRenderer& AddBand(engine::GameObject& _parent, const char* _name,
                                engine::Color _color, int _order) {
  engine::GameObject& object = _parent.GetWorld().CreateObject(_name, &_parent.GetTransform());
  object.SetLayer(kLayerOverlay);
  engine::SpriteRenderer& sprite = object.AddComponent<engine::SpriteRenderer>();
  if (const ViewResources* resources = ViewResources::_this()) {
    sprite.SetSprite(resources->rect_180_angle_0_pivol_center());
  }
  sprite.SetDrawMode(engine::SpriteDrawMode::Sliced);
  sprite.SetColor(_color);
  sprite.SetSortingOrder(_order);
  // Bands start hidden, so building the surface shows nothing. Labels hang under the band's
  // object, so this one switch hides or shows them too.
  object.SetActive(false);
  return sprite;
}

}  // namespace

// Returns the one surface, made on the first call that finds the SDK's views. Without views it
// returns null and stores nothing, so a later call tries again. Build runs before the pointer is
// handed out, which is why callers use m_banner and m_card without a null check.
PlaceholderAdSurface* PlaceholderAdSurface::Get() {
  if (g_surface != nullptr) return g_surface;
  VemuViews* views = VemuViews::Instance();
  if (views == nullptr) return nullptr;
  engine::GameObject& object =
      views->Object().GetWorld().CreateObject("PlaceholderAds", &views->GetTransform());
  object.SetLayer(kLayerOverlay);
  object.GetTransform().SetLocalPosition({0.0f, 0.0f, -2.5f});
  g_surface = &object.AddComponent<PlaceholderAdSurface>();
  g_surface->Build();
  return g_surface;
}

void PlaceholderAdSurface::Build() {
  engine::GameObject& self = Object();
  m_banner = &AddBand(self, "Banner", kBannerColor, kOrderBanner);
  m_bannerText = &AddText(m_banner->Object(), "Label", 0.0f, 0.045f, kInk, kOrderBanner);
  m_card = &AddBand(self, "Card", kCardColor, kOrderCard);
  m_cardText = &AddText(m_card->Object(), "Label", 0.12f, 0.09f, kPaper, kOrderCard);
  m_countdown = &AddText(m_card->Object(), "Countdown", -0.12f, 0.16f, kPaper, kOrderCard);
}

// Sizes the banner and sets its centre, in units where the screen runs from -1 to 1. With an asked
// fraction of 0.2 the height is 0.4 and the centre lies at 0.8 for the top or -0.8 for the bottom,
// so the band touches the edge.
void PlaceholderAdSurface::LayOutBanner(int _gravity) {
  const VemuViews* views = VemuViews::Instance();
  const float width = views != nullptr ? views->screenFullSize().x : 2.0f;
  float fraction = kDefaultBannerFraction;
  if (const RodoZor* ads = RodoZor::Instance()) {
    const float asked = ads->BannerGetHeight();
    // An answer of 0 (banners off or no core) keeps the default of 50/720, and the cap stops the
    // band at half the screen.
    if (asked > 0.0f) fraction = std::min(asked, 0.5f);
  }
  const float height = 2.0f * fraction;  // the SDK camera sees 2 units from bottom to top
  // The band spans the full width, so a corner gives the same place as its edge. Values other than
  // 0, 2 and 3 go to the bottom.
  const bool top = _gravity == 0 || _gravity == 2 || _gravity == 3;
  m_banner->SetSize({width, height});
  m_banner->Object().GetTransform().SetLocalPosition(
      {0.0f, top ? 1.0f - height / 2.0f : -1.0f + height / 2.0f, 0.0f});
}

void PlaceholderAdSurface::ShowBanner(std::string _label, int _gravity) {
  UMTD::Enqueue([label = std::move(_label), _gravity] {
    PlaceholderAdSurface* surface = Get();
    if (surface == nullptr) return;
    // Laid out anew at each show, so a changed height, width or gravity takes effect with the next
    // ShowBanner, not while the banner is up.
    surface->LayOutBanner(_gravity);
    surface->m_bannerText->SetText(label);
    surface->m_banner->Object().SetActive(true);
  });
}

void PlaceholderAdSurface::HideBanner() {
  UMTD::Enqueue([] {
    // Uses g_surface and not Get, so that a hide never creates the surface.
    if (g_surface != nullptr) g_surface->m_banner->Object().SetActive(false);
  });
}

void PlaceholderAdSurface::ShowFullScreen(std::string _label, int _seconds) {
  UMTD::Enqueue([label = std::move(_label), _seconds] {
    PlaceholderAdSurface* surface = Get();
    if (surface == nullptr) return;
    const VemuViews* views = VemuViews::Instance();
    surface->m_card->SetSize({views != nullptr ? views->screenFullSize().x : 2.0f, 2.0f});
    surface->m_cardText->SetText(label);
    surface->m_secondsLeft = static_cast<float>(std::max(0, _seconds));
    surface->m_isCounting = _seconds > 0;
    // The empty text wipes the number left by an earlier card that did count.
    surface->m_countdown->SetText(surface->m_isCounting ? std::to_string(_seconds) : "");
    surface->m_card->Object().SetActive(true);
  });
}

void PlaceholderAdSurface::HideFullScreen() {
  UMTD::Enqueue([] {
    if (g_surface != nullptr) g_surface->m_card->Object().SetActive(false);
  });
}

bool PlaceholderAdSurface::IsBannerShown() {
  return g_surface != nullptr && g_surface->m_banner->Object().IsActiveSelf();
}

bool PlaceholderAdSurface::IsFullScreenShown() {
  return g_surface != nullptr && g_surface->m_card->Object().IsActiveSelf();
}

// Counts down only while the card is up. Rounding up shows 5 for 4.2 seconds left, and 0 appears
// only when the time has run out. Reaching 0 doesn't hide the card here; HideFullScreen does that.
void PlaceholderAdSurface::Update() {
  if (!m_isCounting || !m_card->Object().IsActiveSelf()) return;
  m_secondsLeft = std::max(0.0f, m_secondsLeft - engine::Time::DeltaTime());
  m_countdown->SetText(std::to_string(static_cast<int>(std::ceil(m_secondsLeft))));
}

void PlaceholderAdSurface::OnDestroy() {
  // Another surface may hold the slot by now; destroying this one must not clear it.
  if (g_surface == this) g_surface = nullptr;
}

}  // namespace Vemu
