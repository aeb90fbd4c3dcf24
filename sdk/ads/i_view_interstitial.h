#pragma once
// The house interstitial and reward views as their loaders reach them. Show answers the unit
// always: OnShowing when the creative is up, and OnClosed then OnDestroy when it has gone; a
// view that cannot draw closes at once, so the request never hangs. Main thread only.

#include <string>

namespace Vemu {

class IOnClientAdUnit;
class IOnLoaderAdUnit;

class IViewInterstitial {
 public:
  IViewInterstitial() = default;
  IViewInterstitial(const IViewInterstitial&) = delete;
  IViewInterstitial& operator=(const IViewInterstitial&) = delete;
  virtual ~IViewInterstitial() = default;

  // _timeShow: the close delay (interstitial) or the count to the reward (reward), in seconds.
  virtual void Show(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
                    std::string _urlClick, int _timeShow) = 0;
  // Forgets the loader and its unit if they are the ones shown.
  virtual void Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) = 0;

  [[nodiscard]] static IViewInterstitial* _interstitial() { return mi_interstitial; }
  static void Set_interstitial(IViewInterstitial* _view) { mi_interstitial = _view; }
  [[nodiscard]] static IViewInterstitial* _reward() { return mi_reward; }
  static void Set_reward(IViewInterstitial* _view) { mi_reward = _view; }

 private:
  static inline IViewInterstitial* mi_interstitial = nullptr;
  static inline IViewInterstitial* mi_reward = nullptr;
};

}  // namespace Vemu
