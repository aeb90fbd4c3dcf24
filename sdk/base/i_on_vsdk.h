#pragma once
// What the client bridge calls back on the SDK core (VSDK): the plug-in's answers, passed on
// unchanged. The bridge calls these on the main thread, in the order the plug-in sent them.

#include <string>

namespace Vemu {

class IOnVSDK {
 public:
  IOnVSDK() = default;
  IOnVSDK(const IOnVSDK&) = delete;
  IOnVSDK& operator=(const IOnVSDK&) = delete;
  virtual ~IOnVSDK() = default;

  virtual void OnAddNetworkInit(int _adNetworkType, bool _isPermissionReceived,
                                const std::string& _messageError) = 0;
  virtual void OnChangeOrientation(int _screenOrientation) = 0;
  virtual void OnGetClientID(int _clientType, const std::string& _clientId,
                             const std::string& _operating_system_version,
                             const std::string& _bundle_code) = 0;
  virtual void OnGetInstallRefferer(const std::string& _installRefferer) = 0;
  virtual void OnCheckPermissionCamera(int _buttonResponse) = 0;
  virtual void OnCrashReport(const std::string& _crashDetails,
                             const std::string& _messageError) = 0;
};

}  // namespace Vemu
