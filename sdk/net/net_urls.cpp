/*
 * Joins server addresses with paths and escaped ids, and takes the host back out of an address for
 * the log. Servers are joined as they stand, so one that ends in "/" would give a double slash.
 */
#include "sdk/net/net_urls.h"

#include "engine/net/url.h"
#include "sdk/net/commands.h"

namespace Vemu {

std::string NetUrls::AuthToken(std::string_view _accountId, std::string_view _token) {
  return "?id=" + engine::Url::Escape(_accountId) + "&token=" + engine::Url::Escape(_token);
}

std::string NetUrls::Reserve(std::string_view _urlReserve, std::string_view _storeType,
                             std::string_view _accountId) {
  std::string url(_urlReserve);
  url += "/stat/init/";
  url += engine::Url::Escape(_storeType);
  url += '/';
  url += engine::Url::Escape(_accountId);
  return url;
}

std::string NetUrls::Events(std::string_view _urlEvents, int _digit) {
  std::string url(_urlEvents);
  // The host runs from after "://" to the first "/", ":", "?" or "#".
  const std::size_t scheme = url.find("://");
  // An address without a scheme is searched from its start.
  const std::size_t hostBegin = scheme == std::string::npos ? 0 : scheme + 3;
  std::size_t hostEnd = url.find_first_of("/:?#", hostBegin);
  if (hostEnd == std::string::npos) hostEnd = url.size();
  const std::size_t nn = url.find("NN", hostBegin);
  // A match past the host is left alone, so "NN" in a path survives. With digit 2, "sNN.host:80"
  // becomes "s02.host:80"; a digit other than 2 counts as 1.
  if (nn != std::string::npos && nn + 2 <= hostEnd) {
    url.replace(nn, 2, std::string("0") + static_cast<char>('0' + (_digit == 2 ? 2 : 1)));
  }
  url += "/api";
  url += Commands::GetValue(Commands::_EVENTS);
  return url;
}

std::string NetUrls::Host(std::string_view _url) {
  const std::optional<engine::UrlParts> parts = engine::Url::Split(_url);
  return parts ? parts->host : std::string();
}

}  // namespace Vemu
