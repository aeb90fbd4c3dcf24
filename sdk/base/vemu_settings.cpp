/*
 * Turns a JSON template of components into one VemuSettings record and holds the process-wide copy
 * of it. LoadTemplate reads and parses the text, FromTemplate looks up the component types it
 * knows and lets each fill its own part of the record, and Current keeps the result. A component
 * that is absent leaves its part at the starting values, so a partial template is accepted.
 * ApplyOverrides changes the JSON and not the record, so it has an effect only on a template given
 * to FromTemplate afterwards.
 */
#include "sdk/base/vemu_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"
#include "engine/runtime/config.h"

namespace Vemu {

// Returns the first component whose "type" equals _type, or null when the template has another
// shape or no such component. A second component of the same type is ignored. The pointer leads
// into _template, so it is valid only while that JSON lives unchanged.
const nlohmann::json* VemuSettings::FindComponent(const nlohmann::json& _template,
                                                  std::string_view _type) {
  const nlohmann::json* object = &_template;
  // Both forms are accepted: the object wrapped in an "object" member, or the object itself at the
  // root. A wrapper that holds something other than an object ends the search; the root is not
  // tried instead.
  if (_template.is_object() && _template.contains("object")) object = &*_template.find("object");
  if (!object->is_object()) return nullptr;
  const auto components = object->find("components");
  if (components == object->end() || !components->is_array()) return nullptr;
  for (const nlohmann::json& c : *components) {
    if (!c.is_object()) continue;
    const auto type = c.find("type");
    // get_ref throws on a value that is not a string, so is_string has to be tested first. The
    // reference saves a copy of the text.
    if (type != c.end() && type->is_string() && type->get_ref<const std::string&>() == _type) {
      return &c;
    }
  }
  return nullptr;
}

// Each read hands over the field's present value as the fallback, so the defaults live in
// VemuSettings alone and are not repeated here. A new setting needs its starting value there and a
// line here.
void VemuSettings::ReadRodoZor(const engine::FieldReader& f, VemuSettings& s) {
  s.m_isTesting = f.Bool("m_isTesting", s.m_isTesting);
  s.m_rodoZorAccountId = f.String("m_rodoZorAccountId", s.m_rodoZorAccountId);
  s.m_rodoZorToken = f.String("m_rodoZorToken", s.m_rodoZorToken);
  s.m_isKidsMode = f.Bool("m_isKidsMode", s.m_isKidsMode);
  s.m_isKidsModeFloor = f.Bool("m_isKidsModeFloor", s.m_isKidsModeFloor);
  // The reader deals in plain integers, so the enum settings are cast to int for the fallback and
  // back for the result.
  s.me_contentRating =
      static_cast<EContentRating>(f.Int("me_contentRating", static_cast<int>(s.me_contentRating)));
  s.me_storeType = static_cast<EStoreType>(f.Int("me_storeType", static_cast<int>(s.me_storeType)));
  s.m_GooglePlay_PackageName = f.String("m_GooglePlay_PackageName", s.m_GooglePlay_PackageName);
  s.m_Huawei_AppID = f.String("m_Huawei_AppID", s.m_Huawei_AppID);
  s.m_Apple_AppID = f.String("m_Apple_AppID", s.m_Apple_AppID);
  s.m_Amazon_PackageName = f.String("m_Amazon_PackageName", s.m_Amazon_PackageName);
  s.m_applicationIdentifier = f.String("m_applicationIdentifier", s.m_applicationIdentifier);
  s.m_isCrossPromotion = f.Bool("m_isCrossPromotion", s.m_isCrossPromotion);
  s.m_isExchange = f.Bool("m_isExchange", s.m_isExchange);
  s.m_isVemuAdvertising = f.Bool("m_isVemuAdvertising", s.m_isVemuAdvertising);
  s.m_isAdmob = f.Bool("m_isAdmob", s.m_isAdmob);
  s.m_isFacebook = f.Bool("m_isFacebook", s.m_isFacebook);
  s.m_isUnityAds = f.Bool("m_isUnityAds", s.m_isUnityAds);
  s.m_isHuAds = f.Bool("m_isHuAds", s.m_isHuAds);
  s.m_isAppLovin = f.Bool("m_isAppLovin", s.m_isAppLovin);
  s.m_isIronSource = f.Bool("m_isIronSource", s.m_isIronSource);
  s.m_isGameOffers = f.Bool("m_isGameOffers", s.m_isGameOffers);
  s.m_bannerIsUse = f.Bool("m_bannerIsUse", s.m_bannerIsUse);
  s.m_interstitialIsUse = f.Bool("m_interstitialIsUse", s.m_interstitialIsUse);
  s.m_rewardIsUse = f.Bool("m_rewardIsUse", s.m_rewardIsUse);
  s.m_gameTopIsUse = f.Bool("m_gameTopIsUse", s.m_gameTopIsUse);
  s.m_backgroungColor = f.Colour("m_backgroungColor", s.m_backgroungColor);
  s.me_bannerGravity =
      static_cast<EGravity>(f.Int("me_bannerGravity", static_cast<int>(s.me_bannerGravity)));
  s.m_interstitialPeriodShow = f.Int("m_interstitialPeriodShow", s.m_interstitialPeriodShow);
}

// Fills fields that ReadRodoZor does not touch, so the order of the two calls in FromTemplate does
// not matter. The fallback rule is the same.
void VemuSettings::ReadVemuCenter(const engine::FieldReader& f, VemuSettings& s) {
  s.m_eventsUID = f.String("m_eventsUID", s.m_eventsUID);
  s.m_developerName = f.String("m_developerName", s.m_developerName);
  s.m_urlYourSite = f.String("m_urlYourSite", s.m_urlYourSite);
  s.m_isNotification = f.Bool("m_isNotification", s.m_isNotification);
  s.m_isAddNotificationDefault = f.Bool("m_isAddNotificationDefault", s.m_isAddNotificationDefault);
  s.m_urlHuaweiStore = f.String("m_urlHuaweiStore", s.m_urlHuaweiStore);
  s.m_urlAmazonStore = f.String("m_urlAmazonStore", s.m_urlAmazonStore);
  s.m_allowLoopbackHttp = f.Bool("m_allowLoopbackHttp", s.m_allowLoopbackHttp);
  s.m_clientIdTimeoutSeconds = f.Float("m_clientIdTimeoutSeconds", s.m_clientIdTimeoutSeconds);
  s.m_configAnswerSeconds = f.Float("m_configAnswerSeconds", s.m_configAnswerSeconds);
  s.m_quitReportSeconds = f.Float("m_quitReportSeconds", s.m_quitReportSeconds);
}

// Overrides are a flat set of names without a component: a name found in two components replaces
// the value in both. Only members already present in a component are replaced, so an override for
// a setting the template leaves out changes nothing.
void VemuSettings::ApplyOverrides(nlohmann::json& _template) {
  const nlohmann::json& overrides = engine::Config::Overrides();
  if (!overrides.is_object() || overrides.empty()) return;
  nlohmann::json* object = &_template;
  // The non-const operator[] would insert a missing member; the contains test before it keeps the
  // template's shape unchanged.
  if (_template.is_object() && _template.contains("object")) object = &_template["object"];
  if (!object->is_object()) return;
  const auto components = object->find("components");
  if (components == object->end() || !components->is_array()) return;
  for (nlohmann::json& c : *components) {
    if (!c.is_object()) continue;
    for (auto it = c.begin(); it != c.end(); ++it) {
      // FindComponent picks components by "type", so an override of that name must not rename
      // them.
      if (it.key() == "type") continue;
      const auto value = overrides.find(it.key());
      // The value is replaced whole, with the override's own JSON type. No member is added or
      // removed, so the iterator stays valid.
      if (value != overrides.end()) it.value() = *value;
    }
  }
}

namespace {

// A static inside a function is made on first use, so the slot is ready even if settings are asked
// for while other statics are being set up. Empty means that nothing was loaded or set yet.
std::optional<VemuSettings>& CurrentSlot() {
  static std::optional<VemuSettings> current;
  return current;
}

}  // namespace

VemuSettings VemuSettings::FromTemplate(const nlohmann::json& _template) {
  VemuSettings s;
  if (const nlohmann::json* c = VemuSettings::FindComponent(_template, "RodoZor")) {
    VemuSettings::ReadRodoZor(engine::FieldReader(*c, nullptr, "RodoZor"), s);
  }
  if (const nlohmann::json* c = VemuSettings::FindComponent(_template, "VemuCenter")) {
    VemuSettings::ReadVemuCenter(engine::FieldReader(*c, nullptr, "VemuCenter"), s);
  }
  // The unit records are loaded before they are handed to the settings. Without the component the
  // pointer keeps its starting value, so a reader of the settings can tell absent units from
  // loaded ones only by that value.
  if (const nlohmann::json* c = VemuSettings::FindComponent(_template, "AdUnitsAndroid")) {
    auto units = std::make_shared<AdUnitsAndroid>();
    units->Load(engine::FieldReader(*c, nullptr, "AdUnitsAndroid"));
    s.m_adUnitsAndroid = std::move(units);
  }
  if (const nlohmann::json* c = VemuSettings::FindComponent(_template, "AdUnitsDummyAndroid")) {
    auto units = std::make_shared<AdUnitsDummyAndroid>();
    units->Load(engine::FieldReader(*c, nullptr, "AdUnitsDummyAndroid"));
    s.m_adUnitsDummyAndroid = std::move(units);
  }
  return s;
}

// Gives nullopt, after one error line, when the text cannot be read or a JSON error is thrown.
// Valid JSON without the expected components is no failure: "{}" gives a record of starting
// values.
std::optional<VemuSettings> VemuSettings::LoadTemplate(std::string_view _path) {
  const std::optional<std::string> text = engine::Resources::ReadText(_path, {".json"});
  if (!text) {
    // A string_view need not end in a zero byte, so its length is passed along with "%.*s".
    engine::Log::Error("vemu", "no SDK centre template at %.*s", static_cast<int>(_path.size()),
                       _path.data());
    return std::nullopt;
  }
  try {
    return FromTemplate(nlohmann::json::parse(*text));
  } catch (const nlohmann::json::parse_error& e) {
    // Only the place: the parser's message quotes the text around it, which may hold the token.
    engine::Log::Error("vemu", "SDK centre template %.*s is malformed at byte %zu",
                       static_cast<int>(_path.size()), _path.data(), e.byte);
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // parse_error derives from this type, so its handler has to stand first. What arrives here is
    // another JSON error, such as a value of the wrong type, which has no byte position; the
    // library's error number is logged instead.
    engine::Log::Error("vemu", "SDK centre template %.*s is malformed (error %d)",
                       static_cast<int>(_path.size()), _path.data(), e.id);
    return std::nullopt;
  }
}

const VemuSettings& VemuSettings::Current() {
  std::optional<VemuSettings>& slot = CurrentSlot();
  // A failed load stores the plain defaults, so the slot is filled either way and the file is not
  // tried again on later calls.
  if (!slot) slot = LoadTemplate().value_or(VemuSettings{});
  return *slot;
}

// Settings put here before the first Current keep the template from being loaded at all. Later
// calls overwrite the same slot, so a reference obtained from Current then shows the new values.
void VemuSettings::SetCurrent(VemuSettings _settings) {
  CurrentSlot() = std::move(_settings);
}

}  // namespace Vemu
