/*
 * Carries playback changes from the main thread to the audio thread and mixes the running streams
 * into the output. Each side keeps its own list, m_streams and m_voices, and they exchange
 * commands, finished streams and ended ids through vectors guarded by one mutex. A started stream
 * is put on the decoder's list at once, but becomes a voice only when Mix applies the committed
 * command. Voices that end or are stopped pass through Retire, and the next Commit collects them.
 */
#include "engine/platform/sdl/sdl_stream_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace engine::sdl {
namespace {

constexpr std::size_t kScratchBytes = 16384;

// Full volume is SDL's 128, so 0.5 gives 64; a product that rounds to 0 is not mixed at all.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(ClampVolume(volume) * SDL_MIX_MAXVOLUME));
}

}  // namespace

SdlStreamMixer::SdlStreamMixer(const SdlOutputFormat& output) : m_output(output) {
  // Room made here so that the audio thread does not allocate.
  m_voices.reserve(kMaxStreams);
  // Mix swaps this vector with m_committed, so both need the room.
  m_applying.reserve(kMaxStreams * 4);
  m_committed.reserve(kMaxStreams * 4);
  m_retired.reserve(kMaxStreams * 2);
  m_ended.reserve(kMaxStreams * 2);
  // Cut to whole frames: with 12-byte frames, 16384 becomes 16380, so a full scratch buffer does
  // not end inside a frame.
  m_scratch.resize(kScratchBytes - kScratchBytes % static_cast<std::size_t>(output.FrameBytes()));
}

bool SdlStreamMixer::Start(Id id, std::shared_ptr<const EncodedSound> sound, float volume,
                           bool loop) {
  // A stream that has ended still counts here until Commit removes its id.
  if (m_streams.size() >= kMaxStreams) return false;
  auto stream = std::make_shared<SdlSoundStream>(sound, loop, m_output);
  m_streams.emplace(id, stream);
  m_soundOf.emplace(id, std::move(sound));
  {
    // Decoding begins at once, so that the batch is ready soon after it is committed.
    const std::lock_guard lock(m_mutex);
    m_filling.push_back(stream);
  }
  m_batchOpen = true;
  m_queued.push_back({Change::Start, id, ClampVolume(volume), std::move(stream), m_nextBatch});
  return true;
}

void SdlStreamMixer::Pause(Id id) {
  if (m_streams.count(id) != 0) m_queued.push_back({Change::Pause, id, 0.0f, nullptr, 0});
}

void SdlStreamMixer::Resume(Id id) {
  if (m_streams.count(id) != 0) m_queued.push_back({Change::Resume, id, 0.0f, nullptr, 0});
}

void SdlStreamMixer::SetVolume(Id id, float volume) {
  if (m_streams.count(id) != 0)
    m_queued.push_back({Change::Volume, id, ClampVolume(volume), nullptr, 0});
}

void SdlStreamMixer::SetMasterVolume(float volume) {
  m_master.store(ClampVolume(volume), std::memory_order_relaxed);
}

void SdlStreamMixer::Stop(Id id) {
  const auto it = m_streams.find(id);
  if (it == m_streams.end()) return;
  {
    const std::lock_guard lock(m_mutex);
    // The decoder's list lets go now, while the voice keeps its own hold on the stream and sounds
    // until the Stop command is applied.
    std::erase(m_filling, it->second);
  }
  m_streams.erase(it);
  m_soundOf.erase(id);
  m_queued.push_back({Change::Stop, id, 0.0f, nullptr, 0});
}

void SdlStreamMixer::StopSound(const std::shared_ptr<const EncodedSound>& sound) {
  // The ids are gathered first because Stop erases from m_soundOf, which would invalidate the
  // loop's iterator.
  std::vector<Id> ids;
  for (const auto& [id, playing] : m_soundOf) {
    if (playing == sound) ids.push_back(id);
  }
  for (const Id id : ids) Stop(id);
}

void SdlStreamMixer::Commit() {
  std::vector<std::shared_ptr<SdlSoundStream>> retired;
  std::vector<Id> ended;
  {
    const std::lock_guard lock(m_mutex);
    // Appended, not swapped in, because Mix may not yet have taken the commands of the previous
    // Commit.
    for (Command& command : m_queued) m_committed.push_back(std::move(command));
    retired.swap(m_retired);
    ended.swap(m_ended);
    // The swaps left vectors without capacity; room is made before the lock is released, so that
    // Retire has it on the audio thread.
    m_retired.reserve(kMaxStreams * 2);
    m_ended.reserve(kMaxStreams * 2);
    for (const Id id : ended) {
      if (const auto it = m_streams.find(id); it != m_streams.end())
        std::erase(m_filling, it->second);
    }
  }
  m_queued.clear();
  // The number moves on only after a Start: two starts before one Commit share batch 1, and the
  // next start gets 2.
  if (m_batchOpen) {
    m_batchOpen = false;
    ++m_nextBatch;
  }
  for (const Id id : ended) {
    m_streams.erase(id);
    m_soundOf.erase(id);
  }
  // `retired` goes here, on the main thread, with the last hold on those streams.
}

