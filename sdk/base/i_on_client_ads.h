#pragma once
// The callbacks of the native client plug-in, as the client bridge receives them (the methods of
// the Java interface "com.rodozor.vemuplugin.IOnClient").

#include <string>

namespace Vemu {

class IOnClientAds {
 public:
  IOnClientAds() = default;
  IOnClientAds(const IOnClientAds&) = delete;
  IOnClientAds& operator=(const IOnClientAds&) = delete;
  virtual ~IOnClientAds() = default;

  virtual void OnChangeOrientation(int _screenOrientation) = 0;
  virtual void OnGetClientID(int _clientType, const std::string& _clientId,
                             const std::string& _operating_system_version,
                             const std::string& _bundle_code) = 0;
  virtual void OnGetInstallRefferer(const std::string& _installRefferer) = 0;
  virtual void OnAddNetworkInit(int _adNetworkType, bool _isPermissionReceived,
                                const std::string& _messageError) = 0;
  virtual void OnCheckPermissionCamera(int _buttonResponse) = 0;
  virtual void OnCrashReport(const std::string& _crashDetails,
                             const std::string& _messageError) = 0;
};

}  // namespace Vemu
