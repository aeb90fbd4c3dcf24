#pragma once
// The SDK's fixed choices for this build, as the SDK centre's template "Vemu/vemuCenter" sets them
// on its components: the ads facade's settings (RodoZor), the centre's (VemuCenter) and the two
// ad-unit configurations (AdUnitsAndroid, AdUnitsDummyAndroid). Read-only for the SDK: Current()
// hands out a const record, loaded from the template on first use. A field missing from the
// template keeps the default below.
//
// The account id and the token are secrets of the app at the SDK's servers: nothing here logs,
// prints or stores them.
//
// Threads: main thread only.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/resources/field_reader.h"
#include "sdk/base/ad_units_android.h"
#include "sdk/base/e_gravity.h"
#include "sdk/seam/e_content_rating.h"
#include "sdk/seam/e_store_type.h"

namespace Vemu {

struct VemuSettings {
  // RodoZor (the ads facade).
  bool m_isTesting = false;
  std::string m_rodoZorAccountId;
  std::string m_rodoZorToken;
  bool m_isKidsMode = false;
  // Kids mode and the content rating above are a floor: the configuration may tighten them, never
  // loosen them.
  bool m_isKidsModeFloor = true;
  EContentRating me_contentRating = EContentRating::_CHILDREN;
  EStoreType me_storeType = EStoreType::_GOOGLE_PLAY;
  std::string m_GooglePlay_PackageName;
  std::string m_Huawei_AppID;
  std::string m_Apple_AppID;
  std::string m_Amazon_PackageName;
  // The build's own identifier, used where a store identity is too short to be one.
  std::string m_applicationIdentifier = "com.rodozor.kindergarten";
  bool m_isCrossPromotion = false;
  bool m_isExchange = false;
  bool m_isVemuAdvertising = false;
  bool m_isAdmob = false;
  bool m_isFacebook = false;
  bool m_isUnityAds = false;
  bool m_isHuAds = false;
  bool m_isAppLovin = false;
  bool m_isIronSource = false;
  bool m_isGameOffers = false;
  bool m_bannerIsUse = false;
  bool m_interstitialIsUse = false;
  bool m_rewardIsUse = false;
  bool m_gameTopIsUse = false;
  engine::Color m_backgroungColor{1.0f, 1.0f, 1.0f, 1.0f};
  EGravity me_bannerGravity = EGravity::BOTTOM;
  int m_interstitialPeriodShow = 0;

  // VemuCenter (the SDK centre).
  std::string m_eventsUID;
  std::string m_developerName;
  std::string m_urlYourSite;
  bool m_isNotification = false;
  bool m_isAddNotificationDefault = false;
  // How long start-up waits for the plug-in's client identity before it goes on without it.
  float m_clientIdTimeoutSeconds = 3.0f;
  // How long start-up waits for the configuration answer before it goes on with the stored
  // settings (the answer is still applied when it comes).
  float m_configAnswerSeconds = 3.0f;
  // How long quitting waits for the final play-time report to leave.
  float m_quitReportSeconds = 2.0f;
  // Hosts of the store pages that are web pages (the paths are fixed).
  std::string m_urlHuaweiStore = "https://appgallery.cloud.huawei.com";
  std::string m_urlAmazonStore = "https://www.amazon.com";
  // Plain http to a loopback host (a reference server on this machine): demonstration and test
  // configurations only. Off, every server the SDK talks to must be https.
  bool m_allowLoopbackHttp = false;

  // The ad-unit configurations (never null).
  std::shared_ptr<const AdUnitsAndroid> m_adUnitsAndroid = std::make_shared<AdUnitsAndroid>();
  std::shared_ptr<const AdUnitsDummyAndroid> m_adUnitsDummyAndroid =
      std::make_shared<AdUnitsDummyAndroid>();

  // Reads a template document ({"object": {"components": [{"type": "RodoZor", ...}, ...]}}).
  // The fields of the template's component of that type ("VemuCenter"); none when absent.
  [[nodiscard]] static const nlohmann::json* FindComponent(const nlohmann::json& _template,
                                                           std::string_view _type);
  [[nodiscard]] static VemuSettings FromTemplate(const nlohmann::json& _template);
  // The fields of one component of the template into `_settings` (missing ones stay).
  static void ReadRodoZor(const engine::FieldReader& _fields, VemuSettings& _settings);
  static void ReadVemuCenter(const engine::FieldReader& _fields, VemuSettings& _settings);
  // Replaces, in every component of the template, each field that the runtime's --config file
  // also names, by the file's value: endpoints, account id, token, any setting.
  static void ApplyOverrides(nlohmann::json& _template);
  // The template at a resource path; empty (one log line) when missing or malformed.
  [[nodiscard]] static std::optional<VemuSettings> LoadTemplate(
      std::string_view _path = "Vemu/vemuCenter");

  // The build's settings: the template's, or the defaults when it cannot be read.
  [[nodiscard]] static const VemuSettings& Current();
  // Replaces them (start-up with another template, tests); references from Current() taken
  // before are no longer valid.
  static void SetCurrent(VemuSettings _settings);
};

}  // namespace Vemu
