#pragma once
// One request in flight and, once it has ended, its outcome: a handle shared by the HttpClient
// (which fills it while polling) and the caller (which waits for IsDone and reads it). Success
// means the whole answer arrived with a 2xx status; every other ending reports its kind and carries
// no partial body, so a cut answer can never pass for a short one.
//
//   auto transfer = client.Send(HttpRequest::Get(url));
//   co_await transfer->WaitDone();
//   if (transfer->IsSuccess()) Use(transfer->BodyText());
//
// Dropping the last handle to a transfer that has not ended cancels it at the next poll.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_request.h"
#include "engine/routine/routine.h"

namespace engine {

enum class HttpResult {
  Pending,         // not ended yet
  Ok,              // a 2xx answer, whole
  HttpStatus,      // the server answered with another status; its body is kept
  ConnectFailed,   // the host could not be resolved or did not accept the connection
  TimedOut,        // the connection or the whole request took longer than allowed
  TooLarge,        // the body passed the cap
  TlsFailed,       // the TLS handshake or the certificate check failed
  NetworkError,    // the connection broke, or the answer was not valid HTTP
  InvalidRequest,  // refused before sending: bad address, scheme or header
  Cancelled,       // cancelled by the caller or by the client going away
};

[[nodiscard]] const char* ToString(HttpResult result);

class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
 public:
  HttpTransfer(HttpMethod method, std::string logName);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  [[nodiscard]] bool IsDone() const { return m_result != HttpResult::Pending; }
  [[nodiscard]] bool IsSuccess() const { return m_result == HttpResult::Ok; }
  [[nodiscard]] HttpResult Result() const { return m_result; }
  // The final answer's status (after redirects); 0 when no answer arrived.
  [[nodiscard]] int Status() const { return m_status; }
  // The body of an Ok or HttpStatus answer, exactly as sent (no content decoding); otherwise empty.
  [[nodiscard]] const std::vector<std::uint8_t>& Body() const { return m_body; }
  [[nodiscard]] std::string_view BodyText() const {
    return {reinterpret_cast<const char*>(m_body.data()), m_body.size()};
  }
  [[nodiscard]] std::vector<std::uint8_t> TakeBody() { return std::move(m_body); }
  // A header of the final answer, by case-insensitive name; the first of repeated ones.
  [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
  [[nodiscard]] const std::vector<HttpHeader>& Headers() const { return m_headers; }
  // A short description of a failure for diagnostics (never the address or the body).
  [[nodiscard]] const std::string& ErrorText() const { return m_errorText; }

  // Ends the transfer at once as Cancelled (no effect once it has ended); the connection is
  // released at the client's next poll.
  void Cancel();

  // For routines: co_await transfer->WaitDone(). Holds the transfer until it has ended.
  [[nodiscard]] WaitUntil WaitDone();

 private:
  friend class HttpClient;
  void Finish(HttpResult result, int status, std::string errorText);

  HttpMethod m_method;
  std::string m_logName;  // host and command path, as the log may show them
  HttpResult m_result = HttpResult::Pending;
  int m_status = 0;
  std::vector<std::uint8_t> m_body;
  std::vector<HttpHeader> m_headers;
  std::string m_errorText;
};

}  // namespace engine
