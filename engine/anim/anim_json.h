#pragma once
// Number reading shared by the curve, clip and controller readers. Data may hold numbers that do
// not fit a float (1e300): converting those is undefined behaviour, so they read as malformed.

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine::anim_json {

// A finite number that fits a float; nothing for anything else.
[[nodiscard]] inline std::optional<float> Float(const nlohmann::json& j) {
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return static_cast<float>(d);
}

// The float in member `key` of object `j`, `fallback` when absent; nothing when malformed.
[[nodiscard]] inline std::optional<float> FloatMember(const nlohmann::json& j, const char* key,
                                                      float fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  return Float(*it);
}

// A JSON resource read once per process and shared: clips and controllers. `what` names the kind
// for the log line; `make` builds the object from the file's text (nullptr when malformed, logged
// by it). A missing file is logged here. Safe from any thread (a scene read ahead loads its
// animations on a thread of its own); two threads asking for one file at once may both read it,
// and both get the one kept.
template <class T>
[[nodiscard]] std::shared_ptr<const T> LoadCached(
    std::string_view path, const char* what,
    const std::function<std::shared_ptr<const T>(const std::string& text)>& make) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const T>, std::less<>> cache;
  const auto file = Resources::Find(path, {".json"});
  if (!file) {
    Log::Error("anim", "no %s '%.*s'", what, static_cast<int>(path.size()), path.data());
    return nullptr;
  }
  std::string key = file->string();
  {
    const std::lock_guard lock(mutex);
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
  }
  // Read and built unlocked: a controller's clips load through here while it is being built.
  const auto text = Resources::ReadText(path, {".json"});
  if (!text) return nullptr;
  auto made = make(*text);
  if (!made) return nullptr;
  const std::lock_guard lock(mutex);
  return cache.emplace(std::move(key), std::move(made)).first->second;
}

}  // namespace engine::anim_json
