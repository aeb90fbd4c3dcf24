/*
 * Holds one request from pending to ended and logs how it ended. Finish moves the result away from
 * Pending, and IsDone, and so a waiting routine, looks at that value alone. Cancel ends through
 * Finish too.
 */
#include "engine/net/http_transfer.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {

const char* ToString(HttpResult result) {
  switch (result) {
    case HttpResult::Pending:
      return "pending";
    case HttpResult::Ok:
      return "ok";
    case HttpResult::HttpStatus:
      return "http status";
    case HttpResult::ConnectFailed:
      return "connect failed";
    case HttpResult::TimedOut:
      return "timed out";
    case HttpResult::TooLarge:
      return "too large";
    case HttpResult::TlsFailed:
      return "tls failed";
    case HttpResult::NetworkError:
      return "network error";
    case HttpResult::InvalidRequest:
      return "invalid request";
    case HttpResult::Cancelled:
      return "cancelled";
  }
  return "?";
}

HttpTransfer::HttpTransfer(HttpMethod method, std::string logName)
    : m_method(method), m_logName(std::move(logName)) {}

std::optional<std::string> HttpTransfer::Header(std::string_view name) const {
  for (const HttpHeader& h : m_headers) {
    // Scans in stored order, so the first match wins. A header sent without a value returns an
    // empty string, which differs from nullopt.
    if (EqualsIgnoreCase(h.name, name)) return h.value;
  }
  return std::nullopt;
}

void HttpTransfer::Cancel() {
  // Without this check a late Cancel would turn an Ok result into Cancelled and drop its body.
  if (IsDone()) return;
  Finish(HttpResult::Cancelled, 0, "cancelled");
}

WaitUntil HttpTransfer::WaitDone() {
  // The captured shared_ptr keeps the transfer alive while the wait exists; shared_from_this needs
  // a shared_ptr to own it already.
  return WaitUntil{[self = shared_from_this()] { return self->IsDone(); }};
}

void HttpTransfer::Finish(HttpResult result, int status, std::string errorText) {
  m_result = result;
  m_status = status;
  m_errorText = std::move(errorText);
  if (result != HttpResult::Ok && result != HttpResult::HttpStatus) {
    // clear alone keeps the capacity, so shrink_to_fit asks for the memory of a partial download
    // back.
    m_body.clear();
    m_body.shrink_to_fit();
  }
  const char* method = m_method == HttpMethod::Get ? "GET" : "POST";
  if (result == HttpResult::Ok) {
    Log::Info("net", "%s %s: ok %d", method, m_logName.c_str(), status);
  } else if (result == HttpResult::HttpStatus) {
    Log::Warning("net", "%s %s: status %d", method, m_logName.c_str(), status);
  } else if (result == HttpResult::Cancelled) {
    Log::Debug("net", "%s %s: cancelled", method, m_logName.c_str());
  } else {
    Log::Warning("net", "%s %s: %s (%s)", method, m_logName.c_str(), ToString(result),
                 m_errorText.c_str());
  }
}

}  // namespace engine
