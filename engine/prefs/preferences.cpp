#include "engine/prefs/preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs_file.h"
#include "engine/prefs/prefs_writer.h"

namespace engine {
namespace {

// The player's folder under its own name: "kindergarten" is the game's installed data folder, and
// an install into ~/.local puts that in the same $XDG_DATA_HOME (PlayerFolderMove).
constexpr const char* kAppFolder = "com.rodozor.kindergarten";

// An absolute HOME wins; otherwise the password database is asked, and an empty path means neither
// gave an absolute folder.
std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  std::vector<char> buffer(16 * 1024);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when the user has no entry, which only the null result shows. pw_dir
  // points into buffer, so it is turned into a path before buffer goes.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

std::filesystem::path DefaultDataDirectory() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules ask.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / kAppFolder;
  }
  const std::filesystem::path home = HomeDirectory();
  // Passed on as empty, since joining would give the relative path .local/share/kindergarten.
  if (home.empty()) return {};
  return home / ".local" / "share" / kAppFolder;
}

// The values of the process. Reads and writes are cheap map operations under one lock; the
// first access loads the file.
struct Store {
  std::mutex mutex;
  std::optional<std::filesystem::path> overrideDirectory;
  bool loaded = false;
  PrefValues values;
  int lockFd = -1;
  bool readOnly = false;
  std::function<void(const PrefValues&)> saveObserver;
  // Declared last: destroyed first, writing what waits while the rest is still alive.
  PrefsWriter writer;

  [[nodiscard]] std::filesystem::path Directory() const {
    return overrideDirectory ? *overrideDirectory : DefaultDataDirectory();
  }

  PrefValues& Values() {
    if (!loaded) {
      loaded = true;
      const std::filesystem::path directory = Directory();
      if (directory.empty()) {
        Log::Error("prefs", "no home folder; preferences are kept for this run only");
      } else {
        if (TakeLock(directory)) {
          bool denied = false;
          values = PrefsFile::Read(directory, &denied);
          if (denied && !readOnly) {
            readOnly = true;
            Log::Error("prefs",
                       "%s/%s may not be opened: this run keeps the player's settings as they are, "
                       "saving none",
                       directory.c_str(), PrefsFile::kFileName.data());
          }
        }
      }
    }
    return values;
  }

  // The first process on a folder writes it; a second one (another window of the game) reads
  // the values as they were and saves nothing, so neither loses the other's file. False when the
  // folder belongs to another user: nothing is read or saved there.
  bool TakeLock(const std::filesystem::path& directory) {
    switch (PrefsFile::MakeFolder(directory)) {
      case SafeFile::Folder::Ready:
        break;
      case SafeFile::Folder::Foreign:
        readOnly = true;
        return false;
      case SafeFile::Folder::Failed:
        return true;  // saves fail and say so
    }
    const std::filesystem::path file = directory / PrefsFile::kLockName;
    lockFd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd < 0) {
      Log::Warning("prefs", "cannot open %s; saving without a lock", file.c_str());
      return true;
    }
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
      readOnly = true;
      Log::Warning("prefs",
                   "another instance uses %s: this one reads the stored values and saves none",
                   directory.c_str());
    }
    return true;
  }

  void ReleaseLock() {
    if (lockFd >= 0) ::close(lockFd);  // closing drops the lock
    lockFd = -1;
    readOnly = false;
  }

  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() { ReleaseLock(); }
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace

void Preferences::SetDataDirectory(const std::filesystem::path& directory) {
  Store& store = TheStore();
  // Saves queued for the old folder land there before the values are replaced.
  (void)store.writer.Flush();
  const std::lock_guard lock(store.mutex);
  if (directory.empty()) {
    store.overrideDirectory.reset();
  } else {
    store.overrideDirectory = directory;
  }
  // Changes that were set but not saved are dropped here. The old lock goes too, and the next
  // access tries the one in the new folder.
  store.loaded = false;
  store.values.clear();
  store.ReleaseLock();
}

std::filesystem::path Preferences::DataDirectory() {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  return store.Directory();
}

bool Preferences::HasKey(std::string_view key) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  return store.Values().contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  const auto& values = store.Values();
  const auto it = values.find(key);
  if (it == values.end()) return fallback;
  // A string under this key counts as absent here and gives the fallback; no conversion is tried.
  const int* number = std::get_if<int>(&it->second);
  return number != nullptr ? *number : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  const auto& values = store.Values();
  const auto it = values.find(key);
  if (it == values.end()) return std::string(fallback);
  const std::string* text = std::get_if<std::string>(&it->second);
  return text != nullptr ? *text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  store.Values().insert_or_assign(std::string(key), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  store.Values().insert_or_assign(std::string(key), std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  auto& values = store.Values();
  if (const auto it = values.find(key); it != values.end()) values.erase(it);
}

void Preferences::DeleteAll() {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  // Clearing through Values also marks the store loaded; otherwise the next access would read the
  // stored values back.
  store.Values().clear();
}

void Preferences::Save() {
  Store& store = TheStore();
  std::filesystem::path directory;
  PrefValues snapshot;
  std::function<void(const PrefValues&)> observer;
  {
    const std::lock_guard lock(store.mutex);
    // Must come before the readOnly test, because loading is what sets that flag.
    snapshot = store.Values();
    directory = store.Directory();
    if (store.readOnly) return;
    observer = store.saveObserver;
  }
  // Runs with the mutex released, so an observer may call Preferences without deadlocking.
  if (observer) observer(snapshot);
  store.writer.Submit(std::move(directory), std::move(snapshot));
}

bool Preferences::IsReadOnly() {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  (void)store.Values();
  return store.readOnly;
}

void Preferences::SetSaveObserver(std::function<void(const PrefValues&)> observer) {
  Store& store = TheStore();
  const std::lock_guard lock(store.mutex);
  store.saveObserver = std::move(observer);
}

// Takes no store mutex, so other threads can read and set values during the wait.
bool Preferences::Flush() {
  return TheStore().writer.Flush();
}

}  // namespace engine
