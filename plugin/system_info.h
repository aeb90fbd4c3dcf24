#pragma once
// What the desktop reports as its system: the distribution's name (PRETTY_NAME of
// /etc/os-release) and the kernel (uname), e.g. "Debian GNU/Linux 13 (trixie); Linux 6.12.1".

#include <string>
#include <string_view>

namespace plugin {

class SystemInfo {
 public:
  // Reads the files and the kernel on every call (a few microseconds; call it off the main
  // thread anyway, like every plug-in query).
  [[nodiscard]] static std::string OsVersion();
  // The value of PRETTY_NAME in os-release text, unquoted; empty when absent.
  [[nodiscard]] static std::string PrettyName(std::string_view osRelease);
  // "<distribution>; <kernel name> <release>", leaving out what is unknown.
  [[nodiscard]] static std::string Compose(std::string_view prettyName, std::string_view kernel,
                                           std::string_view release);
};

}  // namespace plugin
