#pragma once
// Reads a whole file named on the command line (--config, --input) with the checks that make a
// wrong name fail at once with one line: only a regular file is read (a folder, a FIFO that would
// block for ever, a device such as /dev/zero are refused before any read), and only up to a size
// cap, so a huge file cannot end the program on an allocation failure.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class BoundedFile {
 public:
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{4} * 1024 * 1024;

  // The contents, or empty with `error` set to one line naming the file and the reason.
  [[nodiscard]] static std::optional<std::string> Read(const std::filesystem::path& file,
                                                       std::string& error,
                                                       std::size_t maxBytes = kDefaultMaxBytes);
};

}  // namespace engine
