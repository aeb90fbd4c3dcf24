#pragma once
// PNG encoding of Images through SDL_image, for screenshots. EncodePng works in memory, so a
// caller on the frame path can hand the bytes to a background writer; SavePng writes the file
// at once and is for tools, tests and the end of a headless run.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine::sdl {

// The PNG file's bytes; empty (logged) for an invalid image or when encoding fails.
[[nodiscard]] std::optional<std::string> EncodePng(const Image& image);
// False (logged) when the image is invalid or the file cannot be written.
[[nodiscard]] bool SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine::sdl
