#include "engine/platform/sdl/sdl_audio_device.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <utility>

#include "engine/audio/encoded_sound.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_mixer_library.h"
#include "engine/platform/sdl/sdl_stream_mixer.h"

namespace engine::sdl {
namespace {

constexpr int kChannelBits = 16;
constexpr VoiceId kChannelMask = (VoiceId{1} << kChannelBits) - 1;
// The channel bits of a streamed voice: no mixer channel has that number.
constexpr VoiceId kStreamChannel = kChannelMask;
// How often the decoder looks at the streams' rings when nothing wakes it: well inside the time
// a ring lasts.
constexpr auto kFillInterval = std::chrono::milliseconds(20);

// Hands the pages of freed memory back to the system: glibc keeps them in the arena of the thread
// that allocated them (the decoder's) until asked.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// The library, once Open has loaded it: every other call comes after a successful Open.
const SdlMixerLibrary& Mixer() {
  return *SdlMixerLibrary::Get();
}

int MixVolume(float volume) {
  return static_cast<int>(ClampVolume(volume) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int voices, double idleSeconds) {
  const bool ownsSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
  if (ownsSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio", "no sound output: %s", SDL_GetError());
    return nullptr;
  }
  // Loaded once the sound system has answered (its probe takes a while): at start-up the library
  // then comes after the window's renderer has loaded the GL driver rather than during it.
  if (SdlMixerLibrary::Get() == nullptr) {  // logged
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // OGG needs its decoder loaded; WAV is built in. A missing OGG decoder is logged but not fatal.
  if ((Mixer().init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Log::Error("audio", "no OGG decoder: %s", Mix_GetError());
  }
  // 1024 frames at 44.1 kHz: about 23 ms from a tap to its sound.
  if (Mixer().openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("audio", "cannot open the sound output: %s", Mix_GetError());
    Mixer().quit();
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const int allocated = Mixer().allocateChannels(voices);
  SdlOutputFormat output;
  int channels = 0;
  Mixer().querySpec(&output.rate, &output.format, &channels);
  output.channels = channels;
  return std::unique_ptr<SdlAudioDevice>(
      new SdlAudioDevice(allocated, idleSeconds, ownsSubsystem, output));
}

SdlAudioDevice::SdlAudioDevice(int voices, double idleSeconds, bool ownsSubsystem,
                               const SdlOutputFormat& output)
    : m_streams(std::make_unique<SdlStreamMixer>(output)),
      m_idle(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(std::max(0.0, idleSeconds)))),
      m_channelVoice(static_cast<std::size_t>(voices), kNoVoice),
      m_channelSound(static_cast<std::size_t>(voices), kNoSound),
      m_ownsSubsystem(ownsSubsystem) {
  m_decoder = std::thread([this] { RunDecoder(); });
  SetMasterVolume(1.0f);
  Mixer().setPostMix(&SdlAudioDevice::PostMix, this);
}

void SdlAudioDevice::PostMix(void* device, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(device);
  self->m_streams->Mix(stream, static_cast<std::size_t>(bytes));
  // The mixer's own format (Mix_OpenAudio keeps the one asked for): signed 16-bit.
  self->m_limiter.Apply(reinterpret_cast<std::int16_t*>(stream),
                        static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

SdlAudioDevice::~SdlAudioDevice() {
  // Once this returns the audio thread mixes no stream any more.
  Mixer().setPostMix(nullptr, nullptr);
  {
    const std::lock_guard lock(m_mutex);
    m_stop = true;
    m_queue.clear();
  }
  m_wake.notify_all();
  m_decoder.join();
  {
    const std::lock_guard lock(m_mutex);
    TakeDecoded();
  }
  Mixer().haltChannel(-1);
  for (const auto& [id, entry] : m_short) {
    if (entry.chunk != nullptr) Mixer().freeChunk(entry.chunk);
  }
  Mixer().closeAudio();
  Mixer().quit();
  if (m_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId SdlAudioDevice::LoadSound(std::string_view name, std::string_view bytes) {
  return Load(std::make_shared<const EncodedSound>(std::string(name),
                                                   std::make_shared<const std::string>(bytes)));
}

SoundId SdlAudioDevice::LoadEncodedSound(const std::shared_ptr<const EncodedSound>& sound) {
  return Load(sound);
}

SoundId SdlAudioDevice::Load(std::shared_ptr<const EncodedSound> sound) {
  const std::string& name = sound->Name();
  if (sound->Size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Error("audio", "sound '%s' is too large", name.c_str());
    return kNoSound;
  }
  if (sound->FileKind() == EncodedSound::Kind::Other) {
    Log::Error("audio", "cannot decode sound '%s': not an OGG or WAV file", name.c_str());
    return kNoSound;
  }
  const SoundId id = m_nextSound++;
  const auto& ogg = sound->Vorbis();
  if (ogg && static_cast<double>(ogg->frames) >= kStreamSeconds * ogg->sampleRate) {
    m_streamed.emplace(id, Streamed{std::move(sound)});
    return id;
  }
  Short& entry = m_short[id];
  // A WAV file or readable Vorbis headers: decoded when first played. Anything else in Ogg is
  // decoded now, so that a file the mixer cannot read is known before its first Play; its bytes
  // are in memory (an EncodedSound keeps those of such files) and held until it is decoded.
  entry.vetted = sound->FileKind() == EncodedSound::Kind::Wav || ogg.has_value();
  if (!entry.vetted) entry.bytes = sound->InMemory();
  entry.sound = std::move(sound);
  if (!entry.vetted) Enqueue(id, entry, false);
  return id;
}

void SdlAudioDevice::Enqueue(SoundId sound, Short& entry, bool wanted) {
  entry.queued = true;
  {
    const std::lock_guard lock(m_mutex);
    Job job{sound, entry.sound, entry.bytes};
    if (wanted) {
      m_queue.push_front(std::move(job));
    } else {
      m_queue.push_back(std::move(job));
    }
  }
  m_wake.notify_one();
}

Mix_Chunk* SdlAudioDevice::Decode(const Job& job) {
  // SDL_mixer's loaders share state between calls: two decodes at once (the decoder thread's and
  // one wanted at once on the caller's) make one of them fail as "Unrecognized audio format".
  // The file is read again here when it was let go (logged when it cannot be).
  const auto bytes = job.bytes != nullptr ? job.bytes : job.sound->Bytes();
  if (bytes == nullptr) return nullptr;
  static std::mutex decoding;
  const std::lock_guard lock(decoding);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // NOTE: closed here rather than by the mixer (freesrc), which leaks it on data of an unknown
  // format (SDL_mixer 2.6).
  Mix_Chunk* chunk = rw != nullptr ? Mixer().loadWavRw(rw, 0) : nullptr;
  if (rw != nullptr) SDL_RWclose(rw);
  if (chunk == nullptr) {
    Log::Error("audio", "cannot decode sound '%s': %s", job.sound->Name().c_str(), Mix_GetError());
  }
  return chunk;
}

void SdlAudioDevice::RunDecoder() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_wake.wait_for(lock, kFillInterval,
                    [this] { return m_stop || m_fill || m_trim || !m_queue.empty(); });
    if (m_stop) break;
    // The streams first, between every two sounds decoded whole: a ring lasts half a second.
    m_fill = false;
    lock.unlock();
    m_streams->Fill();
    lock.lock();
    if (m_trim && m_queue.empty()) {
      m_trim = false;
      lock.unlock();
      ReturnFreedMemory();
      lock.lock();
      continue;
    }
    if (m_queue.empty()) continue;
    const Job job = std::move(m_queue.front());
    m_queue.pop_front();
    m_decoding.insert(job.id);
    lock.unlock();
    Mix_Chunk* chunk = Decode(job);
    lock.lock();
    m_decoding.erase(job.id);
    m_decoded[job.id] = chunk;
    m_finished.notify_all();
  }
  // What SDL keeps for this thread (the text of its last error) is freed only on request, the
  // thread not being one of SDL's own.
  SDL_TLSCleanup();
}

void SdlAudioDevice::TakeDecoded() {
  const auto now = Clock::now();
  for (const auto& [id, chunk] : m_decoded) {
    const auto it = m_short.find(id);
    if (it == m_short.end()) {
      // Unloaded while it was being decoded.
      if (chunk != nullptr) Mixer().freeChunk(chunk);
      continue;
    }
    Short& entry = it->second;
    entry.queued = false;
    if (chunk == nullptr) {
      entry.failed = true;
      continue;
    }
    entry.chunk = chunk;
    entry.vetted = true;
    entry.bytes = nullptr;  // decoded again, if ever, from a fresh read
    entry.lastHeard = now;
  }
  m_decoded.clear();
}

Mix_Chunk* SdlAudioDevice::DecodeNow(SoundId sound) {
  std::unique_lock lock(m_mutex);
  const auto queued = std::find_if(m_queue.begin(), m_queue.end(),
                                   [sound](const Job& job) { return job.id == sound; });
  if (queued != m_queue.end() && queued->bytes != nullptr) {
    // Wanted now: decoded here rather than after the sounds queued before it.
    const Job job = std::move(*queued);
    m_queue.erase(queued);
    lock.unlock();
    Mix_Chunk* chunk = Decode(job);
    lock.lock();
    m_decoded[sound] = chunk;
  } else if (queued != m_queue.end()) {
    // Its bytes are to be read: that is the decoder's to do, first thing.
    Job job = std::move(*queued);
    m_queue.erase(queued);
    m_queue.push_front(std::move(job));
    m_wake.notify_one();
  }
  m_finished.wait(lock, [this, sound] {
    return m_decoding.count(sound) == 0 &&
           std::none_of(m_queue.begin(), m_queue.end(),
                        [sound](const Job& job) { return job.id == sound; });
  });
  TakeDecoded();
  const auto it = m_short.find(sound);
  return it != m_short.end() ? it->second.chunk : nullptr;
}

void SdlAudioDevice::Update() {
  {
    const std::lock_guard lock(m_mutex);
    TakeDecoded();
  }
  StartWaiting();
  DropIdle();
}

void SdlAudioDevice::StartWaiting() {
  std::erase_if(m_waiting, [this](const Waiting& waiting) {
    const auto it = m_short.find(waiting.sound);
    if (it == m_short.end() || it->second.failed) {
      m_channelVoice[static_cast<std::size_t>(waiting.channel)] = kNoVoice;
      return true;
    }
    if (it->second.chunk == nullptr || waiting.paused) return false;
    Mixer().volume(waiting.channel, MixVolume(waiting.volume));
    if (Mixer().playChannelTimed(waiting.channel, it->second.chunk, waiting.loop ? -1 : 0, -1) <
        0) {
      m_channelVoice[static_cast<std::size_t>(waiting.channel)] = kNoVoice;
    } else {
      m_channelSound[static_cast<std::size_t>(waiting.channel)] = waiting.sound;
    }
    return true;
  });
}

void SdlAudioDevice::DropIdle() {
  const auto now = Clock::now();
  if (now < m_nextIdleCheck) return;
  m_nextIdleCheck = now + std::min<Clock::duration>(m_idle, std::chrono::seconds(1));
  // Heard now: what a channel still plays (paused included) or a voice waits for.
  for (std::size_t channel = 0; channel < m_channelSound.size(); ++channel) {
    if (Mixer().playing(static_cast<int>(channel)) == 0) continue;
    if (const auto it = m_short.find(m_channelSound[channel]); it != m_short.end()) {
      it->second.lastHeard = now;
    }
  }
  for (const Waiting& waiting : m_waiting) {
    if (const auto it = m_short.find(waiting.sound); it != m_short.end()) {
      it->second.lastHeard = now;
    }
  }
  bool dropped = false;
  for (auto& [id, entry] : m_short) {
    if (entry.chunk == nullptr || now - entry.lastHeard < m_idle) continue;
    Mixer().freeChunk(entry.chunk);
    entry.chunk = nullptr;
    dropped = true;
  }
  if (dropped) {
    {
      const std::lock_guard lock(m_mutex);
      m_trim = true;
    }
    m_wake.notify_one();
  }
}

void SdlAudioDevice::UnloadSound(SoundId sound) {
  if (const auto streamed = m_streamed.find(sound); streamed != m_streamed.end()) {
    m_streams->StopSound(streamed->second.sound);
    m_streamed.erase(streamed);
    return;
  }
  const auto it = m_short.find(sound);
  if (it == m_short.end()) return;
  {
    // A decoding under way is freed when it is taken (the sound unknown by then).
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_queue, [sound](const Job& job) { return job.id == sound; });
    TakeDecoded();
  }
  // Mix_FreeChunk halts every channel still playing the chunk before freeing it.
  if (it->second.chunk != nullptr) Mixer().freeChunk(it->second.chunk);
  m_short.erase(it);
  StartWaiting();  // drops the voices that waited for it
}

int SdlAudioDevice::FreeChannel() const {
  // The first free channel: paused ones are busy, so never taken over, and so are the ones
  // held by voices waiting for their sound.
  for (std::size_t i = 0; i < m_channelVoice.size(); ++i) {
    const int channel = static_cast<int>(i);
    if (Mixer().playing(channel) != 0) continue;
    if (std::none_of(m_waiting.begin(), m_waiting.end(),
                     [channel](const Waiting& w) { return w.channel == channel; })) {
      return channel;
    }
  }
  return -1;
}

VoiceId SdlAudioDevice::Start(int channel, SoundId sound, Mix_Chunk* chunk, float volume,
                              bool loop) {
  const VoiceId voice = (m_nextSerial++ << kChannelBits) | static_cast<VoiceId>(channel);
  if (chunk != nullptr) {
    // Its volume set before it starts, so that no sample sounds at the channel's previous one.
    Mixer().volume(channel, MixVolume(volume));
    if (Mixer().playChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) return kNoVoice;
    m_channelSound[static_cast<std::size_t>(channel)] = sound;
  } else {
    m_waiting.push_back({voice, sound, channel, volume, loop, false});
  }
  m_channelVoice[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

VoiceId SdlAudioDevice::Play(SoundId sound, float volume, bool loop) {
  if (const auto streamed = m_streamed.find(sound); streamed != m_streamed.end()) {
    const VoiceId voice = (m_nextSerial++ << kChannelBits) | kStreamChannel;
    if (!m_streams->Start(voice, streamed->second.sound, volume, loop)) {
      return kNoVoice;
    }
    {
      const std::lock_guard lock(m_mutex);
      m_fill = true;
    }
    m_wake.notify_one();
    return voice;
  }
  const auto it = m_short.find(sound);
  if (it == m_short.end()) return kNoVoice;
  Short& entry = it->second;
  if (entry.chunk == nullptr && !entry.failed) {
    const std::lock_guard lock(m_mutex);
    TakeDecoded();
  }
  if (entry.chunk == nullptr && !entry.vetted && !entry.failed) (void)DecodeNow(sound);
  if (entry.failed) return kNoVoice;
  const int channel = FreeChannel();
  if (channel < 0) return kNoVoice;
  if (entry.chunk == nullptr && !entry.queued) Enqueue(sound, entry, true);
  entry.lastHeard = Clock::now();
  return Start(channel, sound, entry.chunk, volume, loop);
}

SdlAudioDevice::Waiting* SdlAudioDevice::FindWaiting(VoiceId voice) {
  const auto it = std::find_if(m_waiting.begin(), m_waiting.end(),
                               [voice](const Waiting& w) { return w.voice == voice; });
  return it != m_waiting.end() ? &*it : nullptr;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
  if (voice == kNoVoice) return -1;
  const auto channel = static_cast<std::size_t>(voice & kChannelMask);
  if (channel >= m_channelVoice.size() || m_channelVoice[channel] != voice) return -1;
  return static_cast<int>(channel);
}

bool SdlAudioDevice::IsStreamVoice(VoiceId voice) {
  return voice != kNoVoice && (voice & kChannelMask) == kStreamChannel;
}

void SdlAudioDevice::Pause(VoiceId voice) {
  if (IsStreamVoice(voice)) return m_streams->Pause(voice);
  if (Waiting* waiting = FindWaiting(voice)) {
    waiting->paused = true;
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    Mixer().pause(channel);
  }
}

void SdlAudioDevice::Resume(VoiceId voice) {
  if (IsStreamVoice(voice)) return m_streams->Resume(voice);
  if (Waiting* waiting = FindWaiting(voice)) {
    waiting->paused = false;
    StartWaiting();
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    Mixer().resume(channel);
  }
}

void SdlAudioDevice::Stop(VoiceId voice) {
  if (IsStreamVoice(voice)) return m_streams->Stop(voice);
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  std::erase_if(m_waiting, [voice](const Waiting& w) { return w.voice == voice; });
  Mixer().haltChannel(channel);
  m_channelVoice[static_cast<std::size_t>(channel)] = kNoVoice;
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (IsStreamVoice(voice)) return m_streams->SetVolume(voice, volume);
  if (Waiting* waiting = FindWaiting(voice)) {
    waiting->volume = volume;
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    Mixer().volume(channel, MixVolume(volume));
  }
}

void SdlAudioDevice::SetMasterVolume(float volume) {
  // Voices are mixed with headroom and brought back to their loudness by the limiter.
  Mixer().masterVolume(MixVolume(volume / kLimiterGain));
  m_streams->SetMasterVolume(volume / kLimiterGain);
}

std::size_t SdlAudioDevice::StreamsPlaying() const {
  return m_streams->Playing();
}

bool SdlAudioDevice::Sounding(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  if (channel < 0 || Mixer().paused(channel) != 0 || Mixer().playing(channel) == 0) return false;
  return std::none_of(m_waiting.begin(), m_waiting.end(),
                      [voice](const Waiting& w) { return w.voice == voice; });
}

bool SdlAudioDevice::IsDecoded(SoundId sound) const {
  const auto it = m_short.find(sound);
  return it != m_short.end() && it->second.chunk != nullptr;
}

void SdlAudioDevice::Commit() {
  Update();
  m_streams->Commit();
}

}  // namespace engine::sdl
