#include "engine/net/url.h"

#include <curl/curl.h>

#include <charconv>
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
  // curl has checked the port is a number 1..65535.
  if (!port.empty()) std::from_chars(port.data(), port.data() + port.size(), parts.port);
  parts.path = Part(handle.get(), CURLUPART_PATH);
  if (parts.path.empty()) parts.path.push_back('/');
  parts.query = Part(handle.get(), CURLUPART_QUERY);
  return parts;
}

std::string Url::LogName(const UrlParts& parts) {
  const std::string_view path = parts.path.empty() ? std::string_view("/") : parts.path;
  // The end of the second segment: the second "/" after the leading one, or the whole path.
  std::size_t cut = path.size();
  const std::size_t second = path.find('/', 1);
  if (second != std::string_view::npos) {
    const std::size_t third = path.find('/', second + 1);
    if (third != std::string_view::npos) cut = third;
  }
  const bool deeper = path.find_first_not_of('/', cut) != std::string_view::npos;
  std::string shown;
  shown.reserve(parts.host.size() + cut + 4);
  shown.append(parts.host);
  shown.append(path.substr(0, cut));
  if (deeper) shown.append("/...");
  return shown;
}

}  // namespace engine
