/*
 * Keeps one random id per data directory: LoadOrCreate returns the stored line if IsWellFormed
 * accepts it, otherwise it generates an id and writes it through a temporary file. One
 * process-wide mutex covers the whole read, generate and write sequence, so a second caller finds
 * the first one's id.
 */
#include "plugin/client_identity.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>

#include "engine/core/log.h"

namespace plugin {
namespace {

// Two plug-in objects of one process asking at once must agree on the id.
std::mutex& FileMutex() {
  static std::mutex mutex;
  return mutex;
}

// The rename comes last, so the real path holds either its old content or the complete new text. A
// failure at any step removes the temporary file and returns false.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path tmp = path.string() + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // The call stands left of ok so that it runs even after a failed write; for close this also
  // keeps the descriptor from leaking.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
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
  {
    std::ifstream in(path);
    std::string stored;
    if (in && std::getline(in, stored) && IsWellFormed(stored)) return stored;
    // A missing or empty file has already put the stream in a failed state, so this warning
    // appears only when a line was read and rejected.
    if (in) engine::Log::Warning("plugin", "client id file is damaged: a new id replaces it");
  }
  std::string id = Generate();
  std::error_code ec;
  std::filesystem::create_directories(dataDirectory, ec);
  if (!WriteWhole(path, id + "\n")) {
    engine::Log::Error("plugin", "cannot store the client id in %s", path.c_str());
  }
  return id;
}

}  // namespace plugin
