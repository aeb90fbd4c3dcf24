#include "engine/runtime/config.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
nlohmann::json& Slot() {
  static nlohmann::json overrides = nlohmann::json::object();
  return overrides;
}

const nlohmann::json* Member(std::string_view key) {
  const auto it = Slot().find(key);
  return it == Slot().end() ? nullptr : &*it;
}
}  // namespace

bool Config::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read config file " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "config file " + file.string() + " is not a JSON object";
    return false;
  }
  Slot() = std::move(doc);
  return true;
}

void Config::Set(nlohmann::json overrides) {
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
  if (v == nullptr || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

std::optional<bool> Config::GetBool(std::string_view key) {
  const nlohmann::json* v = Member(key);
  if (v == nullptr || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

}  // namespace engine
