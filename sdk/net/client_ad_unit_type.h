#pragma once
// The bridge from an ad unit to the native plug-in's ad object of one network and type
// ("com.rodozor.vemuplugin.exampleNetworks.ExampleBanner_ADMOB", ...): each IClientAdUnit call
// becomes the plug-in call of the same name, and the plug-in's callbacks (the proxy of
// "...exampleNetworks.IOnClientAdUnit") go back to the ad unit.
//
// - Every callback is handed to the main-thread dispatcher and reaches the ad unit there, in the
//   order the plug-in sent it; one that arrives after the bridge has gone, or from a plug-in
//   object the bridge has destroyed since, is dropped.
// - Destroy releases the plug-in object; the next Load makes a new one. From inside one of its
//   own callbacks the release waits until the callback has returned.
// - When the plug-in class is missing, every Load fails with code 6 (not initialised), answered
//   through the dispatcher like a real answer.
// The house networks' Load (network, creative, rule) does nothing here.
// Main thread only (the proxy's handler runs on plug-in threads and only queues).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/bridge/java_object.h"
#include "engine/bridge/java_proxy.h"
#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/i_client_ad_unit.h"
#include "sdk/base/i_on_client_ad_unit.h"

namespace Vemu {

class ClientAdUnitType final : public IClientAdUnit {
 public:
  static constexpr std::string_view kPackage = "com.rodozor.vemuplugin.exampleNetworks.";
  static constexpr std::string_view kInterfaceName =
      "com.rodozor.vemuplugin.exampleNetworks.IOnClientAdUnit";

  [[nodiscard]] static std::unique_ptr<IClientAdUnit> CreateBanner(
      IOnClientAdUnit& _onClientAdUnit, EAdNetworkType::E _eAdNetworkType);
  [[nodiscard]] static std::unique_ptr<IClientAdUnit> CreateInterstitial(
      IOnClientAdUnit& _onClientAdUnit, EAdNetworkType::E _eAdNetworkType);
  [[nodiscard]] static std::unique_ptr<IClientAdUnit> CreateReward(
      IOnClientAdUnit& _onClientAdUnit, EAdNetworkType::E _eAdNetworkType);

  // The plug-in class of a type (banner, interstitial, reward) and network: "" for other types.
  [[nodiscard]] static std::string ClassName(EAdUnitType::E _eAdUnitType,
                                             EAdNetworkType::E _eAdNetworkType);

  ClientAdUnitType(IOnClientAdUnit& _onClientAdUnit, EAdUnitType::E _eAdUnitType,
                   EAdNetworkType::E _eAdNetworkType);
  ~ClientAdUnitType() override;

  void SetGravity(EGravity _eGravity) override;
  void Load(std::string_view _adUnitId, int _adUnitPrice) override;
  void Load(int _eAdNetworkType, const RuleCrossData& _ruleCrossData, int _ruleId) override;
  void Show(int _time) override;
  void Hide() override;
  void Destroy() override;

  // Whether a plug-in object exists now (tests).
  [[nodiscard]] bool HasPluginObject() const { return m_sdk != nullptr; }

 private:
  struct PluginObject;
  // Makes the plug-in object if there is none; false when its class is missing.
  bool EnsureObject();
  void Deliver(std::uint64_t _generation, const std::string& _method,
               const engine::JavaArgs& _args);

  IOnClientAdUnit& mi_onClientAdUnit;
  const EAdUnitType::E me_adUnitType;
  const EAdNetworkType::E me_adNetworkType;
  const std::string m_className;
  int m_gravity;
  bool m_isClassMissing = false;
  std::uint64_t m_generation = 0;
  int m_inCallback = 0;
  // Expires with the bridge: callbacks queued before it went are dropped on the main thread.
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
  std::unique_ptr<PluginObject> m_sdk;  // mc_sdk with its own proxy
  // Destroyed from inside its own callback: released once the callback has returned.
  std::unique_ptr<PluginObject> m_doomed;
};

}  // namespace Vemu
