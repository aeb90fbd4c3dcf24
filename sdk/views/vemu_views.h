#pragma once
// The views root (IVemuViews): made once from the template "Vemu/vemuViews" at (20, 20, -20),
// away from the game's scene, and kept across scene loads. It owns the SDK camera (2 world units
// high, drawing the overlay layer on top of the game), the resource hub, the fader, the full-screen
// container and the slots of the ad views, and it lays everything out for portrait or landscape:
// on the first orientation report, on each change between the two, and when the window's shape
// changes (a desktop window being resized), so the screens always fill the visible area.
//
// Template fields: mc_viewResources (a record of texture paths), mc_fader, mc_viewsFullScreens,
// mc_ViewBannerFon, mc_ViewBanner, mc_ViewGameTop (screens, optional), mc_camera, and the curves
// mac_buttonClick, mac_movingChange, mac_lerpScroll.

#include "engine/core/component.h"
#include "sdk/seam/dl_on_done.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

class AView;
class Fader;
class ViewsFullScreens;

class VemuViews final : public engine::Component, public IVemuViews {
 public:
  static constexpr const char* kTemplatePath = "Vemu/vemuViews";
  static constexpr int kNotLaidOut = 5;

  // Builds the views once, on the main-thread dispatcher; _onDone (if given) when they are
  // ready, at once if they exist. A missing or unreadable template builds nothing, logs one line
  // and still calls back, so that the program goes on without the SDK's screens.
  static void Create(DL_OnDone _onDone);
  void Init(DL_OnDone _onDone);
  [[nodiscard]] static VemuViews* Instance();

  void Load(const engine::FieldReader& _fields) override;
  void Update() override;
  ~VemuViews() override;

  [[nodiscard]] engine::Camera* camera() const override { return mc_camera; }
  [[nodiscard]] float xLeft() const override { return m_xLeft; }
  [[nodiscard]] engine::Vec2 screenFullSize() const override { return m_screenFullSize; }
  [[nodiscard]] const engine::AnimationCurve& acButtonClick() const override {
    return mac_buttonClick;
  }
  [[nodiscard]] const engine::AnimationCurve& acMovingChange() const override {
    return mac_movingChange;
  }
  [[nodiscard]] const engine::AnimationCurve& acLerpScroll() const override {
    return mac_lerpScroll;
  }
  [[nodiscard]] engine::Color GetButtonColorActive() const override {
    return {0.122f, 0.373f, 0.816f, 1.0f};
  }
  [[nodiscard]] engine::Color GetButtonColorDisabled() const override {
    return {0.353f, 0.416f, 0.604f, 1.0f};
  }
  void ChangeOrientation(int _screenOrientation) override;
  void SetLanguage() override;
  [[nodiscard]] float GetWidthTextMesh(const engine::TextMesh& _textMesh) const override;
  [[nodiscard]] float GetWidthTextMeshWithSpace(const engine::TextMesh& _textMesh) const override;

  [[nodiscard]] static int eScreenOrientation() { return me_screenOrientation; }
  [[nodiscard]] static bool isScreenPortrait() {
    return me_screenOrientation == 1 || me_screenOrientation == 2;
  }
  // The engine's code of the window's orientation now: 1 portrait, 3 landscape.
  [[nodiscard]] static int CurrentOrientation();

  [[nodiscard]] ViewResources& viewResources() { return mc_viewResources; }
  [[nodiscard]] Fader* fader() const { return mc_fader; }
  [[nodiscard]] ViewsFullScreens* viewsFullScreens() const { return mc_viewsFullScreens; }

 private:
  // The work of ChangeOrientation, on the main thread; _force lays out even for the same kind.
  void ApplyOrientation(int _screenOrientation, bool _force);
  void ComputeEdges();
  void LayOut(bool _isPortrait);

  static inline int me_screenOrientation = kNotLaidOut;

  ViewResources mc_viewResources;
  Fader* mc_fader = nullptr;
  AView* mc_ViewBannerFon = nullptr;
  AView* mc_ViewBanner = nullptr;
  ViewsFullScreens* mc_viewsFullScreens = nullptr;
  AView* mc_ViewGameTop = nullptr;
  engine::Camera* mc_camera = nullptr;
  float m_xLeft = -1.0f;
  engine::Vec2 m_screenFullSize{2.0f, 2.0f};
  engine::AnimationCurve mac_buttonClick;
  engine::AnimationCurve mac_movingChange;
  engine::AnimationCurve mac_lerpScroll;
  bool m_isInit = false;
  int m_outputWidth = 0;
  int m_outputHeight = 0;
};

}  // namespace Vemu
