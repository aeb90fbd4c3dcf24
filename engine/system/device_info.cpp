/*
 * Turns small text files under /sys and /etc, plus the result of uname, into short descriptions of
 * the machine. Maker, Model and OsVersion fetch the raw text and hand it to the matching From
 * function, which does the trimming, filtering and joining without any input of its own. A file
 * that cannot be opened arrives there as empty text, so failure and a blank field take the same
 * path.
 */
#include "engine/system/device_info.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr const char* kFallbackModel = "Linux PC";

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// What board makers leave in the fields they did not fill in.
bool IsPlaceholder(std::string_view text) {
  constexpr std::array kPlaceholders = {"to be filled by o.e.m.",
                                        "system product name",
                                        "system manufacturer",
                                        "default string",
                                        "not specified",
                                        "none",
                                        "o.e.m.",
                                        "oem",
                                        "unknown"};
  // The whole text must match, so callers trim first and new entries in the table must be lower
  // case.
  const std::string lowered = Lower(text);
  return std::find(kPlaceholders.begin(), kPlaceholders.end(), lowered) != kPlaceholders.end();
}

std::string ReadSmallFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text(4096, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cuts the buffer to what was read; anything past 4096 bytes is dropped.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// An os-release value: optionally quoted, with backslash escapes inside quotes.
std::string Unquote(std::string_view value) {
  value = Trim(value);
  if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') ||
      value.back() != value.front()) {
    return std::string(value);
  }
  std::string out;
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    // Only double quotes honour escapes, and the bound keeps a backslash just before the closing
    // quote as a plain character.
    if (value[i] == '\\' && value.front() == '"' && i + 2 < value.size()) ++i;
    out.push_back(value[i]);
  }
  return out;
}

}  // namespace

std::string DeviceInfo::KernelNumber(std::string_view release) {
  release = Trim(release);
  const std::size_t end = release.find_first_not_of("0123456789.");
  // With no other character, end is npos and the whole text is kept; "6.1.-rc" gives "6.1." and
  // then loses its dot.
  std::string number(release.substr(0, end));
  while (!number.empty() && number.back() == '.') number.pop_back();
  return number;
}

std::string DeviceInfo::MakerFrom(std::string_view vendor) {
  vendor = Trim(vendor);
  return IsPlaceholder(vendor) ? std::string() : std::string(vendor);
}

std::string DeviceInfo::Maker() {
  return MakerFrom(ReadSmallFile("/sys/class/dmi/id/sys_vendor"));
}

std::string DeviceInfo::ModelFrom(std::string_view vendor, std::string_view product) {
  vendor = Trim(vendor);
  product = Trim(product);
  if (IsPlaceholder(vendor)) vendor = {};
  if (IsPlaceholder(product)) product = {};
  // A vendor alone is not reported as a model.
  if (product.empty()) return kFallbackModel;
  // Ignoring case, "ACME" with "Acme Book" gives "Acme Book", while "Acme" with "Book" gives "Acme
  // Book" by joining.
  if (vendor.empty() || Lower(product).starts_with(Lower(vendor))) return std::string(product);
  return std::string(vendor) + " " + std::string(product);
}

std::string DeviceInfo::Model() {
  const std::string product = ReadSmallFile("/sys/class/dmi/id/product_name");
  if (!Trim(product).empty()) {
    return ModelFrom(ReadSmallFile("/sys/class/dmi/id/sys_vendor"), product);
  }
  // Boards without DMI (ARM single-board computers) name themselves in the device tree.
  return ModelFrom({}, ReadSmallFile("/sys/firmware/devicetree/base/model"));
}

std::string DeviceInfo::OsVersionFrom(std::string_view kernelName, std::string_view kernelRelease,
                                      std::string_view osRelease) {
  std::string version = std::string(Trim(kernelName));
  const std::string number = KernelNumber(kernelRelease);
  if (!number.empty()) version += " " + number;
  std::istringstream lines{std::string(osRelease)};
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("PRETTY_NAME=")) continue;
    // 12 is the length of "PRETTY_NAME="; only the first such line counts, even if its value is
    // empty.
    const std::string pretty = Unquote(std::string_view(line).substr(12));
    if (!pretty.empty()) version += " (" + pretty + ")";
    break;
  }
  return version;
}

std::string DeviceInfo::OsVersion() {
  utsname names{};
  if (::uname(&names) != 0) return "Linux";
  std::string osRelease = ReadSmallFile("/etc/os-release");
  // Also tried when the first file exists but is empty.
  if (osRelease.empty()) osRelease = ReadSmallFile("/usr/lib/os-release");
  return OsVersionFrom(names.sysname, names.release, osRelease);
}

}  // namespace engine
