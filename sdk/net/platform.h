#pragma once
// Per-platform choices of the SDK: which ad-unit configuration the build uses (the test set in a
// test build) and the store and site addresses of this app, by the build's store type, each
// ending in the app's package name from the device information record (empty before it exists).
// Stateless; main thread only.

#include <string>
#include <string_view>

#include "sdk/base/ad_units_data.h"

namespace Vemu {

class Platform {
 public:
  Platform() = delete;

  // AdUnitsDummyAndroid in a test build, else AdUnitsAndroid.
  [[nodiscard]] static const AdUnitsData& GetAdUnitsData();
  // The app's page in its store: Google Play "market://details?id=" + package, Huawei
  // "<AppGallery>/marketshare/app/C" + package, Amazon "<Amazon>/gp/product/" + package, Apple "".
  [[nodiscard]] static std::string GetPathRateApp();
  // The developer's page for this app: _urlSite + "/googlePlay/", "/huawei/", "/amazon/" or ""
  // (Apple) + package.
  [[nodiscard]] static std::string GetUrlSite(std::string_view _urlSite);
  // The developer's page in the store: Google Play "market://search?q=pub:" + name, Huawei this
  // app's AppGallery page, Amazon "<Amazon>/s?i=mobile-apps&rh=p_4%3A" + name, Apple "". The
  // name is percent-encoded, so that a space or '&' in it cannot break the address.
  [[nodiscard]] static std::string GetUrlMoreGames(std::string_view _developerName);

  // RFC 3986: everything but letters, digits and "-._~" as %XX.
  [[nodiscard]] static std::string PercentEncode(std::string_view _text);
};

}  // namespace Vemu
