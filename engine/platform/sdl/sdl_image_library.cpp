#include "engine/platform/sdl/sdl_image_library.h"

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace engine::sdl {
namespace {

// The soname of SDL_image 2's ABI.
constexpr const char* kSoname = "libSDL2_image-2.0.so.0";

bool Load(SdlImageLibrary& lib) {
  void* const handle = SharedLibrary::Open(kSoname, "render", "no picture can be read");
  if (handle == nullptr) return false;
  const auto resolve = [handle](const char* name, auto& out) {
    return SharedLibrary::Resolve(handle, name, "render", out);
  };
  if (!(resolve("IMG_Init", lib.init) && resolve("IMG_Load", lib.load) &&
        resolve("IMG_Load_RW", lib.loadRw) && resolve("IMG_LoadSizedSVG_RW", lib.loadSizedSvgRw) &&
        resolve("IMG_SavePNG", lib.savePng) && resolve("IMG_SavePNG_RW", lib.savePngRw))) {
    return false;
  }
  // PNG support is loaded on first use either way; asking now surfaces a missing codec early.
  if ((lib.init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    Log::Warning("render", "SDL_image without PNG: %s", IMG_GetError());
  }
  return true;
}

}  // namespace

const SdlImageLibrary* SdlImageLibrary::Get() {
  return SharedLibrary::LoadOnce<SdlImageLibrary>(&Load);
}

}  // namespace engine::sdl
