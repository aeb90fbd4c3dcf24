#include "engine/platform/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <utility>

#include "engine/audio/ogg_vorbis_header.h"
#include "engine/core/log.h"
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

int MixVolume(float volume) {
  return static_cast<int>(ClampVolume(volume) * MIX_MAX_VOLUME + 0.5f);
}

// What the mixer decodes: an Ogg stream or a RIFF WAVE file.
bool LooksLikeSound(std::string_view bytes) {
  if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return true;
  return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int voices) {
  const bool ownsSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
  if (ownsSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio", "no sound output: %s", SDL_GetError());
    return nullptr;
  }
  // OGG needs its decoder loaded; WAV is built in. A missing OGG decoder is logged but not fatal.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Log::Error("audio", "no OGG decoder: %s", Mix_GetError());
  }
  // 1024 frames at 44.1 kHz: about 23 ms from a tap to its sound.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning("audio", "cannot open the sound output: %s", Mix_GetError());
    Mix_Quit();
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const int allocated = Mix_AllocateChannels(voices);
  SdlOutputFormat output;
  int channels = 0;
  Mix_QuerySpec(&output.rate, &output.format, &channels);
  output.channels = channels;
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(allocated, ownsSubsystem, output));
}

SdlAudioDevice::SdlAudioDevice(int voices, bool ownsSubsystem, const SdlOutputFormat& output)
    : m_streams(std::make_unique<SdlStreamMixer>(output)),
      m_channelVoice(static_cast<std::size_t>(voices), kNoVoice),
      m_ownsSubsystem(ownsSubsystem) {
  m_decoder = std::thread([this] { RunDecoder(); });
  SetMasterVolume(1.0f);
  Mix_SetPostMix(&SdlAudioDevice::PostMix, this);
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
  Mix_SetPostMix(nullptr, nullptr);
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
  Mix_HaltChannel(-1);
  for (const auto& [id, chunk] : m_chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  if (m_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId SdlAudioDevice::LoadSound(std::string_view name, std::string_view bytes) {
  return Load(name, bytes, nullptr);
}

SoundId SdlAudioDevice::LoadSharedSound(std::string_view name,
                                        const std::shared_ptr<const std::string>& bytes) {
  return Load(name, *bytes, &bytes);
}

SoundId SdlAudioDevice::Load(std::string_view name, std::string_view bytes,
                             const std::shared_ptr<const std::string>* shared) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Error("audio", "sound '%.*s' is too large", static_cast<int>(name.size()), name.data());
    return kNoSound;
  }
  if (!LooksLikeSound(bytes)) {
    Log::Error("audio", "cannot decode sound '%.*s': not an OGG or WAV file",
               static_cast<int>(name.size()), name.data());
    return kNoSound;
  }
  const SoundId id = m_nextSound++;
  if (const auto ogg = OggVorbisHeader::Peek(bytes);
      ogg && static_cast<double>(ogg->frames) >= kStreamSeconds * ogg->sampleRate) {
    auto kept = shared != nullptr ? *shared : std::make_shared<const std::string>(bytes);
    m_streamed.emplace(id, Streamed{std::string(name), std::move(kept)});
    return id;
  }
  {
    const std::lock_guard lock(m_mutex);
    m_queue.push_back({id, std::string(name), std::string(bytes)});
  }
  m_wake.notify_one();
  return id;
}

Mix_Chunk* SdlAudioDevice::Decode(const Job& job) {
  // SDL_mixer's loaders share state between calls: two decodes at once (the decoder thread's and
  // one wanted at once on the caller's) make one of them fail as "Unrecognized audio format".
  static std::mutex decoding;
  const std::lock_guard lock(decoding);
  SDL_RWops* rw = SDL_RWFromConstMem(job.bytes.data(), static_cast<int>(job.bytes.size()));
  // NOTE: closed here rather than by the mixer (freesrc), which leaks it on data of an unknown
  // format (SDL_mixer 2.6).
  Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 0) : nullptr;
  if (rw != nullptr) SDL_RWclose(rw);
  if (chunk == nullptr) {
    Log::Error("audio", "cannot decode sound '%s': %s", job.name.c_str(), Mix_GetError());
  }
  return chunk;
}

