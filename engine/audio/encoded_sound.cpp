#include "engine/audio/encoded_sound.h"

#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

EncodedSound::Kind KindOf(std::string_view bytes) {
  if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return EncodedSound::Kind::Ogg;
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") {
    return EncodedSound::Kind::Wav;
  }
  return EncodedSound::Kind::Other;
}

}  // namespace

EncodedSound::EncodedSound(std::string name, std::shared_ptr<const std::string> bytes,
                           Reader reread)
    : m_name(std::move(name)),
      m_kind(KindOf(*bytes)),
      m_vorbis(m_kind == Kind::Ogg ? OggVorbisHeader::Peek(*bytes) : std::nullopt),
      m_size(bytes->size()),
      m_reread(std::move(reread)),
      m_held(bytes) {
  // Only what the headers fully describe may be read again later: the output decides at load,
  // from the format, whether to decode a file at once, and for that it needs the bytes then.
  const bool known = m_kind == Kind::Wav || m_vorbis.has_value();
  if (m_reread == nullptr || !known) m_kept = std::move(bytes);
}

std::shared_ptr<const std::string> EncodedSound::InMemory() const {
  if (m_kept != nullptr) return m_kept;
  const std::lock_guard lock(m_mutex);
  return m_held.lock();
}

std::shared_ptr<const std::string> EncodedSound::Bytes() const {
  if (m_kept != nullptr) return m_kept;
  // The lock is held through the read, so that two users at once read the file once.
  const std::lock_guard lock(m_mutex);
  if (auto held = m_held.lock()) return held;
  auto bytes = m_reread();
  if (!bytes) return nullptr;
  if (bytes->size() != m_size) {
    Log::Error("audio", "sound '%s' changed on disk (%zu bytes, was %zu): not played",
               m_name.c_str(), bytes->size(), m_size);
    return nullptr;
  }
  auto shared = std::make_shared<const std::string>(std::move(*bytes));
  m_held = shared;
  return shared;
}

}  // namespace engine
