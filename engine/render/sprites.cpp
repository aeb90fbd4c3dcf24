/*
 * Finds, builds and caches sprites by path. Load looks in the cache under a lock, builds a missing
 * sprite with the lock released, either from its sidecar or from the bare image, then locks again
 * to store it. ReleaseUnused drops entries that only the cache still holds, and ReadAheadOf wraps
 * Load so that a component's sprites can be loaded ahead and held.
 */
#include "engine/render/sprites.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {
constexpr std::string_view kSidecar = ".sprite.json";

// Never freed itself (sprites may outlive ordinary statics at exit); entries go in ReleaseUnused.
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Cache() {
  static auto* cache = new std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>();
  return *cache;
}
// Never destroyed either, so code that still runs during exit finds a live mutex.
std::mutex& CacheMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}

// A list of exactly `n` numbers, or nothing (logged when present but malformed).
std::optional<std::vector<float>> Numbers(const FieldReader& fields, std::string_view name,
                                          std::size_t n) {
  if (!fields.Has(name)) return std::nullopt;
  const nlohmann::json& raw = fields.Raw(name);
  bool ok = raw.is_array() && raw.size() == n;
  // Stops at the first entry that is not a number; the length was checked first, so every index is
  // in range.
  for (std::size_t i = 0; ok && i < n; ++i) ok = raw[i].is_number();
  if (!ok) {
    Log::Error("render", "%s: '%.*s' must be a list of %zu numbers", fields.Context().c_str(),
               static_cast<int>(name.size()), name.data(), n);
    return std::nullopt;
  }
  return fields.Floats(name);
}

std::shared_ptr<const Sprite> FromSidecar(std::string_view path, const std::string& text,
                                          const std::string& context) {
  // With exceptions off, bad syntax gives a discarded value, which is not an object, so the test
  // below catches both cases.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    Log::Error("render", "%s: not a JSON object", context.c_str());
    return nullptr;
  }
  const FieldReader fields(json, nullptr, context);
  // Without a texture field the sidecar describes the image at the sprite's own path.
  const std::string texturePath = fields.String("texture", path);
  std::shared_ptr<Texture> texture = Texture::Load(texturePath);
  if (!texture) return nullptr;

  SpriteRect rect{0, 0, static_cast<float>(texture->Width()),
                  static_cast<float>(texture->Height())};
  // A missing or malformed list keeps the default, here the whole texture, and the sprite is still
  // made.
  if (const auto r = Numbers(fields, "rect", 4)) rect = {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
  SpriteBorder border;
  if (const auto b = Numbers(fields, "border", 4)) border = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
  const Vec2 pivot = fields.Vector2("pivot", {0.5f, 0.5f});
  const float ppu = fields.Float("ppu", Sprite::kDefaultPixelsPerUnit);
  return Sprite::Create(std::move(texture), rect, pivot, ppu, border);
}
}  // namespace

std::size_t Sprites::ReleaseUnused() {
  std::size_t released = 0;
  {
    const std::lock_guard lock(CacheMutex());
    // A count of 1 means the cache is the sole owner. Load copies entries out under the same lock,
    // so none can gain an owner between test and erase. The textures are released afterwards
    // because an erased sprite first has to let go of its own.
    released =
        std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
  }
  (void)Texture::ReleaseUnused();
  return released;
}

std::function<void(const FieldReader&, Sprites::Keep&)> Sprites::ReadAheadOf(
    std::vector<std::string> names) {
  // The returned function owns its copy of the names, so it may outlive the caller's list.
  return [names = std::move(names)](const FieldReader& fields, Keep& keep) {
    for (const std::string& name : names) {
      const nlohmann::json& raw = fields.Raw(name);
      std::vector<std::string> paths;
      if (raw.is_string()) {
        paths.push_back(raw.get<std::string>());
      } else if (raw.is_array()) {
        paths = fields.Strings(name);
      }
      for (const std::string& path : paths) {
        // Holding each sprite in keep lifts its count above 1, so ReleaseUnused leaves it cached.
        // Sprites that fail to load are passed over.
        if (auto sprite = path.empty() ? nullptr : Load(path)) keep.push_back(std::move(sprite));
      }
    }
  };
}

std::shared_ptr<const Sprite> Sprites::Load(std::string_view path) {
  if (!Resources::IsSafePath(path)) {
    Log::Error("render", "refused sprite path '%.*s'", static_cast<int>(path.size()), path.data());
    return nullptr;
  }
  // Keyed by root and path as given: a scene asks for hundreds of sprites while it loads, and
  // normalising each path costs more than the lookup (a path spelt two ways is loaded twice).
  std::string key = Resources::Root().native();
  // The zero byte keeps root and path apart: without it, root "a" with path "bc" and root "ab"
  // with path "c" would share a key.
  key += '\0';
  key.append(path);
  {
    const std::lock_guard lock(CacheMutex());
    auto& cache = Cache();
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
  }
  // Made unlocked (it reads files); two threads making one sprite at once both get the first kept.

  std::shared_ptr<const Sprite> sprite;
  // A sidecar that is found decides the outcome: if it cannot be read or is malformed, the plain
  // image is not tried instead.
  if (const auto sidecar = Resources::Find(path, {kSidecar})) {
    if (const auto text = Resources::ReadText(path, {kSidecar})) {
      sprite = FromSidecar(path, *text, sidecar->string());
    }
  } else if (std::shared_ptr<Texture> texture = Texture::Load(path)) {
    sprite = Sprite::Create(std::move(texture));
  }
  // Failures are not cached, so a later call searches again.
  if (!sprite) {
    Log::Error("render", "no sprite '%.*s'", static_cast<int>(path.size()), path.data());
    return nullptr;
  }
  const std::lock_guard lock(CacheMutex());
  // If another thread stored this key meanwhile, emplace keeps that entry, and this call returns
  // it and drops its own sprite.
  return Cache().emplace(std::move(key), std::move(sprite)).first->second;
}

}  // namespace engine
