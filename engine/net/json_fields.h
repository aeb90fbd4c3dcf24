#pragma once
// Fills a server answer's record field by field, by member name. A member that is absent, null or
// of another kind leaves the record's field at its starting value, so a record's Parse reads as the
// list of its fields:
//
//   std::string error;
//   auto json = JsonFields::Parse(text, &error);
//   if (!json) return Fail(error);
//   const JsonFields f(*json);
//   f.Read("SessionPeriod", record.SessionPeriod);
//   for (const JsonFields& q : f.Objects("Q")) ...
//
// Numbers convert without undefined behaviour: into integers they are truncated toward zero and
// clamped to the field's range (1e30 -> INT_MAX, -inf -> INT_MIN); NaN leaves the field as it was.
// A reader is a view: the JSON value it was made from must outlive it.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonFields {
 public:
  // A reader without members.
  JsonFields() = default;
  // Anything but an object reads as an object without members.
  explicit JsonFields(const nlohmann::json& value);
  explicit JsonFields(const nlohmann::json&& value) = delete;

  // The parsed text, or empty with the parser's message in `error` (when given). Never throws.
  [[nodiscard]] static std::optional<nlohmann::json> Parse(std::string_view text,
                                                           std::string* error = nullptr);

  // Whether the value was an object at all (an answer that is an array or a number is not).
  [[nodiscard]] bool IsObject() const { return m_value != nullptr; }
  [[nodiscard]] bool Has(std::string_view name) const { return Member(name) != nullptr; }
  [[nodiscard]] bool HasObject(std::string_view name) const;
  [[nodiscard]] bool HasArray(std::string_view name) const;

  // Each returns whether the member was read; `field` is unchanged when it was not.
  // bool: JSON true/false only.
  bool Read(std::string_view name, bool& field) const;
  // Integers: any JSON number, truncated toward zero and clamped (see above).
  bool Read(std::string_view name, int& field) const;
  bool Read(std::string_view name, std::int64_t& field) const;
  // Floating point: any JSON number; beyond float's range clamps to its largest finite value.
  bool Read(std::string_view name, float& field) const;
  bool Read(std::string_view name, double& field) const;
  // Text: JSON strings only.
  bool Read(std::string_view name, std::string& field) const;

  // A nested object; a reader without members when absent or not an object.
  [[nodiscard]] JsonFields Object(std::string_view name) const;
  // The elements of an array member, in order, each as a reader (an element that is not an object
  // reads as one without members); empty when the member is absent or not an array.
  [[nodiscard]] std::vector<JsonFields> Objects(std::string_view name) const;
  // The raw member, or null when absent or JSON null.
  [[nodiscard]] const nlohmann::json* Member(std::string_view name) const;

  // The saturating conversions the integer reads use, for numbers found some other way.
  [[nodiscard]] static std::optional<std::int64_t> ToInt64(const nlohmann::json& number);
  [[nodiscard]] static std::optional<int> ToInt(const nlohmann::json& number);

 private:
  const nlohmann::json* m_value = nullptr;
};

}  // namespace engine
