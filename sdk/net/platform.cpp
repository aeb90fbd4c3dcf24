/*
 * Picks the ad-unit set and composes store and site addresses from the current settings, which
 * each call reads afresh. The address methods switch on the store type and append the package name
 * or the encoded developer name. A new store type needs a case in each of the three switches, or
 * it gets the same result as Apple.
 */
#include "sdk/net/platform.h"

#include <cstdio>

#include "sdk/base/vemu_settings.h"
#include "sdk/net/dev_info.h"

namespace Vemu {
namespace {

std::string PackageName() {
  const IDevInfo* info = DevInfo::_this();
  return info != nullptr ? info->PACKAGE_NAME() : std::string();
}

// Shared by the rating page and the more-games page, which are the same address for this store.
std::string HuaweiAppPage() {
  return VemuSettings::Current().m_urlHuaweiStore + "/marketshare/app/C" + PackageName();
}

}  // namespace

// The chosen set must be present in the settings, since its pointer is dereferenced here. The
// caller gets a reference to that set, not a copy.
const AdUnitsData& Platform::GetAdUnitsData() {
  const VemuSettings& settings = VemuSettings::Current();
  if (settings.m_isTesting) return *settings.m_adUnitsDummyAndroid;
  return *settings.m_adUnitsAndroid;
}

std::string Platform::GetPathRateApp() {
  const VemuSettings& settings = VemuSettings::Current();
  switch (settings.me_storeType) {
    case EStoreType::_GOOGLE_PLAY:
      return "market://details?id=" + PackageName();
    case EStoreType::_HUAWEI:
      return HuaweiAppPage();
    case EStoreType::_AMAZON:
      return settings.m_urlAmazonStore + "/gp/product/" + PackageName();
    case EStoreType::_APPLE:
      break;
  }
  return {};
}

std::string Platform::GetUrlSite(std::string_view _urlSite) {
  std::string folder;
  switch (VemuSettings::Current().me_storeType) {
    case EStoreType::_GOOGLE_PLAY:
      folder = "/googlePlay/";
      break;
    case EStoreType::_HUAWEI:
      folder = "/huawei/";
      break;
    case EStoreType::_AMAZON:
      folder = "/amazon/";
      break;
    case EStoreType::_APPLE:
      break;
  }
  // The folder brings its own slashes: "site" and package "a.b" give "site/huawei/a.b".
  return std::string(_urlSite) + folder + PackageName();
}

std::string Platform::GetUrlMoreGames(std::string_view _developerName) {
  const VemuSettings& settings = VemuSettings::Current();
  switch (settings.me_storeType) {
    case EStoreType::_GOOGLE_PLAY:
      return "market://search?q=pub:" + PercentEncode(_developerName);
    case EStoreType::_HUAWEI:
      return HuaweiAppPage();
    case EStoreType::_AMAZON:
      // The "%3A" is a colon already encoded. Only the name goes through PercentEncode, which
      // would turn that "%" into "%25".
      return settings.m_urlAmazonStore + "/s?i=mobile-apps&rh=p_4%3A" +
             PercentEncode(_developerName);
    case EStoreType::_APPLE:
      break;
  }
  return {};
}

std::string Platform::PercentEncode(std::string_view _text) {
  std::string out;
  out.reserve(_text.size());
  for (const char ch : _text) {
    // Where char is signed, a byte above 127 would widen to a negative number and print as eight
    // hex digits instead of two.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += ch;
    } else {
      // Room for the percent sign, two digits and the closing null. "A&B" comes out as "A%26B",
      // and a multi-byte UTF-8 character as one such group per byte.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned int>(c));
      out += hex;
    }
  }
  return out;
}

}  // namespace Vemu
