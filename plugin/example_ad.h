#pragma once
// The desktop stand-in for one ad object of a native network in
// "com.rodozor.vemuplugin.exampleNetworks" (ExampleBanner_ADMOB, ExampleReward_UNITY_ADS, ...):
// test ads that load after a short delay and fill at the network's configured rate
// (PluginSettings::Ads), calling back its IOnClientAdUnit proxy on a thread of its own:
//   Load(id, price)  exactly one of OnLoaded or OnFailedToLoad(code, message) per call (none at
//                    all with the never-answer switch of the settings); an empty
//                    id fails with 1 (invalid request), a Load while one is loading with 4 (too
//                    frequently), a load that does not fill with the configured code
//   Show()           of a ready ad: OnShowing (a banner once per load); full-screen ads stay up
//                    for the configured time, then OnRewarded (a reward watched to the end),
//                    OnClosed and OnDestroy (never, with the never-close switch); of an ad
//                    that is not ready: nothing (logged)
//   Hide()           banners leave the screen and stay loaded; full-screen ads ignore it
//   SetGravity(g)    where the banner sits
//   Destroy()        the ad is gone: nothing more is called back
// Drawing goes to the TestAdPresenter placeholder hook.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/bridge/java_class_registry.h"
#include "engine/bridge/java_value.h"
#include "plugin/test_ad_presenter.h"
#include "plugin/worker.h"

namespace plugin {

enum class AdKind { Banner, Interstitial, Reward };

class ExampleAd final : public engine::JavaClassObject {
 public:
  // Null when the proxy does not implement IOnClientAdUnit. Banners take (proxy, gravity), the
  // full-screen kinds (proxy).
  [[nodiscard]] static std::unique_ptr<engine::JavaClassObject> Make(AdKind kind,
                                                                     std::string network,
                                                                     const engine::JavaArgs& args);

  ExampleAd(AdKind kind, std::string network, engine::JavaProxyRef proxy, int gravity);
  ~ExampleAd() override;

  [[nodiscard]] static const char* KindName(AdKind kind);

 private:
  enum class State { Empty, Loading, Ready, Showing, Destroyed };

  void Load(const std::string& adUnitId);
  void Show();
  void Hide();
  void Destroy();
  void SetGravity(int gravity);
  // Calls the proxy from the worker unless the ad was destroyed after `generation` was taken.
  void Callback(std::uint64_t generation, const char* method, engine::JavaArgs args = {});
  [[nodiscard]] TestAdView ViewLocked() const;

  const AdKind m_kind;
  const std::string m_network;
  const engine::JavaProxyRef m_proxy;
  const std::uint64_t m_adId;

  mutable std::mutex m_mutex;  // the program calls on its thread, answers run on the worker's
  State m_state = State::Empty;
  std::uint64_t m_generation = 0;  // grows on Destroy: answers of an older one are dropped
  std::string m_adUnitId;
  int m_gravity;
  float m_fillCredit = 0.0f;
  bool m_bannerVisible = false;
  bool m_showingReported = false;

  Worker m_worker;  // last: stopped first on destruction
};

}  // namespace plugin
