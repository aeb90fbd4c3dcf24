/*
 * Opens the text library at run time and fills one table of function pointers from it, on a thread
 * started by the first call to Loading. StartLoading and Get share that one future: the former
 * only starts the work, the latter also blocks on its result, so calling Get alone works too. The
 * table is handed out only after every function was found and init succeeded.
 */
#include "engine/platform/sdl/sdl_ttf_library.h"

#include <SDL2/SDL.h>

#include <future>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace engine::sdl {
namespace {

// The soname of SDL_ttf 2's ABI.
constexpr const char* kSoname = "libSDL2_ttf-2.0.so.0";

bool Load(SdlTtfLibrary& lib) {
  void* const handle = SharedLibrary::Open(kSoname, "text", "texts will not show");
  if (handle == nullptr) return false;
  const auto resolve = [handle](const char* name, auto& out) {
    return SharedLibrary::Resolve(handle, name, "text", out);
  };
  // The chain stops at the first function that is missing, which can leave the table partly
  // filled; Loading then yields null instead of its address.
  if (!(resolve("TTF_Init", lib.init) && resolve("TTF_OpenFontIndex", lib.openFontIndex) &&
        resolve("TTF_CloseFont", lib.closeFont) && resolve("TTF_SetFontSize", lib.setFontSize) &&
        resolve("TTF_SetFontScriptName", lib.setFontScriptName) &&
        resolve("TTF_SetFontDirection", lib.setFontDirection) &&
        resolve("TTF_SizeUTF8", lib.sizeUtf8) &&
        resolve("TTF_GlyphMetrics32", lib.glyphMetrics32) &&
        resolve("TTF_GlyphIsProvided32", lib.glyphIsProvided32) &&
        resolve("TTF_RenderUTF8_Blended", lib.renderUtf8Blended) &&
        resolve("TTF_FontAscent", lib.fontAscent) && resolve("TTF_FontDescent", lib.fontDescent) &&
        resolve("TTF_FontHeight", lib.fontHeight) &&
        resolve("TTF_FontLineSkip", lib.fontLineSkip))) {
    return false;
  }
  if (lib.init() != 0) {
    Log::Error("text", "SDL_ttf could not start: %s", TTF_GetError());
    return false;
  }
  return true;
}

std::shared_future<const SdlTtfLibrary*>& Loading() {
  // NOTE: never destroyed, so static destruction does not wait for a load still running.
  static auto* const loading = new std::shared_future<const SdlTtfLibrary*>(
      std::async(std::launch::async, []() -> const SdlTtfLibrary* {
        // Static, so the pointer handed out stays valid after this lambda and its thread have
        // ended.
        static SdlTtfLibrary library;
        const bool loaded = Load(library);
        SDL_TLSCleanup();  // what SDL keeps for this thread, which SDL did not start
        return loaded ? &library : nullptr;
      }).share());
  return *loading;
}

}  // namespace

void SdlTtfLibrary::StartLoading() {
  (void)Loading();
}

const SdlTtfLibrary* SdlTtfLibrary::Get() {
  return Loading().get();
}

}  // namespace engine::sdl
