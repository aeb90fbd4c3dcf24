/*
 * Builds a one-line description of the operating system from an os-release file and the kernel's
 * uname fields. OsVersion does the reading; PrettyName and Compose work on text alone, so when one
 * source is missing the other still shows.
 */
#include "plugin/system_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace plugin {

std::string SystemInfo::PrettyName(std::string_view osRelease) {
  constexpr std::string_view kKey = "PRETTY_NAME=";
  std::size_t start = 0;
  while (start < osRelease.size()) {
    std::size_t end = osRelease.find('\n', start);
    if (end == std::string_view::npos) end = osRelease.size();
    std::string_view line = osRelease.substr(start, end - start);
    // Moved on before the continue below; after the last line it is past the end and stops the
    // loop.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.substr(0, kKey.size()) != kKey) continue;
    std::string_view value = line.substr(kKey.size());
    // Quotes go only as a matching pair; the size check keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    // Shell escapes inside double quotes: \" \\ \$ \`.
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
      // The backslash is dropped and the next character kept as it is; a backslash at the very end
      // stays.
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      out += value[i];
    }
    return out;
  }
  return {};
}

std::string SystemInfo::Compose(std::string_view prettyName, std::string_view kernel,
                                std::string_view release) {
  std::string text(prettyName);
  std::string k(kernel);
  // Only the version number of the release: a self-built kernel's suffix may carry a name.
  const std::string_view number = release.substr(0, release.find_first_not_of("0123456789."));
  // "6.12.1-custom" leaves "6.12.1"; a release of digits and dots alone is kept whole, since npos
  // makes substr take everything.
  if (!number.empty()) k += k.empty() ? std::string(number) : " " + std::string(number);
  if (!text.empty() && !k.empty()) text += "; ";
  return text + k;
}

std::string SystemInfo::OsVersion() {
  std::string pretty;
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(path);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    pretty = PrettyName(text.str());
    // The first file that opens decides, even if it holds no PRETTY_NAME.
    break;
  }
  utsname u{};
  if (::uname(&u) != 0) return Compose(pretty, {}, {});
  return Compose(pretty, u.sysname, u.release);
}

}  // namespace plugin
