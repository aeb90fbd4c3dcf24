#pragma once
// The callback types that cross the seam between the game and the SDK, and a dialog's answer.
// Each callback is a plain callable; whoever receives one holds it until it calls it, once.

#include <cstdint>
#include <functional>

#include "sdk/seam/dl_on_done.h"

namespace Vemu {

// A fade of the SDK fader has finished.
using OnFader = std::function<void()>;
// True: an SDK screen or an ad is about to cover the game; false: it has gone.
using DL_OnBeforeShowing = std::function<void(bool _isBeforeShowing)>;
// An interstitial request has ended; _status is an EAdUnitStatus value the game ignores.
using DL_OnInterstitialClosed = std::function<void(std::int32_t _status)>;

// The answer an SDK dialog gives its caller.
enum class EButtonResponse : std::int32_t { _YES = 0, _NO = 1, _LAITER = 2, _ESC = 3 };

using DL_OnButtonResponce = std::function<void(EButtonResponse _response)>;

}  // namespace Vemu