void SdlAudioDevice::RunDecoder() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_wake.wait_for(lock, kFillInterval, [this] { return m_stop || m_fill || !m_queue.empty(); });
    if (m_stop) break;
    // The streams first, between every two sounds decoded whole: a ring lasts half a second.
    m_fill = false;
    lock.unlock();
    m_streams->Fill();
    lock.lock();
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
  for (const auto& [id, chunk] : m_decoded) {
    if (chunk != nullptr) m_chunks.emplace(id, chunk);
  }
  m_decoded.clear();
}

Mix_Chunk* SdlAudioDevice::Chunk(SoundId sound) {
  if (const auto it = m_chunks.find(sound); it != m_chunks.end()) return it->second;
  if (sound == kNoSound || sound >= m_nextSound) return nullptr;
  std::unique_lock lock(m_mutex);
  const auto queued = std::find_if(m_queue.begin(), m_queue.end(),
                                   [sound](const Job& job) { return job.id == sound; });
  if (queued != m_queue.end()) {
    // Wanted now: decoded here rather than after the sounds queued before it.
    const Job job = std::move(*queued);
    m_queue.erase(queued);
    lock.unlock();
    if (Mix_Chunk* chunk = Decode(job)) m_chunks.emplace(sound, chunk);
    lock.lock();
  }
  m_finished.wait(lock, [this, sound] { return m_decoding.count(sound) == 0; });
  TakeDecoded();
  const auto it = m_chunks.find(sound);
  return it != m_chunks.end() ? it->second : nullptr;
}

void SdlAudioDevice::UnloadSound(SoundId sound) {
  if (const auto streamed = m_streamed.find(sound); streamed != m_streamed.end()) {
    m_streams->StopSound(streamed->second.bytes);
    m_streamed.erase(streamed);
    return;
  }
  if (Chunk(sound) == nullptr) return;
  const auto it = m_chunks.find(sound);
  // Mix_FreeChunk halts every channel still playing the chunk before freeing it.
  Mix_FreeChunk(it->second);
  m_chunks.erase(it);
}

VoiceId SdlAudioDevice::Play(SoundId sound, float volume, bool loop) {
  if (const auto streamed = m_streamed.find(sound); streamed != m_streamed.end()) {
    const VoiceId voice = (m_nextSerial++ << kChannelBits) | kStreamChannel;
    if (!m_streams->Start(voice, streamed->second.name, streamed->second.bytes, volume, loop)) {
      return kNoVoice;
    }
    {
      const std::lock_guard lock(m_mutex);
      m_fill = true;
    }
    m_wake.notify_one();
    return voice;
  }
  Mix_Chunk* chunk = Chunk(sound);
  if (chunk == nullptr) return kNoVoice;
  // The first free channel (paused ones are busy, so never taken over), its volume set before
  // it starts so that no sample sounds at the channel's previous volume.
  int channel = -1;
  for (std::size_t i = 0; i < m_channelVoice.size() && channel < 0; ++i) {
    if (Mix_Playing(static_cast<int>(i)) == 0) channel = static_cast<int>(i);
  }
  if (channel < 0) return kNoVoice;
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return kNoVoice;
  const VoiceId voice = (m_nextSerial++ << kChannelBits) | static_cast<VoiceId>(channel);
  m_channelVoice[static_cast<std::size_t>(channel)] = voice;
  return voice;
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
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioDevice::Resume(VoiceId voice) {
  if (IsStreamVoice(voice)) return m_streams->Resume(voice);
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioDevice::Stop(VoiceId voice) {
  if (IsStreamVoice(voice)) return m_streams->Stop(voice);
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  m_channelVoice[static_cast<std::size_t>(channel)] = kNoVoice;
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (IsStreamVoice(voice)) return m_streams->SetVolume(voice, volume);
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::SetMasterVolume(float volume) {
  // Voices are mixed with headroom and brought back to their loudness by the limiter.
  Mix_MasterVolume(MixVolume(volume / kLimiterGain));
  m_streams->SetMasterVolume(volume / kLimiterGain);
}

std::size_t SdlAudioDevice::StreamsPlaying() const {
  return m_streams->Playing();
}

void SdlAudioDevice::Commit() {
  m_streams->Commit();
}

}  // namespace engine::sdl
