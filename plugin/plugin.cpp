/*
 * Gives the bridge's class registry one factory per Java class name, each with the constructor
 * parameters it takes. The client class is entered once and each network adds a banner, an
 * interstitial and a reward class, so six networks make 1 + 6 * 3 = 19 entries. No ad is made
 * here; that happens when a factory runs.
 */
#include "plugin/plugin.h"

#include <string>

#include "engine/bridge/java_class_registry.h"
#include "plugin/client_sdk.h"
#include "plugin/example_ad.h"
#include "plugin/plugin_names.h"

namespace plugin {

void RegisterPluginClasses() {
  using engine::JavaType;
  engine::JavaClassRegistry& registry = engine::JavaClassRegistry::Instance();
  registry.Register(std::string(kClientSdkClass),
                    {JavaType::Activity, JavaType::Proxy, JavaType::Bool, JavaType::Int},
                    &ClientSdk::Make);
  for (const std::string_view network : kNativeNetworks) {
    // The suffix completes the class name ("_ADMOB" ends the banner prefix) and each lambda keeps
    // its own copy to pass on as the ad's network.
    const std::string name(network);
    registry.Register(std::string(kBannerClassPrefix) + name, {JavaType::Proxy, JavaType::Int},
                      [name](const engine::JavaArgs& args) {
                        return ExampleAd::Make(AdKind::Banner, name, args);
                      });
    registry.Register(std::string(kInterstitialClassPrefix) + name, {JavaType::Proxy},
                      [name](const engine::JavaArgs& args) {
                        return ExampleAd::Make(AdKind::Interstitial, name, args);
                      });
    registry.Register(std::string(kRewardClassPrefix) + name, {JavaType::Proxy},
                      [name](const engine::JavaArgs& args) {
                        return ExampleAd::Make(AdKind::Reward, name, args);
                      });
  }
}

}  // namespace plugin
