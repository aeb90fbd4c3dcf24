#pragma once
// The engine's HTTP client, on libcurl's multi interface, for the main thread: Send starts a
// request and returns at once; the network work advances only inside Poll, which never waits. Its
// owner calls Poll once per frame, from an early frame hook (the SDK's request layer does):
//
//   world.AddFrameHook(FramePhase::Early, [&client] { client.Poll(); });
//
// and a routine waits for its answer with `co_await transfer->WaitDone();`. Tests may instead
// call Poll in a loop.
//
// Every request has a connection time-out, a whole-request time-out (a request may set its own), a
// stall time-out and a body cap (HttpSettings);
// TLS certificates and host names are always verified; redirects are followed for GET only, and
// from https only to https. Bodies are handed over exactly as the server sent them (a gzip answer
// stays gzip; see Gzip). The log shows each request's method, host, command path and outcome, and
// never its query, form fields, headers or body.
//
// libcurl is loaded by the first Send (CurlLibrary), so a client that never sends costs nothing
// at start-up; when it cannot be loaded, every request ends at once as NetworkError.
//
// NOTE: host names resolve on libcurl's resolver thread, so Poll does not wait for DNS; but
// cancelling a transfer whose lookup is still running can wait for that lookup to end.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/http_image_decoder.h"
#include "engine/net/http_image_request.h"
#include "engine/net/http_request.h"
#include "engine/net/http_transfer.h"

namespace engine {

struct HttpSettings {
  // Both must be positive; they are measured on the wall clock, checked at each Poll.
  double connectTimeoutSeconds = 10.0;
  double totalTimeoutSeconds = 30.0;
  // A transfer during which no byte moves for this long fails as TimedOut, whatever its
  // whole-request time-out; whole seconds, at least 1.
  double stallTimeoutSeconds = 15.0;
  std::size_t maxBodyBytes = 32u * 1024u * 1024u;
  // Redirects followed by a GET before it fails; a POST never follows one (its 3xx is the answer).
  int maxRedirects = 3;
  // Sent as "User-Agent"; empty sends none.
  std::string userAgent = "kg-engine";
};

class HttpClient {
 public:
  explicit HttpClient(HttpSettings settings = {});
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  // Cancels every transfer still in flight; handles held elsewhere read Cancelled.
  ~HttpClient();

  // Starts a request. A request that cannot be sent (see HttpRequest) comes back already done as
  // InvalidRequest; everything else ends in a later Poll.
  [[nodiscard]] std::shared_ptr<HttpTransfer> Send(HttpRequest request);

  // Downloads and decodes a picture within `limits`. Fails when no decoder has been set.
  [[nodiscard]] std::shared_ptr<HttpImageRequest> GetImage(std::string url,
                                                           HttpImageLimits limits = {});
  void SetImageDecoder(HttpImageDecoder decoder);

  // Advances every transfer as far as it can go without waiting, finishes the ended ones, decodes
  // finished pictures and cancels transfers nobody holds any more. Main thread only.
  void Poll();

  // Transfers in flight, and picture downloads not yet decoded.
  [[nodiscard]] std::size_t ActiveCount() const;
  [[nodiscard]] const HttpSettings& Settings() const { return m_settings; }

 private:
  struct Impl;
  // libcurl's body and header callbacks; `user` is the transfer's libcurl state.
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);
  HttpSettings m_settings;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
