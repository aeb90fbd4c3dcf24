/*
 * Checks a domain and a path separately, then joins them as plain text, with no escaping or
 * normalizing. DomainHost picks the scheme and HostOf parses the authority; an empty view from
 * either means refusal, which IsDomainValid and Join pass on to the caller. Resource addresses
 * take a branch of their own with a narrower path alphabet. The views the helpers return point
 * into the caller's text and are usable only while it lives. The overloads without a flag read the
 * loopback permission from the current settings on each call.
 */
#include "sdk/base/url_join.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "sdk/base/vemu_settings.h"

namespace Vemu {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";

bool IsHostChar(char _c) {
  // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
  return std::isalnum(static_cast<unsigned char>(_c)) != 0 || _c == '-' || _c == '.';
}

// The host of "host[:port]" (brackets kept for IPv6); "" when the authority is malformed.
std::string_view HostOf(std::string_view _authority) {
  if (_authority.empty()) return {};
  std::size_t hostEnd = 0;
  if (_authority.front() == '[') {
    hostEnd = _authority.find(']');
    // The index of "]" is below 2 only for "[]", an address with nothing between the brackets.
    if (hostEnd == std::string_view::npos || hostEnd < 2) return {};
    for (const char c : _authority.substr(1, hostEnd - 1)) {
      if (std::isxdigit(static_cast<unsigned char>(c)) == 0 && c != ':') return {};
    }
    ++hostEnd;
  } else {
    while (hostEnd < _authority.size() && IsHostChar(_authority[hostEnd])) ++hostEnd;
    if (hostEnd == 0) return {};
    const std::string_view host = _authority.substr(0, hostEnd);
    if (host.front() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos) {
      return {};
    }
  }
  // What follows the host must be a whole port or nothing. "a.com:8080" leaves ":8080" and passes,
  // while "a.com/" or "a.com@b" leaves a rest without the leading colon and is refused.
  const std::string_view rest = _authority.substr(hostEnd);
  if (!rest.empty()) {
    // At most six characters means at most five digits, so the sum below stays within 99999 and
    // cannot overflow before the range check.
    if (rest.front() != ':' || rest.size() < 2 || rest.size() > 6) return {};
    int port = 0;
    for (const char c : rest.substr(1)) {
      if (std::isdigit(static_cast<unsigned char>(c)) == 0) return {};
      port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return {};
  }
  return _authority.substr(0, hostEnd);
}

// The host of a domain, or "" when the domain is refused.
std::string_view DomainHost(std::string_view _domain, bool _allowLoopbackHttp) {
  if (_domain.starts_with(kHttps)) return HostOf(_domain.substr(kHttps.size()));
  if (_domain.starts_with(kHttp)) {
    const std::string_view host = HostOf(_domain.substr(kHttp.size()));
    // A malformed authority gives an empty host, which is no loopback host either, so it stays
    // refused whatever the flag says.
    return _allowLoopbackHttp && UrlJoin::IsLoopbackHost(host) ? host : std::string_view{};
  }
  return {};
}

bool IsPathValid(std::string_view _path) {
  // A lone "/" is too short and is refused too, so a domain's bare root cannot be joined.
  if (_path.size() < 2 || _path[0] != '/' || _path[1] == '/') return false;
  for (const char c : _path) {
    const auto u = static_cast<unsigned char>(c);
    // Below 0x21 lie the control characters and the space. Bytes from 0x80 up pass, so UTF-8 text
    // in a path is kept as it is.
    if (c == '@' || c == '\\' || u < 0x21 || u == 0x7f) return false;
  }
  return true;
}

bool IsResourcePathValid(std::string_view _path) {
  if (_path.empty() || _path.front() == '/') return false;
  for (const char c : _path) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_' && c != '.' && c != '/' &&
        c != '-') {
      return false;
    }
  }
  std::size_t start = 0;
  // The "<=" gives a trailing slash one more round: for "a/" start reaches 2, the size, the part
  // is empty and the path is refused.
  while (start <= _path.size()) {
    const std::size_t end = std::min(_path.find('/', start), _path.size());
    const std::string_view part = _path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Refuse(const char* _why, std::string_view _domain) {
  // The path is the server's text: only its reason is logged, with the domain's length.
  engine::Log::Warning("sdk", "address refused: %s (domain of %zu characters)", _why,
                       _domain.size());
  return {};
}

}  // namespace

bool UrlJoin::IsLoopbackHost(std::string_view _host) {
  std::string name(_host);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name == "localhost" || name == "[::1]") return true;
  // ".localhost" has ten characters, so a longer name has at least one character in front of the
  // dot.
  if (name.size() > 10 && name.ends_with(".localhost")) return true;
  if (!name.starts_with("127.")) return false;
  int parts = 0;
  std::size_t from = 0;
  while (from <= name.size()) {
    const std::size_t dot = std::min(name.find('.', from), name.size());
    const std::string_view part = std::string_view(name).substr(from, dot - from);
    // The length and digit tests come before stoi, which would otherwise throw on text or on a
    // number too large for int.
    if (part.empty() || part.size() > 3 ||
        part.find_first_not_of("0123456789") != std::string_view::npos ||
        std::stoi(std::string(part)) > 255) {
      return false;
    }
    ++parts;
    from = dot + 1;
  }
  return parts == 4;
}

bool UrlJoin::AllowLoopbackHttp() {
  return VemuSettings::Current().m_allowLoopbackHttp;
}

bool UrlJoin::IsDomainValid(std::string_view _domain, bool _allowLoopbackHttp) {
  if (_domain.size() > kMaxLength) return false;
  return !DomainHost(_domain, _allowLoopbackHttp).empty();
}

bool UrlJoin::IsDomainValid(std::string_view _domain) {
  return IsDomainValid(_domain, AllowLoopbackHttp());
}

std::string UrlJoin::Join(std::string_view _domain, std::string_view _path,
                          bool _allowLoopbackHttp) {
  if (_domain.size() + _path.size() > kMaxLength) return Refuse("too long", _domain);
  // Tested before DomainHost, which knows only the two web schemes and would refuse this domain.
  // The loopback flag plays no part here.
  if (_domain == kResourceDomain) {
    if (!IsResourcePathValid(_path.starts_with('/') ? _path.substr(1) : std::string_view{})) {
      return Refuse("not a resource path", _domain);
    }
    return std::string(_domain) + std::string(_path.substr(1));
  }
  const std::string_view host = DomainHost(_domain, _allowLoopbackHttp);
  if (host.empty()) return Refuse("not an https domain", _domain);
  if (!IsPathValid(_path)) return Refuse("unsafe path", _domain);
  std::string url = std::string(_domain) + std::string(_path);
  // The path cannot move the host (it starts with one "/"); checked again on the whole address.
  const std::size_t scheme = url.find("://") + 3;
  const std::size_t authorityEnd = url.find_first_of("/?#", scheme);
  if (HostOf(std::string_view(url).substr(scheme, authorityEnd - scheme)) != host) {
    return Refuse("host changed", _domain);
  }
  return url;
}

std::string UrlJoin::Join(std::string_view _domain, std::string_view _path) {
  return Join(_domain, _path, AllowLoopbackHttp());
}

std::string UrlJoin::ResourcePath(std::string_view _url) {
  if (!_url.starts_with(kResourceDomain)) return {};
  const std::string_view path = _url.substr(kResourceDomain.size());
  return IsResourcePathValid(path) ? std::string(path) : std::string{};
}

}  // namespace Vemu
