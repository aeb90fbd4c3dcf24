/*
 * Reads members of a JSON object into typed fields, treating missing or mistyped ones as a plain
 * false. Parse turns text into a value, a JsonFields points at that value, and each Read finds its
 * member through Member. A Read that fails leaves the field untouched, so defaults set beforehand
 * survive. The view holds a pointer and no copy, so the parsed value must outlive it and the views
 * made by Object and Objects.
 */
#include "engine/net/json_fields.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Converts a JSON number to Int, clamping at the type's bounds: 3000000000 read as a 32-bit int
// gives 2147483647. Non-numbers and NaN give nullopt.
template <class Int>
std::optional<Int> Saturate(const nlohmann::json& v) {
  using Limits = std::numeric_limits<Int>;
  // Must come before the signed test, because is_number_integer is also true for unsigned values;
  // 2^64-1 fetched as int64 would turn into -1.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(Limits::max())) return Limits::max();
    return static_cast<Int>(u);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i > static_cast<std::int64_t>(Limits::max())) return Limits::max();
    if (i < static_cast<std::int64_t>(Limits::min())) return Limits::min();
    return static_cast<Int>(i);
  }
  if (v.is_number_float()) {
    // Drops the fraction towards zero, so -2.7 becomes -2. Infinities pass the NaN check and are
    // clamped below.
    const double d = std::trunc(v.get<double>());
    if (std::isnan(d)) return std::nullopt;
    // Compare against the bounds as doubles: Limits::max() of int64 rounds up to 2^63, so
    // anything at or above it does not fit.
    constexpr double kUpper = -static_cast<double>(Limits::min());  // 2^(bits-1), exact
    constexpr double kLower = static_cast<double>(Limits::min());
    // Both bounds are tested before the cast, since casting a double that does not fit Int is
    // undefined behaviour.
    if (d >= kUpper) return Limits::max();
    if (d <= kLower) return Limits::min();
    return static_cast<Int>(d);
  }
  return std::nullopt;
}

}  // namespace

JsonFields::JsonFields(const nlohmann::json& value)
    : m_value(value.is_object() ? &value : nullptr) {}

std::optional<nlohmann::json> JsonFields::Parse(std::string_view text, std::string* error) {
  // The non-throwing form: a syntax error yields a discarded value instead of an exception.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    if (error != nullptr) {
      // Parse again with exceptions only to obtain the parser's message for the report.
      try {
        const nlohmann::json again = nlohmann::json::parse(text);
        static_cast<void>(again);
        *error = "invalid JSON";
      } catch (const nlohmann::json::exception& e) {
        *error = e.what();
      }
    }
    return std::nullopt;
  }
  // Any valid JSON gets here, even a bare number or array; the constructor then makes a view
  // without members.
  return value;
}

const nlohmann::json* JsonFields::Member(std::string_view name) const {
  if (m_value == nullptr) return nullptr;
  const auto it = m_value->find(name);
  // An explicit null counts as absent, so {"a": null} leaves the caller's default for "a" in
  // place.
  if (it == m_value->end() || it->is_null()) return nullptr;
  return &*it;
}

bool JsonFields::HasObject(std::string_view name) const {
  const nlohmann::json* m = Member(name);
  return m != nullptr && m->is_object();
}

bool JsonFields::HasArray(std::string_view name) const {
  const nlohmann::json* m = Member(name);
  return m != nullptr && m->is_array();
}

bool JsonFields::Read(std::string_view name, bool& field) const {
  const nlohmann::json* m = Member(name);
  // Only true and false are accepted; 0, 1 or "true" are not converted.
  if (m == nullptr || !m->is_boolean()) return false;
  field = m->get<bool>();
  return true;
}

bool JsonFields::Read(std::string_view name, int& field) const {
  const nlohmann::json* m = Member(name);
  if (m == nullptr) return false;
  const auto v = ToInt(*m);
  if (!v) return false;
  field = *v;
  return true;
}

bool JsonFields::Read(std::string_view name, std::int64_t& field) const {
  const nlohmann::json* m = Member(name);
  if (m == nullptr) return false;
  const auto v = ToInt64(*m);
  if (!v) return false;
  field = *v;
  return true;
}

bool JsonFields::Read(std::string_view name, double& field) const {
  const nlohmann::json* m = Member(name);
  if (m == nullptr || !m->is_number()) return false;
  const double d = m->get<double>();
  if (std::isnan(d)) return false;
  field = d;
  return true;
}

bool JsonFields::Read(std::string_view name, float& field) const {
  double d = 0.0;
  if (!Read(name, d)) return false;
  constexpr double kMax = std::numeric_limits<float>::max();
  // Clamps first because an out-of-range double to float conversion is undefined: 1e39 becomes the
  // largest float, and so does infinity.
  field = static_cast<float>(d > kMax ? kMax : (d < -kMax ? -kMax : d));
  return true;
}

bool JsonFields::Read(std::string_view name, std::string& field) const {
  const nlohmann::json* m = Member(name);
  if (m == nullptr || !m->is_string()) return false;
  field = m->get<std::string>();
  return true;
}

JsonFields JsonFields::Object(std::string_view name) const {
  const nlohmann::json* m = Member(name);
  // A member that is not an object also gives a view without members, so nested reads simply
  // return false.
  return m != nullptr ? JsonFields(*m) : JsonFields();
}

std::vector<JsonFields> JsonFields::Objects(std::string_view name) const {
  std::vector<JsonFields> out;
  const nlohmann::json* m = Member(name);
  if (m == nullptr || !m->is_array()) return out;
  out.reserve(m->size());
  // Elements that are not objects keep their place as views without members, so indexes match the
  // array: [{}, 5] yields two entries.
  for (const nlohmann::json& element : *m) out.emplace_back(element);
  return out;
}

std::optional<std::int64_t> JsonFields::ToInt64(const nlohmann::json& number) {
  return Saturate<std::int64_t>(number);
}

std::optional<int> JsonFields::ToInt(const nlohmann::json& number) {
  return Saturate<int>(number);
}

}  // namespace engine
