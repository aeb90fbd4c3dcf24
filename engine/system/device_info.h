#pragma once
// What the service layer reports about the machine: its name (the host name), its model (from the
// firmware tables, "Linux PC" when they say nothing useful) and the system's version (kernel and
// distribution). Each call reads the system afresh; the parsing is separate so it can be tested.

#include <string>
#include <string_view>

namespace engine {

class DeviceInfo {
 public:
  [[nodiscard]] static std::string Name();
  [[nodiscard]] static std::string Model();
  [[nodiscard]] static std::string OsVersion();

  // "Vendor Product" from the DMI fields (or a device-tree model), trimmed; a product that
  // already names its vendor keeps one copy; firmware placeholders count as empty.
  [[nodiscard]] static std::string ModelFrom(std::string_view vendor, std::string_view product);
  // "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))"; without an os-release PRETTY_NAME
  // only the kernel part.
  [[nodiscard]] static std::string OsVersionFrom(std::string_view kernelName,
                                                 std::string_view kernelRelease,
                                                 std::string_view osRelease);
};

}  // namespace engine
