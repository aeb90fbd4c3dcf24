#pragma once
// The streamed voices of the SDL output: long sounds played from SdlSoundStreams, mixed into what
// SDL_mixer's channels produced (Mix, from the mixer's post-mix hook on the audio thread).
//
// Changes made on the main thread (Start, Pause, Resume, Stop, SetVolume) are queued and reach
// the audio thread together at the next Commit, which the device makes once a frame; so streams
// started in one frame belong to one batch, and a batch starts in one mix call, at the same
// sample, once every stream of it has its first ring of samples decoded (a frame or two after
// the start when the decoder is idle). A stream that runs short of samples (its decoder behind)
// skips what it missed when they come, keeping its place beside the others. Paused streams
// hold their place; master volume applies at once.
//
// Threads: Start..Commit on the main thread, Fill on the decoder thread, Mix on the audio thread.
// Nothing is freed on the audio thread: finished streams go back to the main thread at Commit.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_sound_stream.h"

namespace engine::sdl {

class SdlStreamMixer {
 public:
  using Id = std::uint64_t;
  static constexpr std::size_t kMaxStreams = 16;

  explicit SdlStreamMixer(const SdlOutputFormat& output);
  SdlStreamMixer(const SdlStreamMixer&) = delete;
  SdlStreamMixer& operator=(const SdlStreamMixer&) = delete;

  // Main thread. Start returns false (nothing queued) when kMaxStreams are playing; `id` is the
  // caller's and names the stream until it is stopped or ends.
  bool Start(Id id, std::shared_ptr<const EncodedSound> sound, float volume, bool loop);
  void Pause(Id id);
  void Resume(Id id);
  void Stop(Id id);
  // Stops every stream playing this sound.
  void StopSound(const std::shared_ptr<const EncodedSound>& sound);
  void SetVolume(Id id, float volume);
  void SetMasterVolume(float volume);
  // Hands every change queued since the last Commit to the audio thread at once, and lets go of
  // the streams it has done with.
  void Commit();
  // Streams started and neither stopped nor ended (as of the last Commit).
  [[nodiscard]] std::size_t Playing() const { return m_streams.size(); }

  // Decoder thread: fills the ring of every stream that is playing or about to.
  void Fill();

  // Audio thread: adds the streams' next `bytes` of output to `out`.
  void Mix(std::uint8_t* out, std::size_t bytes);

 private:
  enum class Change { Start, Pause, Resume, Stop, Volume };
  struct Command {
    Change change;
    Id id;
    float volume = 0.0f;
    std::shared_ptr<SdlSoundStream> stream;
    std::uint64_t batch = 0;
  };
  struct Voice {
    Id id;
    std::shared_ptr<SdlSoundStream> stream;
    float volume;
    std::uint64_t batch;
    bool started = false;
    bool paused = false;
    std::size_t behind = 0;  // bytes it missed, dropped when they come
  };

  void Apply(const Command& command);
  void Retire(std::size_t index);
  [[nodiscard]] bool BatchReady(std::uint64_t batch) const;

  const SdlOutputFormat m_output;

  // The main thread's own.
  std::map<Id, std::shared_ptr<SdlSoundStream>> m_streams;
  std::map<Id, std::shared_ptr<const EncodedSound>> m_soundOf;
  std::vector<Command> m_queued;
  std::uint64_t m_nextBatch = 1;
  bool m_batchOpen = false;

  std::mutex m_mutex;  // guards the hand-overs below and the decoder's list
  std::vector<Command> m_committed;
  std::vector<std::shared_ptr<SdlSoundStream>> m_retired;  // the audio thread is done with them
  std::vector<Id> m_ended;
  std::vector<std::shared_ptr<SdlSoundStream>> m_filling;

  // The audio thread's own.
  std::vector<Voice> m_voices;
  std::vector<Command> m_applying;
  std::vector<std::uint8_t> m_scratch;
  std::atomic<float> m_master{1.0f};
};

}  // namespace engine::sdl
