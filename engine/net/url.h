#pragma once
// Percent-encoding for query and path parts (exactly libcurl's, without loading it), and the split
// of an address into its parts (on libcurl), so that no caller hand-rolls either. Build addresses
// from fixed parts plus escaped values: Url::Escape turns every byte outside A-Z a-z 0-9 - . _ ~
// into %XX, so an outside value can never add a "?", "&", "/" or "#" of its own.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UrlParts {
  std::string scheme;  // lower case: "http", "https"
  std::string host;    // without port
  int port = 0;        // 0 when the address gives none
  std::string path;    // "/" when the address gives none; still percent-encoded
  std::string query;   // without the "?"; empty when none
};

class Url {
 public:
  [[nodiscard]] static std::string Escape(std::string_view text);
  // The decoded bytes, or empty for malformed input ("%G1", a "%" at the end).
  [[nodiscard]] static std::optional<std::string> Unescape(std::string_view text);
  // The parts of an absolute http or https address; empty for anything else, and when libcurl
  // cannot be loaded.
  [[nodiscard]] static std::optional<UrlParts> Split(std::string_view url);
  // What may be written to the log about a request: the host and the first two path segments
  // (enough to name the command; deeper segments can carry ids). Never the query.
  [[nodiscard]] static std::string LogName(const UrlParts& parts);
};

}  // namespace engine
