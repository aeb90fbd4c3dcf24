#pragma once
// What the service layer reports about the machine: its maker and model (from the firmware tables;
// the maker empty and the model "Linux PC" when they say nothing useful) and the system's version
// (kernel number and distribution). Nothing here names the machine or its owner: the host name and
// the kernel's local suffix are never read into these. Each call reads the system afresh; the
// parsing is separate so it can be tested.

#include <string>
#include <string_view>

namespace engine {

class DeviceInfo {
 public:
  [[nodiscard]] static std::string Maker();
  [[nodiscard]] static std::string Model();
  [[nodiscard]] static std::string OsVersion();

  // "6.1.0" of "6.1.0-18-amd64" or "6.8.0-johns-box".
  [[nodiscard]] static std::string KernelNumber(std::string_view release);
  // The DMI vendor, trimmed; empty for a firmware placeholder.
  [[nodiscard]] static std::string MakerFrom(std::string_view vendor);
  // "Vendor Product" from the DMI fields (or a device-tree model), trimmed; a product that
  // already names its vendor keeps one copy; firmware placeholders count as empty.
  [[nodiscard]] static std::string ModelFrom(std::string_view vendor, std::string_view product);
  // "Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))": the kernel release up to its version number
  // (a self-built kernel's suffix may carry a name); without an os-release PRETTY_NAME only the
  // kernel part.
  [[nodiscard]] static std::string OsVersionFrom(std::string_view kernelName,
                                                 std::string_view kernelRelease,
                                                 std::string_view osRelease);
};

}  // namespace engine
