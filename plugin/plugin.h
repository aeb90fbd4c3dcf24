#pragma once
// The desktop stand-in for the maker's native Android plug-in. RegisterPluginClasses makes its
// Java classes known to the bridge's class registry: "com.rodozor.vemuplugin.ClientSDK" and, for
// each native ad network, the banner, interstitial and reward classes of
// "com.rodozor.vemuplugin.exampleNetworks". Call it once at start-up, before the SDK starts
// (calling it again is harmless).

namespace plugin {

void RegisterPluginClasses();

}  // namespace plugin
