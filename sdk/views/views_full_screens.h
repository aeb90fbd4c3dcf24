#pragma once
// The container of the SDK's full-screen screens (IViewsFullScreens): their shared darkening
// backdrop and the touch blockers, and the order in which the screens are initialised, re-texted
// and laid out: interstitial, reward, rate-app, quit, languages, legal texts, parental gate,
// settings. A screen slot left empty on the template is skipped.
//
// Template fields: mh_spRenBackground, mh_collider_2D, mh_collider_3D, and the screens
// mc_viewInterstitial, mc_viewReward, mc_viewRateApp, mc_viewAppQuitTry, mc_viewLanguages,
// mc_viewLegal, mc_viewParentControl, mc_viewSettings.

#include <array>

#include "engine/core/component.h"
#include "sdk/views/i_views_full_screens.h"

namespace engine {
class SpriteRenderer;
}

namespace Vemu {

class AView;

class ViewsFullScreens final : public engine::Component, public IViewsFullScreens {
 public:
  void Load(const engine::FieldReader& _fields) override;
  ~ViewsFullScreens() override;

  // Once; later calls do nothing.
  void Init();
  void SetLanguage();
  void SetPortrait();
  void SetLandscape();

  void Activated(bool _isBackgroungActive) override { Activated(_isBackgroungActive, 1.0f); }
  void Activated(bool _isBackgroungActive, float _alpha) override;
  void Deactivated() override;
  [[nodiscard]] engine::BoxCollider2D* collider_2D() const override { return mh_collider_2D; }
  [[nodiscard]] engine::BoxCollider* collider_3D() const override { return mh_collider_3D; }
  [[nodiscard]] bool isBlocking() const override { return m_isBlocking; }

 private:
  void SetBlocking(bool _isBlocking);
  void Resize();
  [[nodiscard]] std::array<AView*, 8> Views() const;

  engine::SpriteRenderer* mh_spRenBackground = nullptr;
  engine::BoxCollider2D* mh_collider_2D = nullptr;
  engine::BoxCollider* mh_collider_3D = nullptr;
  AView* mc_viewInterstitial = nullptr;
  AView* mc_viewReward = nullptr;
  AView* mc_viewRateApp = nullptr;
  AView* mc_viewAppQuitTry = nullptr;
  AView* mc_viewLanguages = nullptr;
  AView* mc_viewLegal = nullptr;
  AView* mc_viewParentControl = nullptr;
  AView* mc_viewSettings = nullptr;
  bool m_isInit = false;
  bool m_isBlocking = false;
};

}  // namespace Vemu
