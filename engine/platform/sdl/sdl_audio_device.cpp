#include "engine/platform/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {

constexpr int kChannelBits = 16;
constexpr VoiceId kChannelMask = (VoiceId{1} << kChannelBits) - 1;

int MixVolume(float volume) {
  return static_cast<int>(ClampVolume(volume) * MIX_MAX_VOLUME + 0.5f);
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
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(allocated, ownsSubsystem));
}

SdlAudioDevice::SdlAudioDevice(int voices, bool ownsSubsystem)
    : m_channelVoice(static_cast<std::size_t>(voices), kNoVoice), m_ownsSubsystem(ownsSubsystem) {}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  for (const auto& [id, chunk] : m_chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  if (m_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId SdlAudioDevice::LoadSound(std::string_view name, std::string_view bytes) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Error("audio", "sound '%.*s' is too large", static_cast<int>(name.size()), name.data());
    return kNoSound;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // NOTE: closed here rather than by the mixer (freesrc), which leaks it on data of an unknown
  // format (SDL_mixer 2.6).
  Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 0) : nullptr;
  if (rw != nullptr) SDL_RWclose(rw);
  if (chunk == nullptr) {
    Log::Error("audio", "cannot decode sound '%.*s': %s", static_cast<int>(name.size()),
               name.data(), Mix_GetError());
    return kNoSound;
  }
  const SoundId id = m_nextSound++;
  m_chunks.emplace(id, chunk);
  return id;
}

void SdlAudioDevice::UnloadSound(SoundId sound) {
  const auto it = m_chunks.find(sound);
  if (it == m_chunks.end()) return;
  // Mix_FreeChunk halts every channel still playing the chunk before freeing it.
  Mix_FreeChunk(it->second);
  m_chunks.erase(it);
}

VoiceId SdlAudioDevice::Play(SoundId sound, float volume, bool loop) {
  const auto it = m_chunks.find(sound);
  if (it == m_chunks.end()) return kNoVoice;
  // The first free channel (paused ones are busy, so never taken over), its volume set before
  // it starts so that no sample sounds at the channel's previous volume.
  int channel = -1;
  for (std::size_t i = 0; i < m_channelVoice.size() && channel < 0; ++i) {
    if (Mix_Playing(static_cast<int>(i)) == 0) channel = static_cast<int>(i);
  }
  if (channel < 0) return kNoVoice;
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, it->second, loop ? -1 : 0) < 0) return kNoVoice;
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

void SdlAudioDevice::Pause(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioDevice::Resume(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioDevice::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  m_channelVoice[static_cast<std::size_t>(channel)] = kNoVoice;
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::SetMasterVolume(float volume) {
  Mix_MasterVolume(MixVolume(volume));
}

}  // namespace engine::sdl
