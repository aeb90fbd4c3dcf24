#pragma once
// The sprites of the resource folder, by resource path: Sprites::Load("Kids/boy1/head") finds the
// image Kids/boy1/head.svg (or .png) and its optional sidecar Kids/boy1/head.sprite.json (pivot,
// density, border, rectangle, or another texture to cut from; docs/sprites.md). Each sprite is
// made once and shared for the process. Load reads files: call it while loading, not per frame.

#include <memory>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class Sprites {
 public:
  // The shared sprite, or nullptr (logged) when neither image nor sidecar leads to a texture or
  // the sidecar is malformed.
  [[nodiscard]] static std::shared_ptr<const Sprite> Load(std::string_view path);
};

}  // namespace engine
