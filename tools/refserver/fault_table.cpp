/*
 * Keeps an ordered list of faults and hands them out by request path. JSON comes in through
 * AddJson, which checks each object with Fault::FromJson before anything reaches the list; Take
 * then finds the first match and uses up one of its count. One mutex guards the list, and results
 * leave as copies, so no caller holds a reference into it.
 */
#include "tools/refserver/fault_table.h"

#include <array>
#include <utility>

namespace refserver {
namespace {

// Both directions of the name conversion read this table, so a new kind needs a row here, a larger
// array size, and its name in the error text of FromJson, which is written out by hand.
constexpr std::array<std::pair<FaultKind, const char*>, 8> kKinds{{
    {FaultKind::Status, "status"},
    {FaultKind::Delay, "delay"},
    {FaultKind::Drop, "drop"},
    {FaultKind::Truncated, "truncated"},
    {FaultKind::NotGzip, "not-gzip"},
    {FaultKind::BadJson, "bad-json"},
    {FaultKind::Empty, "empty"},
    {FaultKind::Body, "body"},
}};

// Injected delays are capped so that a typo cannot hang a test run for hours.
constexpr int kMaxDelayMs = 120000;

bool Matches(std::string_view pattern, std::string_view path) {
  if (pattern == "*") return true;
  if (!pattern.empty() && pattern.back() == '*') {
    pattern.remove_suffix(1);
    return path.substr(0, pattern.size()) == pattern;
  }
  return pattern == path;
}

}  // namespace

const char* ToString(FaultKind kind) {
  for (const auto& [k, name] : kKinds) {
    if (k == kind) return name;
  }
  return "?";
}

std::optional<FaultKind> ParseFaultKind(std::string_view text) {
  for (const auto& [k, name] : kKinds) {
    if (text == name) return k;
  }
  return std::nullopt;
}

// Writes "value" just for the kinds that carry one, in the form FromJson reads.
nlohmann::json Fault::ToJson() const {
  nlohmann::json out = {{"path", path}, {"kind", ToString(kind)}, {"count", count}};
  if (kind == FaultKind::Status || kind == FaultKind::Delay) out["value"] = number;
  if (kind == FaultKind::Body) out["value"] = text;
  return out;
}

std::optional<Fault> Fault::FromJson(const nlohmann::json& value, std::string& error) {
  if (!value.is_object()) {
    error = "a fault is a JSON object";
    return std::nullopt;
  }
  Fault fault;
  const auto path = value.find("path");
  if (path == value.end() || !path->is_string() || path->get<std::string>().empty()) {
    error = "\"path\" must be a non-empty string";
    return std::nullopt;
  }
  fault.path = path->get<std::string>();
  const auto kind = value.find("kind");
  const std::optional<FaultKind> parsed = (kind != value.end() && kind->is_string())
                                              ? ParseFaultKind(kind->get<std::string>())
                                              : std::nullopt;
  if (!parsed) {
    error =
        "\"kind\" must be one of status, delay, drop, truncated, not-gzip, bad-json, empty, body";
    return std::nullopt;
  }
  fault.kind = *parsed;
  const auto v = value.find("value");
  if (fault.kind == FaultKind::Status || fault.kind == FaultKind::Delay) {
    if (v == value.end() || !v->is_number_integer()) {
      error = "\"value\" must be an integer for status and delay";
      return std::nullopt;
    }
    // Read as 64 bits and checked against the range before the cast to int, so a large number is
    // refused instead of being cut down to one that looks valid.
    const auto n = v->get<std::int64_t>();
    if (fault.kind == FaultKind::Status && (n < 100 || n > 599)) {
      error = "a status is 100..599";
      return std::nullopt;
    }
    if (fault.kind == FaultKind::Delay && (n < 0 || n > kMaxDelayMs)) {
      error = "a delay is 0..120000 milliseconds";
      return std::nullopt;
    }
    fault.number = static_cast<int>(n);
  } else if (fault.kind == FaultKind::Body) {
    if (v == value.end() || !v->is_string()) {
      error = "\"value\" must be a string for body";
      return std::nullopt;
    }
    fault.text = v->get<std::string>();
  }
  const auto count = value.find("count");
  // Without a "count" the default of 1 stands. Zero is refused, since Take counts down only from
  // positive numbers and would never remove such a fault.
  if (count != value.end()) {
    if (!count->is_number_integer() || count->get<std::int64_t>() < -1 ||
        count->get<std::int64_t>() == 0 || count->get<std::int64_t>() > 1000000) {
      error = "\"count\" must be -1 or 1..1000000";
      return std::nullopt;
    }
    fault.count = static_cast<int>(count->get<std::int64_t>());
  }
  return fault;
}

bool FaultTable::AddJson(const nlohmann::json& value, std::string& error) {
  // Parsed in full before the lock is taken: a bad third element leaves the table as it was, and a
  // concurrent Take sees either none of the batch or all of it. An empty array succeeds and adds
  // nothing.
  std::vector<Fault> parsed;
  if (value.is_array()) {
    for (const nlohmann::json& element : value) {
      auto fault = Fault::FromJson(element, error);
      if (!fault) return false;
      parsed.push_back(std::move(*fault));
    }
  } else {
    auto fault = Fault::FromJson(value, error);
    if (!fault) return false;
    parsed.push_back(std::move(*fault));
  }
  const std::lock_guard lock(m_mutex);
  for (Fault& f : parsed) m_faults.push_back(std::move(f));
  return true;
}

// Stores the fault as given, without the range checks of FromJson.
void FaultTable::Add(Fault fault) {
  const std::lock_guard lock(m_mutex);
  m_faults.push_back(std::move(fault));
}

// Matches in the order of adding, so an earlier "*" with count -1 hides whatever was added after
// it.
std::optional<Fault> FaultTable::Take(std::string_view path) {
  const std::lock_guard lock(m_mutex);
  for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
    if (!Matches(it->path, path)) continue;
    // Copied before the countdown, because the entry may be erased next. A count of 2 is returned
    // as 2 and then as 1, after which the entry is gone; -1 is not touched.
    Fault taken = *it;
    if (it->count > 0 && --it->count == 0) m_faults.erase(it);
    return taken;
  }
  return std::nullopt;
}

std::vector<Fault> FaultTable::List() const {
  const std::lock_guard lock(m_mutex);
  return m_faults;
}

void FaultTable::Clear() {
  const std::lock_guard lock(m_mutex);
  m_faults.clear();
}

}  // namespace refserver
