#pragma once
// The faults the reference server injects, by request path, each for a number of requests. Set
// through POST /_control/fault, a faults file at start, or in-process by tests. Thread-safe: the
// server's handler threads take faults while a test adds them.
//
//   {"path": "/api/init", "kind": "status", "value": 503, "count": 2}
//
// path: an exact request path, a prefix ending in "*" ("/stat/init/*"), or "*" for every path.
// count: how many matching requests it applies to (default 1); -1 for every one until reset.

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace refserver {

enum class FaultKind {
  Status,     // answer with the HTTP status `value`
  Delay,      // wait `value` milliseconds, then answer normally
  Drop,       // send the headers and half the body, then close the connection
  Truncated,  // a complete HTTP answer whose body is cut in half (a gzip body becomes unreadable)
  NotGzip,    // the plain JSON where a gzip body belongs
  BadJson,    // a body that is not JSON (gzip-compressed where the path answers gzip)
  Empty,      // status 200 with no body bytes at all
  Body,       // answer the text `value` instead of the normal answer (compressed as usual)
};

[[nodiscard]] const char* ToString(FaultKind kind);
[[nodiscard]] std::optional<FaultKind> ParseFaultKind(std::string_view text);

struct Fault {
  std::string path{};
  FaultKind kind = FaultKind::Status;
  int number = 0;      // the status, or the delay in milliseconds
  std::string text{};  // the body of a Body fault
  int count = 1;

  [[nodiscard]] nlohmann::json ToJson() const;
  // From one JSON object as above; empty with a reason in `error` when a member is missing or bad.
  [[nodiscard]] static std::optional<Fault> FromJson(const nlohmann::json& value,
                                                     std::string& error);
};

class FaultTable {
 public:
  // Adds the faults of one object or an array of objects; nothing is added if any is bad.
  bool AddJson(const nlohmann::json& value, std::string& error);
  void Add(Fault fault);
  // The first fault that matches `path`, used up by one.
  [[nodiscard]] std::optional<Fault> Take(std::string_view path);
  [[nodiscard]] std::vector<Fault> List() const;
  void Clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<Fault> m_faults;
};

}  // namespace refserver
