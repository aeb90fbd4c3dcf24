#pragma once
// The addresses that the request layer composes from settings and ids. Every value that does not
// come from the code itself (account id, token, store type) is percent-encoded, so that none can
// add a path, a query or a fragment of its own.

#include <string>
#include <string_view>

namespace Vemu {

class NetUrls {
 public:
  NetUrls() = delete;

  // The query suffix of API requests: "?id=" + account id + "&token=" + token.
  [[nodiscard]] static std::string AuthToken(std::string_view _accountId, std::string_view _token);
  // The reserve copy of the init answer: server + "/stat/init/" + store type + "/" + account id.
  [[nodiscard]] static std::string Reserve(std::string_view _urlReserve,
                                           std::string_view _storeType,
                                           std::string_view _accountId);
  // The analytics channel: the first "NN" of the host replaced by "0" + `_digit` (1 or 2), then
  // "/api/events". An address whose host has no "NN" is used as it is.
  [[nodiscard]] static std::string Events(std::string_view _urlEvents, int _digit);
  // The host of an address, for log lines ("" when it is not an absolute http(s) address).
  [[nodiscard]] static std::string Host(std::string_view _url);
};

}  // namespace Vemu
