#pragma once
// Whole-file reads and writes in the player's data folder that a hostile neighbour cannot turn
// against the player. Every file the program keeps goes through here:
//   - a write goes to a temporary of its own (<name>.tmp.<process>.<n>), created exclusively and
//     never through a symbolic link, mode 0600, flushed to the disk, then renamed over the name
//     (which replaces a link planted there rather than following it) and the folder flushed; a
//     full disk or a kill at any moment leaves the old contents whole;
//   - Create publishes the temporary only when the name is still free, so of two processes
//     creating one file at once exactly one wins and the other reads the winner's;
//   - a read opens no link, no FIFO or device, and refuses a file larger than its bound;
//   - SecureFolder makes the data folder private (0700) and refuses one that belongs to another
//     user.
// Failures of writes log one line under the caller's subsystem and return an empty result.
// Everything here waits on the disk: never call it on the per-frame path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SafeFile {
 public:
  enum class Created { Written, Exists, Failed };
  enum class ReadError { Missing, Denied, TooLarge, Unreadable };

  // Replaces `file` with `bytes` atomically. False (logged) on failure; `file` is then untouched.
  [[nodiscard]] static bool Write(const std::filesystem::path& file, std::string_view bytes,
                                  std::string_view subsystem);
  // Writes `bytes` to `file` only if no file has that name yet. Exists when one was there first
  // (nothing written, nothing logged).
  [[nodiscard]] static Created Create(const std::filesystem::path& file, std::string_view bytes,
                                      std::string_view subsystem);

  struct ReadResult {
    std::optional<std::string> bytes;  // empty on failure
    ReadError error = ReadError::Missing;
    std::string why;  // on failure: the file and what is wrong, for the caller's log line
  };
  // The contents of a regular file of at most `maxBytes`. Logs nothing: what a failure means
  // (start anew, keep the file aside, run read-only) is the caller's to say.
  [[nodiscard]] static ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes);

  // Creates the folder and its missing parents (each 0700) and tightens an existing one of ours
  // to 0700. Foreign (one line) for a folder that belongs to another user, where nothing may be
  // read or written; Failed (one line) when it cannot be made or is no folder. With `why` the
  // line is not logged but handed back there (for a caller that reports it itself).
  enum class Folder { Ready, Foreign, Failed };
  [[nodiscard]] static Folder SecureFolder(const std::filesystem::path& directory,
                                           std::string_view subsystem, std::string* why = nullptr);
};

}  // namespace engine
