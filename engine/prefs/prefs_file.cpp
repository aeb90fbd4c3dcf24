#include "engine/prefs/prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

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

bool MakeDirectories(const Path& directory) {
  Path partial;
  for (const Path& part : directory) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
    Log::Error("prefs", "cannot create %s: %s", partial.c_str(), std::strerror(errno));
    return false;
  }
  struct stat st {};
  if (::stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    Log::Error("prefs", "%s is not a folder", directory.c_str());
    return false;
  }
  return true;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool SyncDirectory(const Path& directory) {
  Fd dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dir.Get() >= 0 && ::fsync(dir.Get()) == 0;
}

void KeepAside(const Path& directory, const char* why) {
  const Path file = directory / PrefsFile::kFileName;
  const Path aside = directory / PrefsFile::kCorruptName;
  if (std::rename(file.c_str(), aside.c_str()) == 0) {
    Log::Error("prefs", "%s %s; kept it as %s and started with no stored values", why, file.c_str(),
               aside.c_str());
  } else {
    Log::Error("prefs", "%s %s and cannot keep it aside (%s); the next save replaces it", why,
               file.c_str(), std::strerror(errno));
  }
}

// A JSON integer that fits an int; wider numbers and fractions are not values this file holds.
std::optional<int> AsInt(const nlohmann::json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(n);
  } else if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= kMin && n <= kMax) return static_cast<int>(n);
  }
  return std::nullopt;
}

// A name of its own for every write: two processes on one folder never write into each other's
// half-written file.
Path UniqueTempPath(const Path& directory) {
  static std::atomic<unsigned> counter{0};
  return directory / (std::string(PrefsFile::kTempName) + "." + std::to_string(::getpid()) + "." +
                      std::to_string(counter.fetch_add(1)));
}

}  // namespace

bool PrefsFile::MakeFolder(const Path& directory) {
  return MakeDirectories(directory);
}

std::string PrefsFile::Serialize(const PrefValues& values) {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      root[key] = *number;
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  // Keys and texts that are not valid UTF-8 are stored with U+FFFD in place of the bad bytes.
  return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<PrefValues> PrefsFile::Parse(std::string_view text) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return std::nullopt;
  PrefValues values;
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (const auto number = AsInt(value)) {
      values.emplace(key, *number);
    } else {
      Log::Warning("prefs", "skipped stored value '%s' of kind %s", key.c_str(), value.type_name());
    }
  }
  return values;
}

PrefValues PrefsFile::Read(const Path& directory) {
  const Path file = directory / kFileName;
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    const std::string why = std::string("cannot open (") + std::strerror(errno) + ")";
    KeepAside(directory, why.c_str());
    return {};
  }
  std::string text;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string why = std::string("cannot read (") + std::strerror(errno) + ")";
      KeepAside(directory, why.c_str());
      return {};
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  auto values = Parse(text);
  if (!values) {
    KeepAside(directory, "unreadable contents in");
    return {};
  }
  return std::move(*values);
}

bool PrefsFile::Write(const Path& directory, const PrefValues& values) {
  if (directory.empty()) {
    Log::Error("prefs", "no data folder to save the preferences in");
    return false;
  }
  if (!MakeDirectories(directory)) return false;
  const std::string text = Serialize(values);
  const Path temp = UniqueTempPath(directory);
  const Path file = directory / kFileName;
  // O_EXCL with O_NOFOLLOW: a file or symbolic link planted under the name is refused, never
  // followed or truncated.
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.Get() < 0) {
    Log::Error("prefs", "cannot create %s: %s", temp.c_str(), std::strerror(errno));
    return false;
  }
  // The rename must not make a file visible whose data is still only in the page cache.
  if (!WriteAll(fd.Get(), text) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
    Log::Error("prefs", "cannot write %s: %s", temp.c_str(), std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), file.c_str()) != 0) {
    Log::Error("prefs", "cannot replace %s: %s", file.c_str(), std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  // Makes the rename itself durable; the new contents are in place either way.
  if (!SyncDirectory(directory)) {
    Log::Warning("prefs", "cannot flush the folder %s: %s", directory.c_str(),
                 std::strerror(errno));
  }
  return true;
}

}  // namespace engine
