#pragma once
// Every request the reference server receives, kept in memory for GET /_control/requests and,
// when a file is given, appended to it as one JSON object per line. Thread-safe.
//
//   {"seq":1,"method":"POST","path":"/api/init","query":"id=7&token=t",
//    "headers":{"Accept-Encoding":"gzip",...},"rawHeaders":["Host: 127.0.0.1:8787",...],
//    "fields":[{"name":"Bundle","value":"com.example","type":"text/plain; charset=utf-8"},...],
//    "bodyBytes":0,"fault":"status"}
//
// "fields" are the multipart form parts in the order they arrived; "headers" holds only those
// that matter to the protocol, and only when the request carried them (an empty value is kept).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace refserver {

struct FormField {
  std::string name;
  std::string value;
  std::string type;  // the part's Content-Type, "" when it had none
};

struct RecordedRequest {
  std::uint64_t seq = 0;
  std::string method;
  std::string path;
  std::string query;  // without the "?"
  std::vector<std::pair<std::string, std::string>> headers;
  // Every header line exactly as it arrived (no line end), so that an empty header and an absent
  // one differ.
  std::vector<std::string> rawHeaders;
  std::vector<FormField> fields;
  std::size_t bodyBytes = 0;  // of a body that was not a multipart form
  std::string fault;          // the injected fault's kind, "" for none

  [[nodiscard]] nlohmann::json ToJson() const;
  // The value of the first field of that name, or empty when absent.
  [[nodiscard]] const FormField* Field(std::string_view name) const;
  [[nodiscard]] const std::string* Header(std::string_view name) const;
  // The value of the first raw header line of that name (any case), spaces around it removed;
  // empty when no line has that name, "" for a line sent with an empty value.
  [[nodiscard]] std::optional<std::string> RawHeader(std::string_view name) const;
};

class RequestLog {
 public:
  // An empty path keeps requests in memory only. False when the file cannot be opened.
  bool Open(const std::filesystem::path& file);
  // Numbers the request, keeps it and writes its line; returns the number.
  std::uint64_t Add(RecordedRequest request);
  [[nodiscard]] std::vector<RecordedRequest> All() const;
  void Clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<RecordedRequest> m_requests;
  std::uint64_t m_nextSeq = 1;
  std::ofstream m_file;
};

}  // namespace refserver
