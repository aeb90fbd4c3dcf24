#pragma once
// The base of the SDK's ad views (banner, interstitial, reward, game-top widget): the creative
// being shown (its house loader, its ad unit and its click path) and the two buttons every ad
// view has. The redirect button reports the click to the ad unit at once and opens the click
// domain + click path only through the parental gate (LinkOut); an empty click path does
// nothing. The close button closes; closing twice, or after Destroy, does nothing.
//
// Process-wide: the click domain and the nominal pixel sizes of the creatives' pictures, as the
// configuration sets them (IViewAdUnits). Their slot exists from the program's start
// (RegisterConfigSlot), so a configuration that comes before the views is kept until they read
// it. A size of 0, below 0 or absurdly large is refused and the last sane one kept.
// Main thread only.

#include <string>
#include <string_view>

#include "sdk/views/a_view.h"

namespace engine {
class BoxCollider2D;
class Component;
class GameObject;
}  // namespace engine

namespace Vemu {

class IOnClientAdUnit;
class IOnLoaderAdUnit;

// An overlay (banner, band, game-top widget) takes the screen area of its collider for itself,
// so a tap there never reaches the game; null, or a hidden collider, gives the area back.
void TakeInputRegion(const void* _owner, const engine::BoxCollider2D* _area);

// Moves a part of a view to (x, y) in its parent, keeping its depth; a missing part is skipped.
void PlaceLocal(engine::Component* _part, float _x, float _y);
void PlaceLocal(engine::GameObject* _part, float _x, float _y);

struct AdUnitSize {
  float m_iconHeight = 1.0f;
  float m_screenHeight = 1.0f;
  float m_screenWidth = 1.0f;
};

class ViewAdUnits : public AView {
 public:
  // The click-redirect server until the configuration names one.
  static constexpr std::string_view kDefaultDomenUrlClick = "https://rodozor.example";
  static constexpr float kMaxCreativeSize = 8192.0f;

  static void SetUrlDomins(std::string_view _domenUrlClick);
  [[nodiscard]] static std::string _domenUrlClick();
  static void Set(float _bannerIOScreenH, float _bannerIOScreenW, float _bannerIconH,
                  float _bannerScreenH, float _bannerScreenW);
  static void Set(float _interIconH, float _interScreenH, float _interScreenW);
  [[nodiscard]] static const AdUnitSize& _bannerSizeIO() { return m_bannerSizeIO; }
  [[nodiscard]] static const AdUnitSize& _bannerSize() { return m_bannerSize; }
  [[nodiscard]] static const AdUnitSize& _interSize() { return m_interSize; }
  // Puts the configuration's slot in place (once; the program's start).
  static void RegisterConfigSlot();
  // Forgets the configured domain and sizes (tests; a new data folder).
  static void ResetConfig();

  // Whether there is something to draw.
  virtual bool SetSprites() = 0;
  void OnClick(AButton& _button) override;
  // Forgets the loader and its unit if they are the ones held.
  virtual void Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit);

  [[nodiscard]] IOnLoaderAdUnit* onLoaderAdUnit() const { return mi_onLoaderAdUnit; }
  [[nodiscard]] IOnClientAdUnit* onClientAdUnit() const { return mi_onClientAdUnit; }

 protected:
  // The close button: the type's own closing (nothing here).
  virtual void OnClosing() {}
  // The domain in front of this view's click paths.
  [[nodiscard]] virtual std::string ClickDomain() const { return _domenUrlClick(); }
  void Forget();
  // Stores the creative being shown; each view then draws it its own way.
  void StoreCreative(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
                     std::string _urlClick);

  IOnClientAdUnit* mi_onClientAdUnit = nullptr;
  IOnLoaderAdUnit* mi_onLoaderAdUnit = nullptr;
  std::string m_urlClick;

 private:
  static inline AdUnitSize m_bannerSizeIO{0.0f, 1.0f, 1.0f};
  static inline AdUnitSize m_bannerSize;
  static inline AdUnitSize m_interSize;
};

}  // namespace Vemu
