#include "engine/prefs/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "engine/core/log.h"

namespace engine {
namespace {

using Path = std::filesystem::path;

// Closes a descriptor on every path out of a function.
class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  [[nodiscard]] int Get() const { return m_fd; }
  // Closes now, reporting the error that a deferred write may only show here.
  [[nodiscard]] bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

std::string Sub(std::string_view subsystem) {
  return std::string(subsystem.empty() ? "files" : subsystem);
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void SyncDirectory(const Path& directory, const std::string& subsystem) {
  Fd dir(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) {
    Log::Warning(subsystem.c_str(), "cannot flush the folder %s: %s", directory.c_str(),
                 std::strerror(errno));
  }
}

// A name of its own for every write: two processes on one folder never write into each other's
// half-written file. Its random part keeps a neighbour from planting the name in advance (which
// O_EXCL would refuse, but that would stop the save).
Path UniqueTempPath(const Path& file) {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}()};
  char tag[17];
  std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(random()));
  return file.string() + ".tmp." + std::to_string(::getpid()) + "." +
         std::to_string(counter.fetch_add(1)) + "." + tag;
}

// The temporary holding `bytes`, flushed and closed; empty (logged, removed) on failure.
std::optional<Path> WriteTemp(const Path& file, std::string_view bytes,
                              const std::string& subsystem) {
  Path temp;
  int opened = -1;
  for (int attempt = 0; attempt < 8 && opened < 0; ++attempt) {
    temp = UniqueTempPath(file);
    opened = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (opened < 0 && errno != EEXIST) break;
  }
  Fd fd(opened);
  if (fd.Get() < 0) {
    Log::Error(subsystem.c_str(), "cannot create %s: %s", temp.c_str(), std::strerror(errno));
    return std::nullopt;
  }
  // The rename must not make a file visible whose data is still only in the page cache.
  if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
    Log::Error(subsystem.c_str(), "cannot write %s: %s", temp.c_str(), std::strerror(errno));
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

}  // namespace

bool SafeFile::Write(const Path& file, std::string_view bytes, std::string_view subsystem) {
  const std::string sub = Sub(subsystem);
  const std::optional<Path> temp = WriteTemp(file, bytes, sub);
  if (!temp) return false;
  if (std::rename(temp->c_str(), file.c_str()) != 0) {
    Log::Error(sub.c_str(), "cannot replace %s: %s", file.c_str(), std::strerror(errno));
    ::unlink(temp->c_str());
    return false;
  }
  // Makes the rename itself durable; the new contents are in place either way.
  SyncDirectory(file.parent_path(), sub);
  return true;
}

SafeFile::Created SafeFile::Create(const Path& file, std::string_view bytes,
                                   std::string_view subsystem) {
  const std::string sub = Sub(subsystem);
  const std::optional<Path> temp = WriteTemp(file, bytes, sub);
  if (!temp) return Created::Failed;
  // A hard link fails when the name exists, whatever it is: one creator wins, atomically.
  const int linked = ::link(temp->c_str(), file.c_str());
  const int error = errno;
  ::unlink(temp->c_str());
  if (linked == 0) {
    SyncDirectory(file.parent_path(), sub);
    return Created::Written;
  }
  if (error == EEXIST) return Created::Exists;
  Log::Error(sub.c_str(), "cannot create %s: %s", file.c_str(), std::strerror(error));
  return Created::Failed;
}

SafeFile::ReadResult SafeFile::Read(const Path& file, std::size_t maxBytes) {
  ReadResult result;
  const auto fail = [&result, &file](ReadError error, const std::string& why) {
    result.error = error;
    result.why = file.string() + ": " + why;
    return result;
  };
  // O_NONBLOCK: a FIFO planted under the name cannot hold the open.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return fail(ReadError::Missing, "missing");
    if (errno == EACCES || errno == EPERM) return fail(ReadError::Denied, std::strerror(errno));
    return fail(ReadError::Unreadable,
                errno == ELOOP ? "a symbolic link" : std::string(std::strerror(errno)));
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return fail(ReadError::Unreadable, "not a regular file");
  }
  const auto tooLarge = [&]() {
    return fail(ReadError::TooLarge,
                "larger than the " + std::to_string(maxBytes) + " bytes it may hold");
  };
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return tooLarge();
  std::string text;
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(ReadError::Unreadable, std::strerror(errno));
    if (n == 0) break;
    // The file may grow while it is read.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
    text.append(buffer, static_cast<std::size_t>(n));
  }
  result.bytes = std::move(text);
  return result;
}

SafeFile::Folder SafeFile::SecureFolder(const Path& directory, std::string_view subsystem,
                                        std::string* why) {
  const std::string sub = Sub(subsystem);
  const auto refuse = [&](Folder result, const std::string& line) {
    if (why != nullptr) {
      *why = line;
    } else {
      Log::Error(sub.c_str(), "%s", line.c_str());
    }
    return result;
  };
  Path partial;
  for (const Path& part : directory) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return refuse(Folder::Failed,
                  "cannot create " + partial.string() + ": " + std::strerror(errno));
  }
  struct stat st {};
  if (::stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return refuse(Folder::Failed, directory.string() + " is not a folder");
  }
  if (st.st_uid != ::geteuid()) {
    return refuse(
        Folder::Foreign,
        directory.string() + " belongs to another user: nothing is read or written there");
  }
  if ((st.st_mode & 077) != 0 && ::chmod(directory.c_str(), 0700) != 0) {
    return refuse(Folder::Failed,
                  "cannot make " + directory.string() + " private: " + std::strerror(errno));
  }
  return Folder::Ready;
}

}  // namespace engine
