#pragma once
// A sound file's encoded bytes, held in memory only while something uses them: a sound that is
// neither decoding nor streaming costs what its headers told (kind, format, size) and the means to
// read the file again. What the headers tell is taken once, from the bytes given at construction.
//
// The bytes are let go once the last holder of Bytes() lets go, and read again by the next
// Bytes(), which waits for the file: call it on a worker (the sound output's decoder), never on
// the main thread. InMemory() never reads. Files whose format is known only by decoding them (Ogg
// that is not Vorbis, or damaged headers) and sounds made in memory (no reader) keep their bytes
// for good. A file read again must be the one first read (same size), else it is refused (logged)
// and that use plays nothing. Safe from any thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/audio/ogg_vorbis_header.h"

namespace engine {

class EncodedSound {
 public:
  enum class Kind { Other, Ogg, Wav };
  // Reads the file again; empty when it cannot (the reader logs why).
  using Reader = std::function<std::optional<std::string>()>;

  // `bytes` must not be null. An empty `reread` keeps the bytes for good.
  EncodedSound(std::string name, std::shared_ptr<const std::string> bytes, Reader reread = {});
  EncodedSound(const EncodedSound&) = delete;
  EncodedSound& operator=(const EncodedSound&) = delete;

  [[nodiscard]] const std::string& Name() const { return m_name; }
  // From the first bytes: an Ogg stream, a RIFF WAVE file, or anything else.
  [[nodiscard]] Kind FileKind() const { return m_kind; }
  // The Ogg Vorbis headers' format, when they could be read.
  [[nodiscard]] const std::optional<OggVorbisFormat>& Vorbis() const { return m_vorbis; }
  [[nodiscard]] std::size_t Size() const { return m_size; }
  // Whether the bytes go once no one holds them (a reader, and a format known without decoding).
  [[nodiscard]] bool IsDroppable() const { return m_reread != nullptr && m_kept == nullptr; }

  // The bytes if some holder keeps them in memory now, else null. Never reads.
  [[nodiscard]] std::shared_ptr<const std::string> InMemory() const;
  // The bytes, read again if they were let go; null (logged) when the file cannot be read or is
  // no longer the same. Waits for the file: not for the main thread.
  [[nodiscard]] std::shared_ptr<const std::string> Bytes() const;

 private:
  const std::string m_name;
  Kind m_kind = Kind::Other;
  std::optional<OggVorbisFormat> m_vorbis;
  std::size_t m_size = 0;
  Reader m_reread;
  std::shared_ptr<const std::string> m_kept;  // held for good, when not droppable
  mutable std::mutex m_mutex;                 // guards m_held; held while reading again
  mutable std::weak_ptr<const std::string> m_held;
};

}  // namespace engine
