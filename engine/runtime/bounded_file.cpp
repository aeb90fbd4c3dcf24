/*
 * Opens the file first and then checks the open descriptor, so the type and size tested belong to
 * the very file that is read. The bytes are gathered in blocks of up to 64 KiB, with the cap
 * tested again before each append. Once the file is open, success and failure alike run down to
 * the single close.
 */
#include "engine/runtime/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<std::string> BoundedFile::Read(const std::filesystem::path& file, std::string& error,
                                             std::size_t maxBytes) {
  const std::string name = file.string();
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read " + name + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::string> text;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = "cannot read " + name + ": " + std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = name + " is not a regular file";
  } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    // The cap is shown in whole KiB: the default of 4194304 bytes prints as 4096.
    error = name + " is larger than " + std::to_string(maxBytes / 1024) + " KiB";
  } else {
    text.emplace();
    char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // A signal interrupted the read before any data arrived; try again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "cannot read " + name + ": " + std::strerror(errno);
        // Drops what was read so far, so a caller never gets part of a file.
        text.reset();
        break;
      }
      if (n == 0) break;
      // The file may grow while it is read.
      if (text->size() + static_cast<std::size_t>(n) > maxBytes) {
        error = name + " is larger than " + std::to_string(maxBytes / 1024) + " KiB";
        text.reset();
        break;
      }
      text->append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return text;
}

}  // namespace engine
