#include "engine/net/url.h"

#include <curl/curl.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

struct CurlFree {
  void operator()(char* p) const { curl_free(p); }
};
using CurlString = std::unique_ptr<char, CurlFree>;

struct UrlHandleFree {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// curl counts lengths in int; longer texts are refused rather than cut.
bool FitsInt(std::string_view text) {
  return text.size() <= static_cast<std::size_t>(INT_MAX);
}

std::string Part(CURLU* url, CURLUPart what, unsigned flags = 0) {
  char* value = nullptr;
  if (curl_url_get(url, what, &value, flags) != CURLUE_OK || value == nullptr) return {};
  const CurlString owned(value);
  return owned.get();
}

}  // namespace

std::string Url::Escape(std::string_view text) {
  if (text.empty() || !FitsInt(text)) return {};
  // Since curl 7.82 the handle argument is unused; no transfer state is involved.
  const CurlString escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped ? std::string(escaped.get()) : std::string();
}

std::optional<std::string> Url::Unescape(std::string_view text) {
  // curl_easy_unescape lets a malformed "%" through unchanged; a malformed escape is an error here.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    auto hex = [](char c) {
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    if (i + 2 >= text.size()) return std::nullopt;
    if (!hex(text[i + 1]) || !hex(text[i + 2])) return std::nullopt;
    i += 2;
  }
  if (text.empty()) return std::string();
  if (!FitsInt(text)) return std::nullopt;
  int length = 0;
  const CurlString decoded(
      curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
  if (!decoded || length < 0) return std::nullopt;
  return std::string(decoded.get(), static_cast<std::size_t>(length));
}

std::optional<UrlParts> Url::Split(std::string_view url) {
  const std::unique_ptr<CURLU, UrlHandleFree> handle(curl_url());
  if (!handle) return std::nullopt;
  const std::string text(url);
  // No default scheme: an address without "http://" or "https://" is refused.
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  UrlParts parts;
  parts.scheme = Part(handle.get(), CURLUPART_SCHEME);
  if (parts.scheme != "http" && parts.scheme != "https") return std::nullopt;
  parts.host = Part(handle.get(), CURLUPART_HOST);
  if (parts.host.empty()) return std::nullopt;
  const std::string port = Part(handle.get(), CURLUPART_PORT);
  if (!port.empty()) parts.port = std::stoi(port);  // curl has checked it is 1..65535
  parts.path = Part(handle.get(), CURLUPART_PATH);
  if (parts.path.empty()) parts.path = "/";
  parts.query = Part(handle.get(), CURLUPART_QUERY);
  return parts;
}

std::string Url::LogName(const UrlParts& parts) {
  std::string shown = parts.host;
  std::size_t segments = 0;
  std::size_t i = 0;
  const std::string& path = parts.path;
  while (i < path.size() && segments < 2) {
    const std::size_t next = path.find('/', i + 1);
    const std::size_t end = next == std::string::npos ? path.size() : next;
    shown.append(path, i, end - i);
    ++segments;
    i = end;
  }
  if (i < path.size() && path.find_first_not_of('/', i) != std::string::npos) shown += "/...";
  if (segments == 0) shown += "/";
  return shown;
}

}  // namespace engine
