#pragma once
// The operating-system services the game and its service layer ask for, in one place: opening an
// address, the user's language, and what the machine is called. Each forwards to the class that
// does the work (UrlOpener, SystemLocale, DeviceInfo), where the details are documented.

#include <string>
#include <string_view>

#include "engine/system/system_language.h"

namespace engine {

class System {
 public:
  // Opens the address in the browser or store app; false (logged) when refused or not started.
  static bool OpenUrl(std::string_view url);
  [[nodiscard]] static SystemLanguage Language();
  // The machine's maker from the firmware, "" when unknown; never its name.
  [[nodiscard]] static std::string DeviceMaker();
  [[nodiscard]] static std::string DeviceModel();
  [[nodiscard]] static std::string OsVersion();
};

}  // namespace engine
