#include "engine/net/http_client.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/curl_library.h"
#include "engine/net/url.h"

namespace engine {
namespace {

// Headers kept from one answer; a server sending more is not refused, the rest is not kept.
constexpr std::size_t kMaxResponseHeaders = 100;
constexpr std::size_t kMaxResponseHeaderBytes = 64u * 1024u;

long Milliseconds(double seconds) {
  if (!(seconds > 0.0)) return 1;
  return static_cast<long>(std::min(std::ceil(seconds * 1000.0), 1e9));
}

long StallSeconds(double seconds) {
  if (!(seconds >= 1.0)) return 1;
  return static_cast<long>(std::min(std::ceil(seconds), 1e6));
}

bool IsHeaderSafe(const HttpHeader& h) {
  auto hasLineBreak = [](std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos ||
           s.find('\0') != std::string_view::npos;
  };
  return !h.name.empty() && h.name.find(':') == std::string::npos &&
         h.name.find(';') == std::string::npos && h.name.find(' ') == std::string::npos &&
         !hasLineBreak(h.name) && !hasLineBreak(h.value);
}

HttpResult Classify(CURLcode code, bool overCap, bool badFraming) {
  if (overCap) return HttpResult::TooLarge;
  if (badFraming) return HttpResult::NetworkError;
  switch (code) {
    case CURLE_FILESIZE_EXCEEDED:
      return HttpResult::TooLarge;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpResult::ConnectFailed;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpResult::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
      return HttpResult::TlsFailed;
    default:
      // Every request was checked before it was sent, so an unsupported protocol or a malformed
      // address here comes from the answer (a garbage status line, a bad redirect): the server's
      // fault, not a refused request.
      return HttpResult::NetworkError;
  }
}

// One transfer handed to libcurl, with everything libcurl reads while it runs.
struct Active {
  const CurlLibrary* curl = nullptr;
  std::shared_ptr<HttpTransfer> transfer;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  std::size_t maxBody = 0;
  std::size_t headerBytes = 0;
  std::optional<std::string> contentLength;  // of the answer being read
  bool overCap = false;
  bool badFraming = false;

  Active() = default;
  Active(const Active&) = delete;
  Active& operator=(const Active&) = delete;
  ~Active() {
    // The easy handle is detached from the multi handle by the client before this runs.
    if (easy != nullptr) curl->easyCleanup(easy);
    if (mime != nullptr) curl->mimeFree(mime);
    if (headers != nullptr) curl->slistFreeAll(headers);
  }
};

}  // namespace

struct HttpClient::Impl {
  // Both set by the first request: a client that never sends does not load libcurl.
  const CurlLibrary* curl = nullptr;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Active>> active;
  std::vector<std::shared_ptr<HttpImageRequest>> images;
  HttpImageDecoder decoder;

  void Remove(std::size_t index) {
    curl->multiRemoveHandle(multi, active[index]->easy);
    active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
  }

