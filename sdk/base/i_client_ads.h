#pragma once
// What the SDK asks of the native client plug-in (the calls of the client bridge). Each answer
// comes back later through IOnClientAds; the banner heights are results, as fractions of the
// screen height. Main thread only.

#include <string_view>

namespace Vemu {

class IClientAds {
 public:
  IClientAds() = default;
  IClientAds(const IClientAds&) = delete;
  IClientAds& operator=(const IClientAds&) = delete;
  virtual ~IClientAds() = default;

  virtual void ChangeOrientation(int _screenOrientation) = 0;
  virtual void GetClientID() = 0;
  virtual void GetInstallRefferer(int _storeType) = 0;
  virtual void SetContentRating(int _contentRating) = 0;
  virtual void AddNetworkInit(int _adNetworkType, std::string_view _appId) = 0;
  [[nodiscard]] virtual float BannerGetHeight() = 0;
  [[nodiscard]] virtual float BannerGetHeightExtra(int _eGravity) = 0;
  virtual void SharedLink(std::string_view _title, std::string_view _link) = 0;
  virtual void SharedImage(std::string_view _titleOrUrl, std::string_view _imageName,
                           std::string_view _imageType) = 0;
  virtual void CheckPermissionCamera() = 0;
  virtual void AppQuit() = 0;
};

}  // namespace Vemu
