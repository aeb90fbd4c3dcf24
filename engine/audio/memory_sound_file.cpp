/*
 * Feeds libsndfile from a byte range through callbacks. The constructor hands over its own address
 * as the user pointer; Length, Seek, Read and Tell cast it back, and the last three share
 * m_position as the file offset. Decoding moves that offset, so one object serves one reader at a
 * time.
 */
#include "engine/audio/memory_sound_file.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

MemorySoundFile::MemorySoundFile(std::string_view name, std::string_view bytes) : m_bytes(bytes) {
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  // The library calls back during the open, so the bytes and the position must be set before this;
  // the member initialisers have already run.
  m_file = sf_open_virtual(&io, SFM_READ, &m_info, this);
  if (m_file == nullptr) {
    Log::Error("audio", "'%.*s' is not a readable OGG or WAV file: %s",
               static_cast<int>(name.size()), name.data(), sf_strerror(nullptr));
  }
}

MemorySoundFile::~MemorySoundFile() {
  if (m_file != nullptr) sf_close(m_file);
}

sf_count_t MemorySoundFile::ReadFrames(short* out, sf_count_t frames) {
  // Counts are in frames, so `out` needs room for frames times channels shorts.
  return m_file != nullptr ? sf_readf_short(m_file, out, frames) : 0;
}

sf_count_t MemorySoundFile::Length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemorySoundFile*>(user)->m_bytes.size());
}

sf_count_t MemorySoundFile::Seek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemorySoundFile*>(user);
  const auto size = static_cast<sf_count_t>(file->m_bytes.size());
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target += file->m_position;
  if (whence == SEEK_END) target += size;
  // At 90 of 100 bytes, SEEK_CUR with 20 gives 110, which is clamped to 100.
  file->m_position = std::clamp<sf_count_t>(target, 0, size);
  return file->m_position;
}

sf_count_t MemorySoundFile::Read(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemorySoundFile*>(user);
  const auto size = static_cast<sf_count_t>(file->m_bytes.size());
  // `count` must not be negative, as clamp needs ordered bounds. At 95 of 100 bytes a request for
  // 16 yields 5.
  const sf_count_t n = std::clamp<sf_count_t>(size - file->m_position, 0, count);
  std::memcpy(out, file->m_bytes.data() + file->m_position, static_cast<std::size_t>(n));
  file->m_position += n;
  return n;
}

sf_count_t MemorySoundFile::Write(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t MemorySoundFile::Tell(void* user) {
  return static_cast<MemorySoundFile*>(user)->m_position;
}

}  // namespace engine