void SdlStreamMixer::Fill() {
  std::vector<std::shared_ptr<SdlSoundStream>> filling;
  {
    const std::lock_guard lock(m_mutex);
    // Decoding runs on a copy of the list, so the mutex is not held meanwhile and a stream stopped
    // during the pass stays alive.
    filling = m_filling;
  }
  for (const auto& stream : filling) stream->Fill();
}

void SdlStreamMixer::Apply(const Command& command) {
  const auto voice = std::find_if(m_voices.begin(), m_voices.end(),
                                  [&](const Voice& v) { return v.id == command.id; });
  switch (command.change) {
    case Change::Start:
      // The size check also keeps push_back within the reserved capacity.
      if (voice == m_voices.end() && m_voices.size() < kMaxStreams) {
        m_voices.push_back({command.id, command.stream, command.volume, command.batch});
      }
      return;
    case Change::Pause:
      if (voice != m_voices.end()) voice->paused = true;
      return;
    case Change::Resume:
      if (voice != m_voices.end()) voice->paused = false;
      return;
    case Change::Volume:
      if (voice != m_voices.end()) voice->volume = command.volume;
      return;
    case Change::Stop:
      if (voice != m_voices.end()) Retire(static_cast<std::size_t>(voice - m_voices.begin()));
      return;
  }
}

void SdlStreamMixer::Retire(std::size_t index) {
  {
    const std::lock_guard lock(m_mutex);
    // The hold is moved out, not dropped, so erasing the voice below frees no stream.
    m_retired.push_back(std::move(m_voices[index].stream));
    m_ended.push_back(m_voices[index].id);
  }
  m_voices.erase(m_voices.begin() + static_cast<std::ptrdiff_t>(index));
}

bool SdlStreamMixer::BatchReady(std::uint64_t batch) const {
  return std::all_of(m_voices.begin(), m_voices.end(), [batch](const Voice& v) {
    // A stream that failed to open reports ready too, so it does not hold back the others of its
    // batch.
    return v.batch != batch || v.started || v.stream->IsReady();
  });
}

void SdlStreamMixer::Mix(std::uint8_t* out, std::size_t bytes) {
  {
    const std::lock_guard lock(m_mutex);
    m_applying.swap(m_committed);
  }
  for (Command& command : m_applying) {
    Apply(command);
    // The voice holds the stream now (or it was retired); the command lets go of it here.
    command.stream.reset();
  }
  m_applying.clear();

  for (Voice& voice : m_voices) {
    if (!voice.started && BatchReady(voice.batch)) {
      for (Voice& other : m_voices) {
        if (other.batch == voice.batch) other.started = true;
      }
    }
  }

  const float master = m_master.load(std::memory_order_relaxed);
  // Walked from the back because Retire erases the voice at i, which shifts only voices already
  // mixed.
  for (std::size_t i = m_voices.size(); i-- > 0;) {
    Voice& voice = m_voices[i];
    if (!voice.started || voice.paused) continue;
    SdlSoundStream& stream = *voice.stream;
    // If 4096 bytes were wanted and 1024 came, `behind` is 3072, and that much is dropped here
    // before anything more is heard.
    if (voice.behind > 0) voice.behind -= stream.Skip(voice.behind);
    const int volume = MixVolume(voice.volume * master);
    std::size_t done = 0;
    while (done < bytes) {
      const std::size_t want = std::min(bytes - done, m_scratch.size());
      const std::size_t got = stream.Take(m_scratch.data(), want);
      // At volume 0 the bytes are still taken, so a muted stream keeps moving forward.
      if (got > 0 && volume > 0) {
        SDL_MixAudioFormat(out + done, m_scratch.data(), m_output.format, static_cast<Uint32>(got),
                           volume);
      }
      done += got;
      if (got < want) break;
    }
    if (stream.HasEnded()) {
      Retire(i);
    } else {
      voice.behind += bytes - done;
    }
  }
}

}  // namespace engine::sdl
