#pragma once
// The sprites of the resource folder, by resource path: Sprites::Load("Kids/boy1/head") finds the
// image Kids/boy1/head.svg (or .png) and its optional sidecar Kids/boy1/head.sprite.json (pivot,
// density, border, rectangle, or another texture to cut from; docs/sprites.md). Each sprite is
// made once and shared while anything holds it. Load reads files: call it while loading, not per
// frame. Load may run on any thread (a scene read ahead loads its sprites on a thread of its own);
// ReleaseUnused on the main thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class FieldReader;

class Sprites {
 public:
  // The shared sprite, or nullptr (logged) when neither image nor sidecar leads to a texture or
  // the sidecar is malformed.
  [[nodiscard]] static std::shared_ptr<const Sprite> Load(std::string_view path);
  // Forgets the sprites no one else holds, then the textures left unused (Texture::ReleaseUnused);
  // returns how many sprites. Objects that keep a sprite (those of the persistent scene among
  // them) keep it and its texture.
  static std::size_t ReleaseUnused();

  using Keep = std::vector<std::shared_ptr<const void>>;
  // A read-ahead (ComponentRegistry::RegisterReadAhead) for a component type whose fields `names`
  // each hold a sprite path or a list of them: loads those sprites into `keep`.
  [[nodiscard]] static std::function<void(const FieldReader&, Keep& keep)> ReadAheadOf(
      std::vector<std::string> names);
};

}  // namespace engine
