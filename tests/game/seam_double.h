#pragma once
// A test double of the SDK seam: answers like the offline SDK by default, and can hold any
// callback back (IsVemu, the fade-in, an interstitial's closed callback) until the test releases
// it, so the game's waiting states can be checked. It counts what the game asked for.

#include <functional>
#include <string>
#include <vector>

#include "sdk/seam/i_fader.h"
#include "sdk/seam/i_rodo_zor.h"
#include "sdk/seam/i_vemu_center.h"
#include "sdk/seam/i_vemu_center_extra.h"
#include "sdk/seam/i_vemu_preloader.h"

namespace kg_test {

class SeamDouble final : public Vemu::IVemuPreloader,
                         public Vemu::IFader,
                         public Vemu::IRodoZor,
                         public Vemu::IVemuCenter,
                         public Vemu::IVemuCenterExtra {
 public:
  SeamDouble() {
    Vemu::IFader::Set_this(this);
    Vemu::IRodoZor::Set_this(this);
    Vemu::IVemuCenter::Set_this(this);
    Vemu::IVemuCenterExtra::Set_this(this);
    Vemu::IVemuPreloader::Set_this(this);
  }
  // Clears all five registrations so that none keeps a pointer to a destroyed object. It does not
  // check who is registered, so doubles must not overlap: destroying an older one would also
  // unregister a newer one.
  ~SeamDouble() override {
    Vemu::IFader::Set_this(nullptr);
    Vemu::IRodoZor::Set_this(nullptr);
    Vemu::IVemuCenter::Set_this(nullptr);
    Vemu::IVemuCenterExtra::Set_this(nullptr);
    Vemu::IVemuPreloader::Set_this(nullptr);
  }

  // Held callbacks; Release* calls and clears them.
  bool holdVemu = false;
  bool holdInterstitial = false;
  bool showAd = false;  // an ad "covers" the screen: before-showing true, then false
  // The settings screen and the quit confirmation stay open until Release* answers them.
  bool holdScreens = false;
  std::vector<std::function<void()>> heldScreens;
  std::vector<Vemu::DL_OnDone> heldVemu;
  std::vector<Vemu::DL_OnInterstitialClosed> heldClosed;
  Vemu::DL_OnBeforeShowing lastBeforeShowing;

  int interstitials = 0;
  int banners = 0;
  // Counts StartingFrom50 only; the other fader calls leave it alone.
  int fadeIns = 0;
  int settings = 0;
  int quitTries = 0;
  int quits = 0;
  bool music = true;
  bool sound = true;
  Vemu::EButtonResponse quitAnswer = Vemu::EButtonResponse::_NO;

  void ReleaseVemu() {
    auto held = std::move(heldVemu);
    heldVemu.clear();
    for (auto& f : held) f();
  }
  void ReleaseScreens() {
    auto held = std::move(heldScreens);
    heldScreens.clear();
    for (auto& f : held) f();
  }
  void ReleaseInterstitial() {
    auto held = std::move(heldClosed);
    heldClosed.clear();
    for (auto& f : held) f(0);
  }

  void OnIsVemu(Vemu::DL_OnDone _onDone) override {
    // The flag is read at the time of the request; switching it off later does not run callbacks
    // that are already held.
    if (holdVemu) {
      heldVemu.push_back(std::move(_onDone));
    } else {
      _onDone();
    }
  }
  void StartingTo50(Vemu::OnFader _f) override { _f(); }
  void StartingFrom50(Vemu::OnFader _f) override {
    ++fadeIns;
    _f();
  }
  void StartingTo100(Vemu::OnFader _a, Vemu::OnFader _b) override {
    _a();
    _b();
  }
  void BlackToTransparent(Vemu::OnFader _f) override { _f(); }

  void BannerShow() override { ++banners; }
  // The game top is shown on the start screen only.
  bool gameTopShown = false;
  int gameTopShows = 0;
  void GameTopShow(Vemu::DL_OnBeforeShowing, Vemu::DL_OnDone) override {
    gameTopShown = true;
    ++gameTopShows;
  }
  void GameTopHide() override { gameTopShown = false; }
  void InterstitialShow(Vemu::DL_OnBeforeShowing _before,
                        Vemu::DL_OnInterstitialClosed _closed) override {
    ++interstitials;
    lastBeforeShowing = _before;
    if (showAd) _before(true);
    if (holdInterstitial) {
      heldClosed.push_back(std::move(_closed));
      return;
    }
    if (showAd) _before(false);
    _closed(0);
  }
  std::string _rodoZorAccountId() const override { return {}; }
  std::string _rodoZorToken() const override { return {}; }
  bool _isKidsMode() const override { return true; }
  Vemu::EStoreType _eStoreType() const override { return Vemu::EStoreType::_GOOGLE_PLAY; }
  Vemu::EContentRating _eContentRating() const override { return Vemu::EContentRating::_CHILDREN; }
  void SetKidsMode(bool) override {}

  bool GetMusic() const override { return music; }
  bool GetSound() const override { return sound; }
  void ShowSetting(Vemu::DL_OnBeforeShowing _before, Vemu::DL_OnDone _finish) override {
    ++settings;
    _before(true);
    auto close = [_before, _finish] {
      _before(false);
      _finish();
    };
    if (holdScreens) {
      heldScreens.push_back(close);
      return;
    }
    close();
  }
  void AppQuit() override { ++quits; }
  void AppQuitTry(Vemu::DL_OnButtonResponce _answer) override {
    ++quitTries;
    if (holdScreens) {
      heldScreens.push_back([_answer, answer = quitAnswer] { _answer(answer); });
      return;
    }
    _answer(quitAnswer);
  }
};

}  // namespace kg_test
