/*
 * Fills a table of SDL_mixer function pointers from the shared library at run time. Get passes
 * Load to SharedLibrary::LoadOnce, and Load's result says whether the table is complete.
 */
#include "engine/platform/sdl/sdl_mixer_library.h"

#include "engine/core/shared_library.h"

namespace engine::sdl {
namespace {

// The soname of SDL_mixer 2's ABI.
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

bool Load(SdlMixerLibrary& lib) {
  void* const handle = SharedLibrary::Open(kSoname, "audio", "playing silently");
  if (handle == nullptr) return false;
  // The generic out parameter takes each field with its own function pointer type, so one lambda
  // serves every signature.
  const auto resolve = [handle](const char* name, auto& out) {
    return SharedLibrary::Resolve(handle, name, "audio", out);
  };
  // The chain stops at the first name that fails: without Mix_Pause, for example, pause is not
  // resolved, resume and the fields after it stay null, and Load returns false.
  return resolve("Mix_Init", lib.init) && resolve("Mix_Quit", lib.quit) &&
         resolve("Mix_OpenAudio", lib.openAudio) && resolve("Mix_CloseAudio", lib.closeAudio) &&
         resolve("Mix_QuerySpec", lib.querySpec) &&
         resolve("Mix_AllocateChannels", lib.allocateChannels) &&
         resolve("Mix_SetPostMix", lib.setPostMix) && resolve("Mix_LoadWAV_RW", lib.loadWavRw) &&
         resolve("Mix_FreeChunk", lib.freeChunk) &&
         resolve("Mix_PlayChannelTimed", lib.playChannelTimed) &&
         resolve("Mix_HaltChannel", lib.haltChannel) && resolve("Mix_Pause", lib.pause) &&
         resolve("Mix_Resume", lib.resume) && resolve("Mix_Paused", lib.paused) &&
         resolve("Mix_Playing", lib.playing) && resolve("Mix_Volume", lib.volume) &&
         resolve("Mix_MasterVolume", lib.masterVolume);
}

}  // namespace

const SdlMixerLibrary* SdlMixerLibrary::Get() {
  return SharedLibrary::LoadOnce<SdlMixerLibrary>(&Load);
}

}  // namespace engine::sdl
