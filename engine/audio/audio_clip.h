#pragma once
// A sound file by resource path, as sources play it. "Saund/UI/ButtonOn" names
// <resources>/Saund/UI/ButtonOn.ogg (or .wav); each path is read once and its clip kept for the
// process, so the pointers Load returns never dangle. A clip knows its length from the file
// itself, whatever output is installed, which is what keeps sources true to time without sound.
//
// The clip is handed to the output when it loads (if a device is installed) or on its first play,
// and again after the output changes; the output decides when to decode it (the SDL output on
// the sound's first play, and again after it has lain unplayed a while). A clip of a file keeps
// its length and format, not the file: the encoded bytes stay in memory while the output decodes
// or streams them and are read again, on the output's own thread, when next wanted
// (EncodedSound). Clips made from bytes keep them.
//
// The cache is safe from any thread; ReadAhead fills it off the main thread (a scene's read-ahead)
// without touching the output, and Load, on the main thread, finds the clip there. Sound() and
// everything that plays belong to the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/audio/encoded_sound.h"

namespace engine {

class AudioClip {
 public:
  // The cached clip of a resource path; nullptr and one log line when no readable OGG or WAV
  // file is there. A failed path is tried again on the next call.
  [[nodiscard]] static const AudioClip* Load(std::string_view path);
  // Reads the file of a resource path into the cache, so that a later Load finds it; does not
  // decode for the output. Safe from any thread; true when the clip is cached.
  static bool ReadAhead(std::string_view path);
  // A clip from an OGG or WAV file's bytes, not cached (generated sounds, tests). nullptr (logged)
  // when the bytes are not such a file or hold no samples. Outlive every source playing it.
  [[nodiscard]] static std::unique_ptr<AudioClip> FromBytes(std::string name, std::string bytes);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  [[nodiscard]] const std::string& Name() const { return m_name; }
  // Seconds; always more than 0.
  [[nodiscard]] float Length() const { return m_length; }
  [[nodiscard]] std::int64_t Frames() const { return m_frames; }
  [[nodiscard]] int SampleRate() const { return m_sampleRate; }
  [[nodiscard]] int Channels() const { return m_channels; }

  // The clip's sound on the installed output, decoded there on first use; kNoSound when the
  // output cannot decode it (logged once per output).
  [[nodiscard]] SoundId Sound() const;

 private:
  AudioClip(std::shared_ptr<const EncodedSound> encoded, std::int64_t frames, int sampleRate,
            int channels);
  // A clip of `bytes`, read again by `reread` once let go (empty: kept); nullptr (logged) as for
  // FromBytes.
  [[nodiscard]] static std::unique_ptr<AudioClip> Make(std::string name,
                                                       std::shared_ptr<const std::string> bytes,
                                                       EncodedSound::Reader reread);
  // The cached clip of `path`, reading it if need be; nullptr (logged) when it cannot be read.
  [[nodiscard]] static const AudioClip* Cached(std::string_view path);

  std::string m_name;
  // The encoded file, shared with the output that decodes or streams it.
  std::shared_ptr<const EncodedSound> m_encoded;
  std::int64_t m_frames;
  int m_sampleRate;
  int m_channels;
  float m_length;
  mutable SoundId m_sound = kNoSound;
  mutable std::uint64_t m_generation = 0;  // output generation m_sound belongs to; 0 none tried
};

}  // namespace engine
