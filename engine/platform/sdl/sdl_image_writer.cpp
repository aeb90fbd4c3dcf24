/*
 * Writes an RGBA image as PNG, either into a string or to a file, through SDL_image. Both
 * functions refuse an invalid image, then lend its pixels to a temporary surface that is freed
 * before they return. EncodePng also builds a stream whose callbacks append to a local string,
 * while SavePng lets the library write the file itself.
 */
#include "engine/platform/sdl/sdl_image_writer.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_image_library.h"

namespace engine::sdl {
namespace {
// An SDL_RWops that appends what is written to a std::string (SDL2 has no growable memory ops).
std::string* Sink(SDL_RWops* ops) {
  // EncodePng stores the string's address here, so the string must outlive the stream.
  return static_cast<std::string*>(ops->hidden.unknown.data1);
}

// The result counts objects, not bytes, as SDL expects: with size 4 and count 2, eight bytes are
// appended and 2 is returned.
size_t SDLCALL WriteToString(SDL_RWops* ops, const void* data, size_t size, size_t count) {
  Sink(ops)->append(static_cast<const char*>(data), size * count);
  return count;
}

Sint64 SDLCALL SeekInString(SDL_RWops* ops, Sint64 offset, int whence) {
  // Only "where am I" is meaningful for an append-only sink.
  if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) {
    return static_cast<Sint64>(Sink(ops)->size());
  }
  // SDL_SetError returns -1, which is also how a seek reports failure.
  return SDL_SetError("seek in a PNG being written");
}

size_t SDLCALL ReadNothing(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

Sint64 SDLCALL SizeOfString(SDL_RWops* ops) {
  return static_cast<Sint64>(Sink(ops)->size());
}

// Frees only the stream; the string stays with EncodePng.
int SDLCALL CloseString(SDL_RWops* ops) {
  SDL_FreeRW(ops);
  return 0;
}

// A surface over the image's pixels (not a copy); free it before the image changes.
SDL_Surface* Wrap(const Image& image) {
  // SDL takes a mutable pointer but only reads from it when saving.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                            image.width, image.height, 32, image.width * 4,
                                            SDL_PIXELFORMAT_RGBA32);
}
}  // namespace

std::optional<std::string> EncodePng(const Image& image) {
  if (!image.IsValid()) {
    Log::Error("render", "cannot encode an invalid image");
    return std::nullopt;
  }
  const SdlImageLibrary* const img = SdlImageLibrary::Get();
  if (img == nullptr) return std::nullopt;
  SDL_Surface* surface = Wrap(image);
  SDL_RWops* ops = surface != nullptr ? SDL_AllocRW() : nullptr;
  if (ops == nullptr) {
    Log::Error("render", "cannot encode a PNG: %s", SDL_GetError());
    if (surface != nullptr) SDL_FreeSurface(surface);
    return std::nullopt;
  }
  std::string bytes;
  // SDL_AllocRW leaves the callbacks to its caller, so all five are set before the stream is
  // handed over.
  ops->type = SDL_RWOPS_UNKNOWN;
  ops->hidden.unknown.data1 = &bytes;
  ops->write = WriteToString;
  ops->seek = SeekInString;
  ops->size = SizeOfString;
  ops->read = ReadNothing;
  ops->close = CloseString;
  // The final 1 makes the library close the stream, which runs CloseString; ops must not be used
  // or freed after this call.
  const int result = img->savePngRw(surface, ops, 1);
  SDL_FreeSurface(surface);
  // An empty string counts as a failure even when the library reports success.
  if (result != 0 || bytes.empty()) {
    Log::Error("render", "cannot encode a PNG: %s", IMG_GetError());
    return std::nullopt;
  }
  return bytes;
}

bool SavePng(const Image& image, const std::filesystem::path& file) {
  if (!image.IsValid()) {
    Log::Error("render", "cannot save an invalid image to %s", file.c_str());
    return false;
  }
  const SdlImageLibrary* const img = SdlImageLibrary::Get();
  if (img == nullptr) return false;
  SDL_Surface* surface = Wrap(image);
  // A surface that could not be made yields -1, so it shares the logging below with a failed save.
  const int result = surface != nullptr ? img->savePng(surface, file.c_str()) : -1;
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (result != 0) {
    Log::Error("render", "cannot save %s: %s", file.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::sdl
