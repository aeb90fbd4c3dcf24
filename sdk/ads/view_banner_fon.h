#pragma once
// The band behind the banner: a strip of the screen's width and the banner's full height (banner
// plus the native extra height) at the top or the bottom, in the facade's colour. Off in kids
// mode whatever is asked. While it is on it takes the taps on its own area, so a tap on the band
// never reaches the game. Main thread only.
//
// Template fields: mh_spRenFon (the band sprite), mh_collider (its 2D collider).

#include "engine/core/color.h"
#include "sdk/base/e_gravity.h"
#include "sdk/views/a_view.h"

namespace Vemu {

class ViewBannerFon final : public AView {
 public:
  void Load(const engine::FieldReader& _fields) override;
  ~ViewBannerFon() override;

  [[nodiscard]] static ViewBannerFon* _this() { return mi_this; }

  void Init() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnClick(AButton&) override {}
  void SetLanguage() override {}
  void SetPortrait() override { SetHeight(); }
  void SetLandscape() override { SetHeight(); }

  void SetActive(bool _isShow);
  void SetColor(engine::Color _color);
  // H = 2 × (the native banner height + its extra height); the last sane value when the native
  // side answers 0 or nonsense.
  void SetHeight();
  void SetGravity(EGravity _eGravity);
  [[nodiscard]] float bannerHeight() const { return m_bannerHeight; }

 private:
  static inline ViewBannerFon* mi_this = nullptr;

  engine::SpriteRenderer* mh_spRenFon = nullptr;
  engine::BoxCollider2D* mh_collider = nullptr;
  float m_bannerHeight = 0.0f;
  EGravity me_gravity = EGravity::BOTTOM;
  bool m_isInit = false;
};

}  // namespace Vemu
