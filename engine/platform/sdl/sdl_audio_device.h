#pragma once
// The sound output on SDL_mixer. Open it once the platform is up and hand it to Audio::SetDevice;
// hand Audio a nullptr again before SDL shuts down.
//
// Short sounds (WAV, and Ogg Vorbis under kStreamSeconds) are decoded whole into mixer chunks and
// play on a fixed set of mixer channels. They are decoded when first played, on a thread of the
// device's own, so that loading a scene's sounds costs nothing but what their headers told
// (EncodedSound; the bytes are the caller's, not copied, and read again on that thread once let
// go) and nothing on the calling thread waits for a decoder or a file: a voice played before its
// sound is decoded takes its channel at once and starts sounding at the first Commit after the
// decoding, usually a frame or two late. The encoded bytes are let go once decoded. A decoded
// sound that no voice has played for `idleSeconds` is dropped, and decoded again when next
// played. An Ogg file whose Vorbis headers cannot be read is decoded at load instead, in the
// order loaded, from bytes held until then, and its first Play (or Unload) decodes it at once on
// the calling thread if still queued, or waits for it; a file that fails to decode is logged then
// and plays nothing.
//
// Long sounds (background loops, music) are streamed while they play (SdlStreamMixer): each
// playing reads the file if need be and decodes ahead on the same thread into a ring of half a
// second, so a long sound costs its encoded bytes plus that ring per voice while it plays, and
// nothing but its headers' facts while it does not. Their changes wait
// for Commit (once a frame), and streams started in one frame start together at the same sample
// as soon as all of them have their first samples decoded, a few milliseconds later; nothing on
// the calling thread waits for their decoding. A stream that fails to decode is logged then and
// plays nothing.

#include <chrono>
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
  // A decoded short sound no voice has played for this long is dropped.
  static constexpr double kIdleSeconds = 20.0;

  // The opened device, or nullptr (logged) when there is no sound output; callers then leave the
  // silent device in place.
  [[nodiscard]] static std::unique_ptr<SdlAudioDevice> Open(int voices = kDefaultVoices,
                                                            double idleSeconds = kIdleSeconds);
  ~SdlAudioDevice() override;

  [[nodiscard]] SoundId LoadSound(std::string_view name, std::string_view bytes) override;
  [[nodiscard]] SoundId LoadEncodedSound(const std::shared_ptr<const EncodedSound>& sound) override;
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
  // Whether a voice of a short sound is sounding on its channel (not waiting for its decoding,
  // nor paused, nor played out).
  [[nodiscard]] bool Sounding(VoiceId voice) const;
  // Whether a short sound's decoded samples are held, as of the last Play or Commit.
  [[nodiscard]] bool IsDecoded(SoundId sound) const;

 private:
  using Clock = std::chrono::steady_clock;

  struct Job {
    SoundId id = kNoSound;
    std::shared_ptr<const EncodedSound> sound;
    std::shared_ptr<const std::string> bytes;  // in hand, or null: read on the decoder thread
  };

  // A sound decoded whole.
  struct Short {
    std::shared_ptr<const EncodedSound> sound;  // to decode again once dropped
    std::shared_ptr<const std::string> bytes;   // held until vetted, to decode on the caller
    Mix_Chunk* chunk = nullptr;                 // decoded, or null
    bool queued = false;                        // a decoding is queued or under way
    bool vetted = false;  // known to be a file the mixer reads: decoded on demand, off the thread
    bool failed = false;  // failed to decode (logged): plays nothing
    Clock::time_point lastHeard{};  // a voice last played it (or it was decoded)
  };

  // A voice of a short sound that waits for its decoding, holding its channel.
  struct Waiting {
    VoiceId voice = kNoVoice;
    SoundId sound = kNoSound;
    int channel = -1;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
  };

  struct Streamed {
    std::shared_ptr<const EncodedSound> sound;
  };

  SdlAudioDevice(int voices, double idleSeconds, bool ownsSubsystem, const SdlOutputFormat& output);
  [[nodiscard]] SoundId Load(std::shared_ptr<const EncodedSound> sound);
  static void PostMix(void* device, std::uint8_t* stream, int bytes);
  [[nodiscard]] static bool IsStreamVoice(VoiceId voice);
  static Mix_Chunk* Decode(const Job& job);
  void RunDecoder();
  // Queues the decoding of a short sound; first in the queue when a voice waits for it.
  void Enqueue(SoundId sound, Short& entry, bool wanted);
  // The decoded chunk of a sound not yet vetted (decoding it now, or waiting for it), or null.
  Mix_Chunk* DecodeNow(SoundId sound);
  void TakeDecoded();  // holds m_mutex
  // Takes what the decoder finished, starts the waiting voices whose sounds are decoded and drops
  // the sounds left idle.
  void Update();
  void StartWaiting();
  void DropIdle();
  [[nodiscard]] int FreeChannel() const;
  [[nodiscard]] VoiceId Start(int channel, SoundId sound, Mix_Chunk* chunk, float volume,
                              bool loop);
  [[nodiscard]] Waiting* FindWaiting(VoiceId voice);

  std::map<SoundId, Short> m_short;        // the calling thread's only, but for m_decoded
  std::vector<Waiting> m_waiting;          // the calling thread's only
  std::map<SoundId, Streamed> m_streamed;  // the calling thread's only
  std::unique_ptr<SdlStreamMixer> m_streams;
  Clock::duration m_idle;
  Clock::time_point m_nextIdleCheck{};
  std::mutex m_mutex;                  // guards what follows up to m_stop
  std::condition_variable m_wake;      // a job was queued, or the decoder stops
  std::condition_variable m_finished;  // a job was decoded
  std::deque<Job> m_queue;
  std::set<SoundId> m_decoding;
  std::map<SoundId, Mix_Chunk*> m_decoded;  // null: failed (logged)
  bool m_stop = false;
  bool m_fill = false;  // streams were started: fill them now rather than at the next round
  bool m_trim = false;  // sounds were dropped: hand the freed memory back to the system
  std::thread m_decoder;
  // The voice last started on each channel and its sound; a voice id carries its channel in the
  // low bits, so a stale id (its channel since reused) is told apart from the current one.
  std::vector<VoiceId> m_channelVoice;
  std::vector<SoundId> m_channelSound;
  SoundId m_nextSound = 1;
  VoiceId m_nextSerial = 1;
  bool m_ownsSubsystem;
  // Voices mixed at half their volume leave room for several at once; the limiter doubles the
  // mix back, rounding off the moments that would clip.
  static constexpr float kLimiterGain = 2.0f;
  const SoftLimiter m_limiter{kLimiterGain};
};

}  // namespace engine::sdl
