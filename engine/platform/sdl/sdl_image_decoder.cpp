#include "engine/platform/sdl/sdl_image_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_image_library.h"

namespace engine::sdl {
namespace {
SDL_RWops* ReadFrom(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Decoding also runs on threads that are not SDL's own (the rasterizing workers), where SDL
// frees what it keeps per thread (the text of its last error) only on request: this asks at the
// thread's end, on threads where an error was set.
struct ThreadCleanup {
  ~ThreadCleanup() { SDL_TLSCleanup(); }
};

void LogFailure(const char* what, std::string_view name) {
  thread_local const ThreadCleanup cleanup;
  (void)cleanup;
  Log::Error("render", "cannot %s %.*s: %s", what, static_cast<int>(name.size()), name.data(),
             IMG_GetError());
}
}  // namespace

Image SdlImageDecoder::ToImage(SDL_Surface* surface) {
  if (surface == nullptr) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return {};
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  if (SDL_LockSurface(rgba) == 0) {
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
      std::memcpy(image.rgba.data() + row * y, pixels + static_cast<std::size_t>(rgba->pitch) * y,
                  row);
    }
    SDL_UnlockSurface(rgba);
  } else {
    image = {};
  }
  SDL_FreeSurface(rgba);
  return image;
}

Image SdlImageDecoder::Decode(std::string_view bytes, std::string_view name) {
  const SdlImageLibrary* const img = SdlImageLibrary::Get();
  if (img == nullptr) return {};
  SDL_RWops* source = ReadFrom(bytes);
  if (source == nullptr) {
    Log::Error("render", "cannot decode %.*s: %zu bytes", static_cast<int>(name.size()),
               name.data(), bytes.size());
    return {};
  }
  SDL_Surface* surface = img->loadRw(source, 1);
  if (surface == nullptr) {
    LogFailure("decode", name);
    return {};
  }
  Image image = ToImage(surface);
  SDL_FreeSurface(surface);
  if (!image.IsValid()) LogFailure("convert", name);
  return image;
}

Image SdlImageDecoder::RasterizeSvg(std::string_view svg, int width, int height,
                                    std::string_view name) {
  // NOTE: SDL_image 2.6 leaks the parsed document when it comes out without a size, which is
  // what any non-SVG text parses to; such input is refused before it gets there.
  // A NUL byte ends the document for the parser, which would then see another document than the
  // one whose size was read (and, cut short, one without a size): SVG is text, and such bytes are
  // refused.
  if (svg.find("<svg") == std::string_view::npos || svg.find('\0') != std::string_view::npos) {
    Log::Error("render", "cannot rasterize %.*s: not an SVG document",
               static_cast<int>(name.size()), name.data());
    return {};
  }
  const SdlImageLibrary* const img = SdlImageLibrary::Get();
  if (img == nullptr) return {};
  SDL_RWops* source = ReadFrom(svg);
  SDL_Surface* surface = source != nullptr
                             ? img->loadSizedSvgRw(source, std::max(width, 0), std::max(height, 0))
                             : nullptr;
  if (source != nullptr) SDL_RWclose(source);
  if (surface == nullptr) {
    LogFailure("rasterize", name);
    return {};
  }
  Image image = ToImage(surface);
  SDL_FreeSurface(surface);
  if (!image.IsValid()) LogFailure("convert", name);
  return image;
}

}  // namespace engine::sdl
