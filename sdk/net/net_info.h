#pragma once
// One request of the request layer: its command, its full URL, its ordered form fields, and the
// caller's callback with the extra value handed back to it. Fixed once made, except that a failed
// init request becomes a reserve request in place (SetReserve).

#include <any>
#include <string>
#include <string_view>

#include "sdk/net/commands.h"
#include "sdk/net/net_callbacks.h"
#include "sdk/net/net_params.h"

namespace Vemu {

class NetInfo {
 public:
  // URL: `_url` (an endpoint) + "/api" for an API request + the command's path + `_authToken`
  // (the query suffix "?id=..&token=..").
  NetInfo(DL_OnReceive _onReceive, std::any _objectExtra, PostParams _postParams,
          Commands::E _eNetCommand, std::string_view _url, bool _isApi,
          std::string_view _authToken);
  // An analytics batch: command _EVENTS, no extra value, the channel's URL as given.
  NetInfo(DL_OnReceive _onReceive, PostParams _postParams, std::string _urlRequestEvents);

  // The init request's fallback: command _QURATOR_RESERVE and the reserve URL; the callback, the
  // extra value and the fields stay.
  void SetReserve(std::string _urlReserve);

  [[nodiscard]] const DL_OnReceive& _onReceive() const { return mDL_onReceive; }
  [[nodiscard]] const std::any& _objectExtra() const { return m_objectExtra; }
  [[nodiscard]] const std::string& _urlRequest() const { return m_urlRequest; }
  [[nodiscard]] const PostParams& _postParams() const { return ml_postParams; }
  [[nodiscard]] Commands::E _eNetCommand() const { return me_netCommand; }

  // The value of a field, or null when the list has none of that name.
  [[nodiscard]] const std::string* FindParam(std::string_view _key) const;

 private:
  DL_OnReceive mDL_onReceive;
  std::any m_objectExtra;
  std::string m_urlRequest;
  PostParams ml_postParams;
  Commands::E me_netCommand;
};

}  // namespace Vemu
