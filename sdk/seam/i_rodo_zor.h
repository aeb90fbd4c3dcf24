#pragma once
// The ads facade: the operations the game calls (the banner once its scene has faded in, an
// interstitial at every change of level) and, for the SDK's own services, its identity at the
// SDK's servers, the store and the audience settings that the server's configuration may change.
// The facade sets the process-wide slot when it initialises; until then _this() is null.
//
// InterstitialShow calls _onInterstitialClosed exactly once per call, also when no ad is ready or
// interstitials are not in use (then with no before-showing call); when an ad is shown,
// _onInterstitialBeforeShowing is called with true before it covers the screen and with false
// after it has gone, both before the closed callback.
//
// The account id and the token are secrets: callers put them only into request addresses, never
// into a log line.
// Main thread only.

#include <string>

#include "sdk/seam/e_content_rating.h"
#include "sdk/seam/e_store_type.h"
#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IRodoZor {
 public:
  IRodoZor() = default;
  IRodoZor(const IRodoZor&) = delete;
  IRodoZor& operator=(const IRodoZor&) = delete;
  virtual ~IRodoZor() = default;

  // The banner appears if banners are in use.
  virtual void BannerShow() = 0;
  virtual void InterstitialShow(DL_OnBeforeShowing _onInterstitialBeforeShowing,
                                DL_OnInterstitialClosed _onInterstitialClosed) = 0;

  // The game top (the maker's other games) on the start screen: the widget appears if the game
  // top is in use and kids mode is on; a tap on it opens the list of games, whose store links
  // pass the parental gate. _onBeforeShowing is called with true while the full-screen list
  // covers the game and with false when it has gone; _onFinish once, after GameTopHide (at once
  // when the game top is not in use). The game hides it when it leaves the start screen, where
  // its corner belongs to the game's own buttons.
  virtual void GameTopShow(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  virtual void GameTopHide() = 0;

  [[nodiscard]] virtual std::string _rodoZorAccountId() const = 0;
  [[nodiscard]] virtual std::string _rodoZorToken() const = 0;
  [[nodiscard]] virtual bool _isKidsMode() const = 0;
  [[nodiscard]] virtual EStoreType _eStoreType() const = 0;
  [[nodiscard]] virtual EContentRating _eContentRating() const = 0;

  // The configuration's kids mode ("K" not zero).
  virtual void SetKidsMode(bool _isKidsMode) = 0;

  [[nodiscard]] static IRodoZor* _this() { return mi_this; }
  static void Set_this(IRodoZor* _rodoZor) { mi_this = _rodoZor; }

 private:
  static inline IRodoZor* mi_this = nullptr;
};

}  // namespace Vemu
