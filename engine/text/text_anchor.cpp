/*
 * Turns scene values into anchors and alignments, and those into the factors that place a text
 * block. ReadTextAnchor and ReadTextAlignment share ReadEnum, which range-checks a JSON integer
 * itself and hands a string to the matching name parser. Both parsers normalize through Squash
 * before comparing. The factors are computed from the enumerators' numbers, so renumbering either
 * enum changes the placement.
 */
#include "engine/text/text_anchor.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

// Lowercases and drops separators, so "Middle_Left" and "middle left" both become "middleleft".
std::string Squash(std::string_view name) {
  std::string out;
  for (const char c : name) {
    if (c == '_' || c == '-' || c == ' ') continue;
    // The unsigned cast matters because tolower is undefined for negative char values.
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

// `count` is the number of enumerators, so integers 0 to count - 1 are accepted; a null value
// gives the fallback without logging.
template <class E>
E ReadEnum(const FieldReader& fields, std::string_view name, E fallback, int count,
           std::optional<E> (*fromName)(std::string_view)) {
  const nlohmann::json& raw = fields.Raw(name);
  if (raw.is_null()) return fallback;
  if (raw.is_number_integer()) {
    const auto v = raw.get<long long>();
    if (v >= 0 && v < count) return static_cast<E>(v);
  } else if (raw.is_string()) {
    if (auto e = fromName(raw.get<std::string>())) return *e;
  }
  // Reached by out-of-range integers, unknown names and other JSON types, such as the float 4.0.
  Log::Error("text", "%s: '%.*s' is not a known value", fields.Context().c_str(),
             static_cast<int>(name.size()), name.data());
  return fallback;
}

}  // namespace

// The column of a 3 by 3 grid: MiddleRight is 5, 5 % 3 = 2, giving 1.0.
float HorizontalFactor(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

// The row of the same grid: 5 / 3 = 1, giving 0.5.
float VerticalFactor(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

float AlignmentFactor(TextAlignment alignment) {
  return static_cast<float>(static_cast<int>(alignment)) * 0.5f;
}

std::optional<TextAnchor> TextAnchorFromName(std::string_view name) {
  static constexpr const char* kNames[] = {"upperleft",  "uppercenter",  "upperright",
                                           "middleleft", "middlecenter", "middleright",
                                           "lowerleft",  "lowercenter",  "lowerright"};
  const std::string s = Squash(name);
  if (s.size() == 1 && s[0] >= '0' && s[0] <= '8') return static_cast<TextAnchor>(s[0] - '0');
  // The index becomes the enum value, so kNames must keep the enum's order.
  for (int i = 0; i < 9; ++i) {
    if (s == kNames[i]) return static_cast<TextAnchor>(i);
  }
  return std::nullopt;
}

std::optional<TextAlignment> TextAlignmentFromName(std::string_view name) {
  const std::string s = Squash(name);
  if (s == "left" || s == "0") return TextAlignment::Left;
  if (s == "center" || s == "centre" || s == "1") return TextAlignment::Center;
  if (s == "right" || s == "2") return TextAlignment::Right;
  return std::nullopt;
}

TextAnchor ReadTextAnchor(const FieldReader& fields, std::string_view name, TextAnchor fallback) {
  return ReadEnum<TextAnchor>(fields, name, fallback, 9, &TextAnchorFromName);
}

TextAlignment ReadTextAlignment(const FieldReader& fields, std::string_view name,
                                TextAlignment fallback) {
  return ReadEnum<TextAlignment>(fields, name, fallback, 3, &TextAlignmentFromName);
}

}  // namespace engine
