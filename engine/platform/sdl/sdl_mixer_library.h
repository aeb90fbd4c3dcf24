#pragma once
// SDL_mixer, loaded when the sound output is opened rather than by the dynamic loader before
// main: the library and what it links (FluidSynth, GLib, JACK, PulseAudio, the codecs) are the
// largest part of what a start would otherwise load before its first frame, and the output is
// opened on a thread of its own. Get loads it once, from any thread; it returns null, after
// logging one line, when the library or one of its functions is missing, and every later call
// returns the same: the game then plays silently.
//
// Call through the table, never the names from <SDL_mixer.h>, which are not linked.

#include <SDL_mixer.h>

namespace engine::sdl {

class SdlMixerLibrary {
 public:
  // The loaded library, or null when it cannot be loaded; never unloaded.
  [[nodiscard]] static const SdlMixerLibrary* Get();

  decltype(&::Mix_Init) init = nullptr;
  decltype(&::Mix_Quit) quit = nullptr;
  decltype(&::Mix_OpenAudio) openAudio = nullptr;
  decltype(&::Mix_CloseAudio) closeAudio = nullptr;
  decltype(&::Mix_QuerySpec) querySpec = nullptr;
  decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&::Mix_SetPostMix) setPostMix = nullptr;
  decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&::Mix_FreeChunk) freeChunk = nullptr;
  decltype(&::Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&::Mix_HaltChannel) haltChannel = nullptr;
  decltype(&::Mix_Pause) pause = nullptr;
  decltype(&::Mix_Resume) resume = nullptr;
  decltype(&::Mix_Paused) paused = nullptr;
  decltype(&::Mix_Playing) playing = nullptr;
  decltype(&::Mix_Volume) volume = nullptr;
  decltype(&::Mix_MasterVolume) masterVolume = nullptr;
};

}  // namespace engine::sdl
