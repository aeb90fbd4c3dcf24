#pragma once
// What the SDK asks of its core (VSDK): the native side's orientation, audience, ad-network
// start-up, banner metrics, sharing, the camera permission and quitting. The core sets the
// process-wide slot when it is made; until then _this() is null.
//
// AddNetworkInit answers through the curator's OnAddNetworkInit, at once (inside the call) or
// later, once for each network asked.
// Main thread only.

#include <string_view>

#include "sdk/seam/e_content_rating.h"
#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class IVSDK {
 public:
  IVSDK() = default;
  IVSDK(const IVSDK&) = delete;
  IVSDK& operator=(const IVSDK&) = delete;
  virtual ~IVSDK() = default;

  virtual void ChangeOrientation(int _screenOrientation) = 0;
  // An EContentRating number; passed to the native side and stored as the facade's rating.
  virtual void SetContentRating(int _contentRating) = 0;
  // An EAdNetworkType number.
  virtual void AddNetworkInit(int _eAdNetworkType) = 0;
  [[nodiscard]] virtual float BannerGetHeight() = 0;
  [[nodiscard]] virtual float BannerGetHeightExtra(int _eGravity) = 0;
  virtual void SharedLink(std::string_view _title, std::string_view _link) = 0;
  virtual void SharedImage(std::string_view _titleOrUrl, std::string_view _imageName,
                           std::string_view _imageType) = 0;
  // One request at a time: the answer arrives once, on the main thread; a request made while one
  // is pending is answered at once with _ESC.
  virtual void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) = 0;
  virtual void AppQuit() = 0;

  [[nodiscard]] static IVSDK* _this() { return mi_this; }
  static void Set_this(IVSDK* _vsdk) { mi_this = _vsdk; }

 private:
  static inline IVSDK* mi_this = nullptr;
};

}  // namespace Vemu