  void PollTransfers() {
    // Transfers cancelled by their callers, or that nobody waits for any more, are let go first.
    for (std::size_t i = active.size(); i-- > 0;) {
      HttpTransfer& t = *active[i]->transfer;
      if (!t.IsDone() && active[i]->transfer.use_count() == 1) t.Cancel();
      if (t.IsDone()) Remove(i);
    }

    int running = 0;
    const CURLMcode rc = curl->multiPerform(multi, &running);
    if (rc != CURLM_OK) Log::Error("net", "libcurl: %s", curl->multiStrerror(rc));

    int queued = 0;
    while (CURLMsg* msg = curl->multiInfoRead(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      const auto it = std::find_if(active.begin(), active.end(),
                                   [msg](const auto& a) { return a->easy == msg->easy_handle; });
      if (it == active.end()) continue;
      Active& a = **it;
      const CURLcode code = msg->data.result;
      long status = 0;
      curl->easyGetinfo(a.easy, CURLINFO_RESPONSE_CODE, &status);
      if (code == CURLE_OK && status >= 200 && status < 300) {
        a.transfer->Finish(HttpResult::Ok, static_cast<int>(status), {});
      } else if (code == CURLE_OK && status >= 100) {
        a.transfer->Finish(HttpResult::HttpStatus, static_cast<int>(status), {});
      } else if (code == CURLE_OK) {
        a.transfer->Finish(HttpResult::NetworkError, 0, "no HTTP status");
      } else {
        const HttpResult result = Classify(code, a.overCap, a.badFraming);
        const char* why = result == HttpResult::TooLarge ? "body over the cap"
                          : a.badFraming                 ? "conflicting Content-Length headers"
                                                         : curl->easyStrerror(code);
        a.transfer->Finish(result, static_cast<int>(status), why);
      }
      Remove(static_cast<std::size_t>(it - active.begin()));
    }
  }
};

HttpClient::HttpClient(HttpSettings settings)
    : m_settings(std::move(settings)), m_impl(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
  while (!m_impl->active.empty()) {
    m_impl->active.back()->transfer->Cancel();
    m_impl->Remove(m_impl->active.size() - 1);
  }
  for (const auto& image : m_impl->images) image->Cancel();
  if (m_impl->multi != nullptr) m_impl->curl->multiCleanup(m_impl->multi);
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
  if (m_impl->curl == nullptr) {
    m_impl->curl = CurlLibrary::Get();
    if (m_impl->curl != nullptr) {
      m_impl->multi = m_impl->curl->multiInit();
      if (m_impl->multi == nullptr) Log::Error("net", "libcurl multi handle cannot be created");
    }
  }
  if (m_impl->curl == nullptr || m_impl->multi == nullptr) {
    // Without libcurl the address cannot even be split: the request fails as the network would.
    auto transfer = std::make_shared<HttpTransfer>(request.method, std::string("(no libcurl)"));
    transfer->Finish(HttpResult::NetworkError, 0, "no libcurl");
    return transfer;
  }
  const CurlLibrary& curl = *m_impl->curl;
  const std::optional<UrlParts> parts = Url::Split(request.url);
  auto transfer = std::make_shared<HttpTransfer>(
      request.method, parts ? Url::LogName(*parts) : std::string("(invalid address)"));
  if (!parts) {
    transfer->Finish(HttpResult::InvalidRequest, 0, "not an absolute http or https address");
    return transfer;
  }
  for (const HttpHeader& h : request.headers) {
    if (!IsHeaderSafe(h)) {
      transfer->Finish(HttpResult::InvalidRequest, 0, "malformed header");
      return transfer;
    }
  }
  // libcurl escapes quotes and line breaks in part names, but a NUL would silently cut one.
  for (const HttpFormField& field : request.form) {
    if (field.name.find('\0') != std::string::npos) {
      transfer->Finish(HttpResult::InvalidRequest, 0, "malformed form field name");
      return transfer;
    }
  }
  auto active = std::make_unique<Active>();
  active->curl = &curl;
  active->transfer = transfer;
  active->maxBody = request.maxBodyBytes.value_or(m_settings.maxBodyBytes);
  active->easy = curl.easyInit();
  CURL* easy = active->easy;
  if (easy == nullptr) {
    transfer->Finish(HttpResult::NetworkError, 0, "no libcurl handle");
    return transfer;
  }

  bool ok = true;
  auto set = [&ok](CURLcode rc) { ok = ok && rc == CURLE_OK; };
  set(curl.easySetopt(easy, CURLOPT_URL, request.url.c_str()));
  set(curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L));
  set(curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                      Milliseconds(m_settings.connectTimeoutSeconds)));
  set(curl.easySetopt(
      easy, CURLOPT_TIMEOUT_MS,
      Milliseconds(request.totalTimeoutSeconds.value_or(m_settings.totalTimeoutSeconds))));
  // Below one byte a second for the stall time-out: the line has stopped.
  set(curl.easySetopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L));
  set(curl.easySetopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds(m_settings.stallTimeoutSeconds)));
  set(curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
  set(curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                      static_cast<curl_off_t>(std::min<std::size_t>(active->maxBody, INT64_MAX))));
  // Bodies are handed over as sent: no Accept-Encoding of curl's own and no automatic decoding.
  set(curl.easySetopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L));
  set(curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &HttpClient::OnBody));
  set(curl.easySetopt(easy, CURLOPT_WRITEDATA, active.get()));
  set(curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, &HttpClient::OnHeader));
  set(curl.easySetopt(easy, CURLOPT_HEADERDATA, active.get()));
  if (!m_settings.userAgent.empty()) {
    set(curl.easySetopt(easy, CURLOPT_USERAGENT, m_settings.userAgent.c_str()));
  }

  if (request.method == HttpMethod::Get) {
    set(curl.easySetopt(easy, CURLOPT_HTTPGET, 1L));
    set(curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl.easySetopt(easy, CURLOPT_MAXREDIRS,
                        static_cast<long>(std::max(0, m_settings.maxRedirects))));
    // A redirect never leaves TLS once it was used.
    set(curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                        parts->scheme == "https" ? "https" : "http,https"));
  } else {
    set(curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L));
    active->mime = curl.mimeInit(easy);
    ok = ok && active->mime != nullptr;
    for (const HttpFormField& field : request.form) {
      if (!ok) break;
      curl_mimepart* part = curl.mimeAddpart(active->mime);
      ok = part != nullptr;
      if (!ok) break;
      set(curl.mimeName(part, field.name.c_str()));
      set(curl.mimeData(part, field.value.data(), field.value.size()));
      set(curl.mimeType(part, "text/plain; charset=utf-8"));
    }
    if (ok) set(curl.easySetopt(easy, CURLOPT_MIMEPOST, active->mime));
  }

  // curl asks "Expect: 100-continue" before larger bodies and then waits for the server; the
  // answer servers give to that varies, so the body is sent at once unless the caller asks.
  const bool callerExpect =
      std::any_of(request.headers.begin(), request.headers.end(),
                  [](const HttpHeader& h) { return EqualsIgnoreCase(h.name, "Expect"); });
  std::vector<std::string> lines;
  if (!callerExpect) lines.emplace_back("Expect:");
  for (const HttpHeader& h : request.headers) {
    // "Name;" is curl's form for a header with an empty value ("Name:" would remove it).
    lines.push_back(h.value.empty() ? h.name + ";" : h.name + ": " + h.value);
  }
  for (const std::string& line : lines) {
    curl_slist* grown = curl.slistAppend(active->headers, line.c_str());
    if (grown == nullptr) {
      ok = false;
      break;
    }
    active->headers = grown;
  }
  set(curl.easySetopt(easy, CURLOPT_HTTPHEADER, active->headers));

  if (!ok) {
    transfer->Finish(HttpResult::InvalidRequest, 0, "request cannot be set up");
    return transfer;
  }
  if (curl.multiAddHandle(m_impl->multi, easy) != CURLM_OK) {
    transfer->Finish(HttpResult::NetworkError, 0, "request cannot be started");
    return transfer;
  }
  m_impl->active.push_back(std::move(active));
  return transfer;
}

