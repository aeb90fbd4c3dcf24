/*
 * Numbers requests and keeps them in memory under one mutex, and also appends each as a JSON line
 * once Open has opened a file. All hands out a copy, so a caller can search its snapshot with the
 * lookup methods, which take no lock, while other threads keep adding.
 */
#include "tools/refserver/request_log.h"

#include "engine/core/strings.h"

namespace refserver {

nlohmann::json RecordedRequest::ToJson() const {
  nlohmann::json headerObject = nlohmann::json::object();
  for (const auto& [name, value] : headers) headerObject[name] = value;
  nlohmann::json fieldArray = nlohmann::json::array();
  for (const FormField& f : fields) {
    fieldArray.push_back({{"name", f.name}, {"value", f.value}, {"type", f.type}});
  }
  return {{"seq", seq},           {"method", method},        {"path", path},
          {"query", query},       {"headers", headerObject}, {"rawHeaders", rawHeaders},
          {"fields", fieldArray}, {"bodyBytes", bodyBytes},  {"fault", fault}};
}

const FormField* RecordedRequest::Field(std::string_view name) const {
  for (const FormField& f : fields) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

// Compares names with exact case, unlike RawHeader. The pointer lasts only as long as the
// request's headers stay unchanged.
const std::string* RecordedRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers) {
    if (n == name) return &v;
  }
  return nullptr;
}

std::optional<std::string> RecordedRequest::RawHeader(std::string_view name) const {
  for (const std::string& line : rawHeaders) {
    const std::size_t colon = line.find(':');
    // Comparing the colon's position first rules out longer names: "Accept" has length 6, but
    // "Accept-Encoding: gzip" has its colon at 15. A line without a colon gives npos and is
    // skipped.
    if (colon != name.size() ||
        !engine::EqualsIgnoreCase(std::string_view(line).substr(0, colon), name)) {
      continue;
    }
    return std::string(engine::Trim(std::string_view(line).substr(colon + 1)));
  }
  return std::nullopt;
}

bool RequestLog::Open(const std::filesystem::path& file) {
  const std::lock_guard lock(m_mutex);
  if (file.empty()) return true;
  m_file.open(file, std::ios::out | std::ios::app);
  return m_file.is_open();
}

std::uint64_t RequestLog::Add(RecordedRequest request) {
  const std::lock_guard lock(m_mutex);
  // Numbered under the lock, so memory and file hold the same order.
  request.seq = m_nextSeq++;
  if (m_file.is_open()) {
    // Invalid UTF-8 in a field is written as U+FFFD rather than making the line unreadable.
    m_file << request.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
           << '\n';
    // Lets another reader of the file see the line right away.
    m_file.flush();
  }
  m_requests.push_back(std::move(request));
  return m_requests.back().seq;
}

std::vector<RecordedRequest> RequestLog::All() const {
  const std::lock_guard lock(m_mutex);
  return m_requests;
}

// Numbering goes on: after requests 1 to 3 and a Clear, the next is 4.
void RequestLog::Clear() {
  const std::lock_guard lock(m_mutex);
  m_requests.clear();
}

}  // namespace refserver
