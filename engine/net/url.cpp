#include "engine/net/url.h"

#include <cctype>
#include <charconv>
#include <memory>

#include "engine/net/curl_library.h"

namespace engine {
namespace {

// RFC 3986's unreserved characters, the only ones Escape leaves as they are.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Part(const CurlLibrary& curl, CURLU* url, CURLUPart what) {
  char* value = nullptr;
  if (curl.urlGet(url, what, &value, 0) != CURLUE_OK || value == nullptr) return {};
  std::string owned(value);
  curl.free(value);
  return owned;
}

bool HasHttpScheme(std::string_view url) {
  const std::size_t colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https";
}

}  // namespace

// Both escapes are done here rather than by libcurl, byte for byte as curl_easy_escape and
// curl_easy_unescape do them: the SDK escapes its token in the first frame, and loading libcurl
// for that would cost the start-up what deferring it saves.
std::string Url::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      escaped.push_back(ch);
    } else {
      escaped.push_back('%');
      escaped.push_back(kHex[c >> 4]);
      escaped.push_back(kHex[c & 0x0F]);
    }
  }
  return escaped;
}

std::optional<std::string> Url::Unescape(std::string_view text) {
  // A malformed "%" is an error here, where curl_easy_unescape would let it through unchanged.
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded.push_back(text[i]);
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    decoded.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return decoded;
}

std::optional<UrlParts> Url::Split(std::string_view url) {
  // Refused before libcurl is asked, so that an offline SDK (empty or relative addresses) never
  // loads the library and its TLS tree in the middle of a frame.
  if (!HasHttpScheme(url)) return std::nullopt;
  const CurlLibrary* const curl = CurlLibrary::Get();
  if (curl == nullptr) return std::nullopt;
  const auto cleanup = [curl](CURLU* u) { curl->urlCleanup(u); };
  const std::unique_ptr<CURLU, decltype(cleanup)> handle(curl->url(), cleanup);
  if (!handle) return std::nullopt;
  const std::string text(url);
  // No default scheme: an address without "http://" or "https://" is refused.
  if (curl->urlSet(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  UrlParts parts;
  parts.scheme = Part(*curl, handle.get(), CURLUPART_SCHEME);
  if (parts.scheme != "http" && parts.scheme != "https") return std::nullopt;
  parts.host = Part(*curl, handle.get(), CURLUPART_HOST);
  if (parts.host.empty()) return std::nullopt;
  const std::string port = Part(*curl, handle.get(), CURLUPART_PORT);
  // curl has checked the port is a number 1..65535.
  if (!port.empty()) std::from_chars(port.data(), port.data() + port.size(), parts.port);
  parts.path = Part(*curl, handle.get(), CURLUPART_PATH);
  if (parts.path.empty()) parts.path.push_back('/');
  parts.query = Part(*curl, handle.get(), CURLUPART_QUERY);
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
