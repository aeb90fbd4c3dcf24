#pragma once
// The one place where an address is made from a server's domain and a creative's path: every
// picture, video and click-through of the house creatives and the game top goes through Join.
//
// A domain is "https://host[:port]" with nothing after it; plain "http://" only for a loopback
// host (IsLoopbackHost: localhost, *.localhost, 127.x.x.x, [::1]) and only when the build allows it
// (m_allowLoopbackHttp, off in shipped builds); "res://" names the program's own resources folder.
// A path starts with a single "/" and holds no "@", "\", control character or white space; under
// "res://" it is a plain relative resource path ([A-Za-z0-9_./-], no ".."). The joined address
// keeps the domain's host and is at most kMaxLength characters. Anything else is refused: Join
// answers "" and logs one warning, and the caller neither downloads nor opens anything.

#include <cstddef>
#include <string>
#include <string_view>

namespace Vemu {

class UrlJoin {
 public:
  UrlJoin() = delete;

  static constexpr std::size_t kMaxLength = 2048;
  static constexpr std::string_view kResourceDomain = "res://";

  // Whether a server's domain may be stored and used (see above; "res://" is the program's own,
  // never a server's).
  [[nodiscard]] static bool IsDomainValid(std::string_view _domain, bool _allowLoopbackHttp);
  [[nodiscard]] static bool IsDomainValid(std::string_view _domain);
  // _domain + _path, or "" (one warning naming what was refused) when either is refused.
  [[nodiscard]] static std::string Join(std::string_view _domain, std::string_view _path,
                                        bool _allowLoopbackHttp);
  // The same with the build's setting.
  [[nodiscard]] static std::string Join(std::string_view _domain, std::string_view _path);
  // The resource path of a joined "res://" address ("" for any other address).
  [[nodiscard]] static std::string ResourcePath(std::string_view _url);
  // The build's m_allowLoopbackHttp.
  [[nodiscard]] static bool AllowLoopbackHttp();
  // A host (without its port) that always names this machine: localhost and *.localhost (any
  // case), 127.a.b.c written as four decimal numbers up to 255, and [::1]. The request layer's
  // plain-http endpoints are judged by the same rule.
  [[nodiscard]] static bool IsLoopbackHost(std::string_view _host);
};

}  // namespace Vemu
