#pragma once
// The program's half of the bridge to the native client plug-in: it makes the plug-in's main
// object "com.rodozor.vemuplugin.ClientSDK", calls its methods by name (IClientAds), and receives
// its callbacks as the proxy of "com.rodozor.vemuplugin.IOnClient", which it passes on unchanged
// to the SDK core (IOnVSDK). One per process, made during start-up.
//
// Threads: calls on the main thread. The plug-in calls back on its own threads; every callback is
// handed to the main-thread dispatcher (UMTD) before anything reads it, so the sink's methods run
// on the main thread, in the order the plug-in sent them, in the frame after they arrived (none
// arrives after the Client is gone). A callback with an unknown name or argument kinds is logged
// and dropped.

#include <memory>
#include <string>
#include <string_view>

#include "engine/bridge/java_object.h"
#include "engine/bridge/java_proxy.h"
#include "sdk/base/i_client_ads.h"
#include "sdk/base/i_on_client_ads.h"
#include "sdk/base/i_on_vsdk.h"
#include "sdk/seam/e_content_rating.h"

namespace Vemu {

class Client final : public IClientAds, public IOnClientAds {
 public:
  static constexpr std::string_view kClassName = "com.rodozor.vemuplugin.ClientSDK";
  static constexpr std::string_view kInterfaceName = "com.rodozor.vemuplugin.IOnClient";

  Client(IOnVSDK* _onVSDK, bool _isTesting, EContentRating _contentRating);
  ~Client() override;

  // The instance (null before it is made).
  [[nodiscard]] static Client* _this() { return mi_this; }
  [[nodiscard]] IClientAds* clientAds() const { return mi_clientAds; }
  // Whether the plug-in object could be made; without it every call does nothing.
  [[nodiscard]] bool IsConnected() const { return mc_sdkAds.IsValid(); }

  // IClientAds: each a call by name on the plug-in object.
  void ChangeOrientation(int _screenOrientation) override;
  void GetClientID() override;
  void GetInstallRefferer(int _storeType) override;
  void SetContentRating(int _contentRating) override;
  void AddNetworkInit(int _adNetworkType, std::string_view _appId) override;
  // The plug-in's banner heights in pixels, divided by the screen height in pixels (0 when the
  // plug-in does not answer or the screen height is unknown).
  [[nodiscard]] float BannerGetHeight() override;
  [[nodiscard]] float BannerGetHeightExtra(int _eGravity) override;
  void SharedLink(std::string_view _title, std::string_view _link) override;
  void SharedImage(std::string_view _titleOrUrl, std::string_view _imageName,
                   std::string_view _imageType) override;
  void CheckPermissionCamera() override;
  void AppQuit() override;

  // IOnClientAds: run on the main thread (see above); each passes its arguments to the sink.
  void OnChangeOrientation(int _screenOrientation) override;
  void OnGetClientID(int _clientType, const std::string& _clientId,
                     const std::string& _operating_system_version,
                     const std::string& _bundle_code) override;
  void OnGetInstallRefferer(const std::string& _installRefferer) override;
  void OnAddNetworkInit(int _adNetworkType, bool _isPermissionReceived,
                        const std::string& _messageError) override;
  void OnCheckPermissionCamera(int _buttonResponse) override;
  void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) override;

  // A pixel height as a fraction of a screen height; 0 for an unknown screen.
  [[nodiscard]] static float ToScreenFraction(float _pixels, int _screenHeight);

 private:
  // On a plug-in thread: checks the call and queues it for the main thread.
  void OnProxyCall(std::string_view _method, const engine::JavaArgs& _args);

  static Client* mi_this;
  IClientAds* mi_clientAds = this;
  IOnVSDK* mi_onVSDK;
  // Expires with the Client: a callback queued before it went is dropped on the main thread.
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
  engine::JavaProxy m_proxy;
  engine::JavaObject mc_sdkAds;  // after the proxy: released first, so no call outlives it
};

}  // namespace Vemu
