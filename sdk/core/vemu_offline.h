#pragma once
// A minimal offline SDK that keeps every promise of the seam until the real start-up replaces it:
// IsVemu answers once (at once), the fade-in draws a black full-screen sprite clearing in about
// 0.81 s and calls back once, every interstitial request gets exactly one closed callback and no
// before-showing call, the music and sound switches read the SDK's stored settings (default on),
// the settings screen shows nothing (before-showing true, false, finished at once), and the quit
// confirmation answers _NO. It lives on a persistent object of the preloader scene, and loads the
// next scene once the entry has answered.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "sdk/core/i_fader.h"
#include "sdk/core/i_rodo_zor.h"
#include "sdk/core/i_vemu_center.h"
#include "sdk/core/i_vemu_center_extra.h"
#include "sdk/core/i_vemu_preloader.h"

namespace engine {
class SpriteRenderer;
}

namespace Vemu {

class VemuOffline final : public engine::Component,
                          public IVemuPreloader,
                          public IFader,
                          public IRodoZor,
                          public IVemuCenter,
                          public IVemuCenterExtra {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  ~VemuOffline() override;

  void OnIsVemu(DL_OnDone _onDone) override;

  void StartingTo50(OnFader _onFader50) override;
  void StartingFrom50(OnFader _onFader100) override;
  void StartingTo100(OnFader _onFader50, OnFader _onFader100) override;
  void BlackToTransparent(OnFader _onFader) override;

  void BannerShow() override {}
  void InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                        DL_OnInterstitialClosed _onInterstitialClosed) override;
  [[nodiscard]] std::string _rodoZorAccountId() const override { return {}; }
  [[nodiscard]] std::string _rodoZorToken() const override { return {}; }
  [[nodiscard]] bool _isKidsMode() const override { return true; }
  [[nodiscard]] EStoreType _eStoreType() const override { return EStoreType::_GOOGLE_PLAY; }
  [[nodiscard]] EContentRating _eContentRating() const override {
    return EContentRating::_CHILDREN;
  }
  void SetKidsMode(bool _isKidsMode) override { (void)_isKidsMode; }

  [[nodiscard]] bool GetMusic() const override;
  [[nodiscard]] bool GetSound() const override;
  void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void AppQuit() override;
  void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;

  static constexpr const char* mk_music = "mk_musicVemuSetting";
  static constexpr const char* mk_sound = "mk_soundVemuSetting";

 private:
  // A fade from alpha _from to _to over _seconds, then _done.
  struct Fade {
    float from = 0;
    float to = 0;
    float seconds = 0;
    float time = 0;
    OnFader done;
  };
  void f_Queue(float _from, float _to, float _seconds, OnFader _done);
  void f_Alpha(float _alpha);

  engine::SpriteRenderer* mh_black = nullptr;
  int m_nextScene = 1;
  std::vector<Fade> ml_fades;
};

}  // namespace Vemu