std::size_t HttpClient::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* self = static_cast<Active*>(user);
  const std::size_t n = size * count;
  std::vector<std::uint8_t>& body = self->transfer->m_body;
  if (n > self->maxBody - std::min(body.size(), self->maxBody)) {
    self->overCap = true;
    return 0;  // any count other than n aborts the transfer
  }
  body.insert(body.end(), reinterpret_cast<const std::uint8_t*>(data),
              reinterpret_cast<const std::uint8_t*>(data) + n);
  return n;
}

std::size_t HttpClient::OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* self = static_cast<Active*>(user);
  const std::size_t n = size * count;
  const std::string_view line(data, n);
  std::vector<HttpHeader>& headers = self->transfer->m_headers;
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer begins (after a redirect or a 100 Continue): keep only the final one's.
    headers.clear();
    self->headerBytes = 0;
    self->contentLength.reset();
    return n;
  }
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return n;  // the blank line, or a folded line
  self->headerBytes += n;
  const std::string_view name = Trim(line.substr(0, colon));
  const std::string_view value = Trim(line.substr(colon + 1));
  if (EqualsIgnoreCase(name, "Content-Length")) {
    // Two different lengths leave the body's end to guesswork (request smuggling's door): the
    // answer is refused.
    if (self->contentLength && *self->contentLength != value) {
      self->badFraming = true;
      return 0;  // any count other than n aborts the transfer
    }
    self->contentLength = std::string(value);
  }
  if (headers.size() < kMaxResponseHeaders && self->headerBytes <= kMaxResponseHeaderBytes) {
    headers.push_back(HttpHeader{std::string(name), std::string(value)});
  }
  return n;
}

std::shared_ptr<HttpImageRequest> HttpClient::GetImage(std::string url, HttpImageLimits limits) {
  HttpRequest request = HttpRequest::Get(std::move(url));
  request.maxBodyBytes = limits.maxBytes;
  request.totalTimeoutSeconds = limits.totalTimeoutSeconds;
  auto image = std::make_shared<HttpImageRequest>(Send(std::move(request)), limits);
  m_impl->images.push_back(image);
  return image;
}

void HttpClient::SetImageDecoder(HttpImageDecoder decoder) {
  m_impl->decoder = std::move(decoder);
}

void HttpClient::Poll() {
  Impl& impl = *m_impl;
  if (impl.multi != nullptr) impl.PollTransfers();
  // Pictures whose request never reached libcurl are finished here too.
  for (std::size_t i = impl.images.size(); i-- > 0;) {
    HttpImageRequest& image = *impl.images[i];
    if (!image.IsDone() && impl.images[i].use_count() == 1) image.Cancel();
    if (!image.IsDone() && image.m_transfer->IsDone()) image.Complete(impl.decoder);
    if (image.IsDone()) impl.images.erase(impl.images.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

std::size_t HttpClient::ActiveCount() const {
  // A picture download counts as its transfer until that ends, then until it is decoded.
  const auto undecoded =
      std::count_if(m_impl->images.begin(), m_impl->images.end(),
                    [](const auto& i) { return !i->IsDone() && i->m_transfer->IsDone(); });
  return m_impl->active.size() + static_cast<std::size_t>(undecoded);
}

}  // namespace engine
