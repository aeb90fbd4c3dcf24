#pragma once
// The Java names that the plug-in answers to: its classes and the interfaces it calls back.

#include <array>
#include <string_view>

namespace plugin {

inline constexpr std::string_view kClientSdkClass = "com.rodozor.vemuplugin.ClientSDK";
inline constexpr std::string_view kOnClientInterface = "com.rodozor.vemuplugin.IOnClient";

inline constexpr std::string_view kBannerClassPrefix =
    "com.rodozor.vemuplugin.exampleNetworks.ExampleBanner";
inline constexpr std::string_view kInterstitialClassPrefix =
    "com.rodozor.vemuplugin.exampleNetworks.ExampleInterstitial";
inline constexpr std::string_view kRewardClassPrefix =
    "com.rodozor.vemuplugin.exampleNetworks.ExampleReward";
inline constexpr std::string_view kOnClientAdUnitInterface =
    "com.rodozor.vemuplugin.exampleNetworks.IOnClientAdUnit";

// The ad networks the plug-in serves, by the names that end their ad class names.
inline constexpr std::array<std::string_view, 6> kNativeNetworks = {
    "_ADMOB", "_FACEBOOK", "_UNITY_ADS", "_HUADS", "_APPLOVIN", "_IRON_SOURCE"};
// Their network numbers, in the same order.
inline constexpr std::array<int, 6> kNativeNetworkNumbers = {3, 4, 5, 6, 7, 8};

// The kind of client identity reported with it: an id the plug-in generated for this install
// (a desktop has no advertising id).
inline constexpr int kClientTypeGeneratedId = 3;

}  // namespace plugin
