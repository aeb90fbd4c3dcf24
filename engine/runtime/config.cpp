/*
 * Keeps one process-wide JSON object of overrides and answers typed lookups in it. Load and Set
 * replace the whole object rather than merging into it. A getter returns nothing both for a
 * missing key and for a value of another type.
 */
#include "engine/runtime/config.h"

#include "engine/runtime/bounded_file.h"

namespace engine {
namespace {
nlohmann::json& Slot() {
  static nlohmann::json overrides = nlohmann::json::object();
  return overrides;
}

// The pointer refers into the stored object, so it must not be kept across a Load or Set.
const nlohmann::json* Member(std::string_view key) {
  const auto it = Slot().find(key);
  return it == Slot().end() ? nullptr : &*it;
}
}  // namespace

bool Config::Load(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = BoundedFile::Read(file, error);
  if (!text) {
    error = "config file: " + error;
    return false;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "config file " + file.string() + " is not a JSON object";
    return false;
  }
  // Reached only after all checks, so a failed load keeps the earlier overrides.
  Slot() = std::move(doc);
  return true;
}

void Config::Set(nlohmann::json overrides) {
  // Anything but an object becomes an empty one, so lookups by key always have an object to
  // search.
  Slot() = overrides.is_object() ? std::move(overrides) : nlohmann::json::object();
}

const nlohmann::json& Config::Overrides() {
  return Slot();
}

std::optional<std::string> Config::GetString(std::string_view key) {
  const nlohmann::json* v = Member(key);
  if (v == nullptr || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<double> Config::GetNumber(std::string_view key) {
  const nlohmann::json* v = Member(key);
  // Integers count too: 3 is returned as 3.0, but the string "3" is not converted.
  if (v == nullptr || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

std::optional<bool> Config::GetBool(std::string_view key) {
  const nlohmann::json* v = Member(key);
  if (v == nullptr || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

}  // namespace engine
