#pragma once
// The house banner (IViewBanner): 6.4 h wide and h tall, h the native banner height in view
// units (2 × its fraction of the screen height), its origin at the middle of its bottom edge,
// placed by the facade's gravity. A standard creative shows its picture on the left, its icon
// and title, the install button on the right and the SDK's logo; a picture-only creative shows
// its picture alone. A tap on it reports the click and opens the advertised app through the
// parental gate; it takes the taps on its area, and none while a full-screen screen is up. A
// height of 0 or nonsense from the native side keeps the last sane one. Main thread only.
//
// Template fields (besides AView's): mh_coll2DRedirect, mh_objTypeImageOnly, mh_spRenImageOnly,
// mh_objTypeStandart, mh_spRenScreen, mh_textTitle, mh_spRenIcon, mh_spRenButtonInstall,
// mh_spRenBackground, mh_spRenRodoZor.

#include "sdk/ads/i_view_banner.h"
#include "sdk/ads/view_ad_units.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vemu {

class ViewBanner final : public ViewAdUnits, public IViewBanner {
 public:
  static constexpr float kDefaultHeight = 0.1f;

  void Load(const engine::FieldReader& _fields) override;
  ~ViewBanner() override;

  void Init() override;
  void OnUpdate() override;
  void OnDisable() override;
  void SetLanguage() override {}
  void SetPortrait() override { LayOut(); }
  void SetLandscape() override { LayOut(); }
  bool SetSprites() override;

  // IViewBanner.
  void SetGravity(EGravity _eGravity) override;
  void Show(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
            std::string _urlClick) override;
  void Hide() override { AView::Hide(); }
  void Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) override;

  // Lays out for h (0, negative or absurd: the last sane h is kept); the native height when
  // called without one.
  void LayOut();
  void LayOut(float _bannerHeight);
  [[nodiscard]] float bannerHeight() const { return m_bannerHeight; }

 protected:
  void OnClosing() override;

 private:
  engine::BoxCollider2D* mh_coll2DRedirect = nullptr;
  engine::GameObject* mh_objTypeImageOnly = nullptr;
  engine::SpriteRenderer* mh_spRenImageOnly = nullptr;
  engine::GameObject* mh_objTypeStandart = nullptr;
  engine::SpriteRenderer* mh_spRenScreen = nullptr;
  engine::TextMesh* mh_textTitle = nullptr;
  engine::SpriteRenderer* mh_spRenIcon = nullptr;
  engine::SpriteRenderer* mh_spRenButtonInstall = nullptr;
  engine::SpriteRenderer* mh_spRenBackground = nullptr;
  engine::SpriteRenderer* mh_spRenRodoZor = nullptr;
  float m_bannerHeight = kDefaultHeight;
  float m_iconHeightUnit = 100.0f;
  float m_screenHeightUnit = 100.0f;
  float m_screenIOHeightUnit = 100.0f;
  EGravity me_gravity = EGravity::BOTTOM;
  bool m_isInit = false;
};

}  // namespace Vemu
