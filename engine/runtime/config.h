#pragma once
// Settings given with --config FILE: a JSON object whose members override the SDK's template
// settings of the same name (server addresses for local play and tests, for example). Without the
// flag the overrides are empty and every template value stands.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Config {
 public:
  // False, with one line in `error`, for a missing file, bad JSON or a document that is not an
  // object; the overrides are left as they were.
  static bool Load(const std::filesystem::path& file, std::string& error);
  static void Set(nlohmann::json overrides);
  [[nodiscard]] static const nlohmann::json& Overrides();
  [[nodiscard]] static std::optional<std::string> GetString(std::string_view key);
  [[nodiscard]] static std::optional<double> GetNumber(std::string_view key);
  [[nodiscard]] static std::optional<bool> GetBool(std::string_view key);
};

}  // namespace engine
