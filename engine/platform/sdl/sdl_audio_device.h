#pragma once
// The sound output on SDL_mixer. Open it once the platform is up and hand it to Audio::SetDevice;
// hand Audio a nullptr again before SDL shuts down.
//
// Short sounds (WAV, and Ogg Vorbis under kStreamSeconds) are decoded whole into mixer chunks and
// play on a fixed set of mixer channels. They are decoded on a thread of the device's own, in the
// order they were loaded, so that a scene that loads its sounds does not wait for them: LoadSound
// checks only that the bytes are an OGG or WAV file. The first Play (or Unload) of a sound still
// queued decodes it at once on the calling thread, of one being decoded waits for it; a file that
// fails to decode is logged then and plays nothing.
//
// Long sounds (background loops, music) are kept encoded and streamed while they play
// (SdlStreamMixer): each playing decodes ahead on the same thread into a ring of half a second,
// so a long sound costs its encoded bytes plus that ring per voice playing it. Their changes wait
// for Commit (once a frame), and streams started in one frame start together at the same sample
// as soon as all of them have their first samples decoded, a few milliseconds later; nothing on
// the calling thread waits for their decoding. A stream that fails to decode is logged then and
// plays nothing.

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/soft_limiter.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlStreamMixer;
struct SdlOutputFormat;

class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kDefaultVoices = 64;
  // Ogg Vorbis sounds at least this long are streamed.
  static constexpr double kStreamSeconds = 5.0;

  // The opened device, or nullptr (logged) when there is no sound output; callers then leave the
  // silent device in place.
  [[nodiscard]] static std::unique_ptr<SdlAudioDevice> Open(int voices = kDefaultVoices);
  ~SdlAudioDevice() override;

  [[nodiscard]] SoundId LoadSound(std::string_view name, std::string_view bytes) override;
  [[nodiscard]] SoundId LoadSharedSound(std::string_view name,
                                        const std::shared_ptr<const std::string>& bytes) override;
  void UnloadSound(SoundId sound) override;
  [[nodiscard]] VoiceId Play(SoundId sound, float volume, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetMasterVolume(float volume) override;
  void Commit() override;

  // The mixer channel a voice plays on while it is still that channel's latest voice, else -1
  // (streamed voices play on none).
  [[nodiscard]] int ChannelOf(VoiceId voice) const;
  // Streamed voices started and not yet stopped or played out, as of the last Commit.
  [[nodiscard]] std::size_t StreamsPlaying() const;

 private:
  struct Job {
    SoundId id = kNoSound;
    std::string name;
    std::string bytes;
  };

  struct Streamed {
    std::string name;
    std::shared_ptr<const std::string> bytes;
  };

  SdlAudioDevice(int voices, bool ownsSubsystem, const SdlOutputFormat& output);
  // `shared` holds `bytes` when the caller shares them, else null.
  [[nodiscard]] SoundId Load(std::string_view name, std::string_view bytes,
                             const std::shared_ptr<const std::string>* shared);
  static void PostMix(void* device, std::uint8_t* stream, int bytes);
  [[nodiscard]] static bool IsStreamVoice(VoiceId voice);
  static Mix_Chunk* Decode(const Job& job);
  void RunDecoder();
  // The decoded chunk of a sound (waiting for or doing its decoding), or null.
  Mix_Chunk* Chunk(SoundId sound);
  void TakeDecoded();  // holds m_mutex

  std::map<SoundId, Mix_Chunk*> m_chunks;  // decoded; the calling thread's only
  std::map<SoundId, Streamed> m_streamed;  // the calling thread's only
  std::unique_ptr<SdlStreamMixer> m_streams;
  std::mutex m_mutex;                  // guards what follows up to m_stop
  std::condition_variable m_wake;      // a job was queued, or the decoder stops
  std::condition_variable m_finished;  // a job was decoded
  std::deque<Job> m_queue;
  std::set<SoundId> m_decoding;
  std::map<SoundId, Mix_Chunk*> m_decoded;  // null: failed (logged)
  bool m_stop = false;
  bool m_fill = false;  // streams were started: fill them now rather than at the next round
  std::thread m_decoder;
  // The voice last started on each channel; a voice id carries its channel in the low bits, so
  // a stale id (its channel since reused) is told apart from the current one.
  std::vector<VoiceId> m_channelVoice;
  SoundId m_nextSound = 1;
  VoiceId m_nextSerial = 1;
  bool m_ownsSubsystem;
  // Voices mixed at half their volume leave room for several at once; the limiter doubles the
  // mix back, rounding off the moments that would clip.
  static constexpr float kLimiterGain = 2.0f;
  const SoftLimiter m_limiter{kLimiterGain};
};

}  // namespace engine::sdl
