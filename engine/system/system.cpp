/*
 * Forwards each request unchanged to the class that does the work, keeping no state, so callers
 * need only this one class for system services.
 */
#include "engine/system/system.h"

#include "engine/system/device_info.h"
#include "engine/system/url_opener.h"

namespace engine {

bool System::OpenUrl(std::string_view url) {
  return UrlOpener::Open(url);
}
SystemLanguage System::Language() {
  return SystemLocale::Language();
}
std::string System::DeviceMaker() {
  return DeviceInfo::Maker();
}
std::string System::DeviceModel() {
  return DeviceInfo::Model();
}
std::string System::OsVersion() {
  return DeviceInfo::OsVersion();
}

}  // namespace engine
