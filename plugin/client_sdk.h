#pragma once
// The desktop stand-in for the plug-in's main class "com.rodozor.vemuplugin.ClientSDK": made with
// (activity, IOnClient proxy, testing flag, content rating), it answers the program's requests
// through the proxy on a thread of its own, a short while after each request, as the Android
// plug-in does. What a phone would ask the system for comes from the desktop or PluginSettings:
//   GetClientID             OnGetClientID(type, id kept in the data directory, OS version, bundle
//   code) GetInstallRefferer      OnGetInstallRefferer(the configured referrer, empty by default)
//   AddNetworkInit          OnAddNetworkInit(type, started?, error text) for the same type
//   CheckPermissionCamera   OnCheckPermissionCamera(the configured answer)
//   ChangeOrientation       OnChangeOrientation(the new orientation), for codes 1..4
//   BannerGetHeight[Extra]  the banner's height in pixels for the window (a result, no callback)
//   SharedLink/SharedImage  logged (no share sheet on the desktop); a bad image is a crash report
//   AppQuit                 stops answering: nothing is called back after it returns
// Destroying the object also stops its thread first.

#include <atomic>
#include <memory>
#include <string>

#include "engine/bridge/java_class_registry.h"
#include "engine/bridge/java_value.h"
#include "plugin/worker.h"

namespace plugin {

class ClientSdk final : public engine::JavaClassObject {
 public:
  // Null when the proxy does not implement IOnClient (the constructor fails, as in Java).
  [[nodiscard]] static std::unique_ptr<engine::JavaClassObject> Make(const engine::JavaArgs& args);

  ClientSdk(engine::JavaProxyRef proxy, bool isTesting, int contentRating);
  ~ClientSdk() override;

  // The banner's height in pixels for a window of that height, the way ad networks size their
  // standard banners: 32, 50 or 90 density-independent pixels by the window's height.
  [[nodiscard]] static float BannerHeightPixels(int windowHeight, float density);

 private:
  void Answer(std::string method, engine::JavaArgs args);

  engine::JavaProxyRef m_proxy;
  bool m_isTesting;
  std::atomic<int> m_contentRating;
  std::atomic<int> m_orientation{3};  // landscape left: the desktop window
  Worker m_worker;                    // last: stopped first on destruction
};

}  // namespace plugin
