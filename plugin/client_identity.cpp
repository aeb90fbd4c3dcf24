#include "plugin/client_identity.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <optional>
#include <random>

#include "engine/core/log.h"
#include "engine/prefs/safe_file.h"

namespace plugin {
namespace {

// Two plug-in objects of one process asking at once must agree on the id.
std::mutex& FileMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

std::string ClientIdentity::Generate() {
  std::random_device device;
  std::array<unsigned char, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    // Each random word supplies four bytes, lowest first, so four draws fill all 16.
    const unsigned int word = device();
    for (std::size_t k = 0; k < 4; ++k) {
      bytes[i + k] = static_cast<unsigned char>((word >> (8 * k)) & 0xFFu);
    }
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0Fu) | 0x40u);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3Fu) | 0x80u);  // RFC 4122 variant
  std::string id;
  char hex[3];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, the ones
    // IsWellFormed checks.
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    id += hex;
  }
  return id;
}

// Checks length, dashes and lower-case hex digits only; the version and variant digits are not
// examined.
bool ClientIdentity::IsWellFormed(std::string_view id) {
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const char c = id[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

std::string ClientIdentity::LoadOrCreate(const std::filesystem::path& dataDirectory) {
  const std::lock_guard lock(FileMutex());
  const std::filesystem::path path = dataDirectory / kFileName;
  // The file is one line; anything much larger is not ours.
  constexpr std::size_t kMaxBytes = 4096;
  const auto stored = [&path]() -> std::optional<std::string> {
    const engine::SafeFile::ReadResult read = engine::SafeFile::Read(path, kMaxBytes);
    if (!read.bytes) {
      if (read.error != engine::SafeFile::ReadError::Missing) {
        engine::Log::Warning("plugin", "client id file: %s", read.why.c_str());
      }
      return std::nullopt;
    }
    const std::string line = read.bytes->substr(0, read.bytes->find('\n'));
    if (IsWellFormed(line)) return line;
    engine::Log::Warning("plugin", "client id file is damaged: a new id replaces it");
    return std::nullopt;
  };
  if (auto id = stored()) return *id;
  std::string id = Generate();
  if (engine::SafeFile::SecureFolder(dataDirectory, "plugin") != engine::SafeFile::Folder::Ready) {
    return id;
  }
  // The first creation is exclusive: of two fresh instances one writes the id and the other
  // takes it from the file, so both (and every later start) agree.
  switch (engine::SafeFile::Create(path, id + "\n", "plugin")) {
    case engine::SafeFile::Created::Written:
      return id;
    case engine::SafeFile::Created::Exists:
      if (auto winner = stored()) return *winner;
      // Damaged: replace it, then take whatever is there now (another instance may have too).
      if (engine::SafeFile::Write(path, id + "\n", "plugin")) {
        if (auto now = stored()) return *now;
      }
      break;
    case engine::SafeFile::Created::Failed:
      break;
  }
  engine::Log::Error("plugin", "cannot store the client id in %s", path.c_str());
  return id;
}

}  // namespace plugin
