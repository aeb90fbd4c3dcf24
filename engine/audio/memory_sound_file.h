#pragma once
// A sound file held in memory, opened for reading with libsndfile: the clips' length of a file
// that is not plain Ogg Vorbis, and the streamed sounds' decoding in chunks. The bytes must
// outlive the object; nothing is copied. Failing to open is logged once with the sound's name.

#include <sndfile.h>

#include <string_view>

namespace engine {

class MemorySoundFile {
 public:
  MemorySoundFile(std::string_view name, std::string_view bytes);
  MemorySoundFile(const MemorySoundFile&) = delete;
  MemorySoundFile& operator=(const MemorySoundFile&) = delete;
  ~MemorySoundFile();

  [[nodiscard]] bool IsOpen() const { return m_file != nullptr; }
  [[nodiscard]] const SF_INFO& Info() const { return m_info; }
  // Up to `frames` interleaved 16-bit frames; fewer (0 at the end, or when not open) past the end.
  [[nodiscard]] sf_count_t ReadFrames(short* out, sf_count_t frames);

 private:
  std::string_view m_bytes;
  sf_count_t m_position = 0;
  SF_INFO m_info{};
  SNDFILE* m_file = nullptr;

  static sf_count_t Length(void* user);
  static sf_count_t Seek(sf_count_t offset, int whence, void* user);
  static sf_count_t Read(void* out, sf_count_t count, void* user);
  static sf_count_t Write(const void* in, sf_count_t count, void* user);
  static sf_count_t Tell(void* user);
};

}  // namespace engine
