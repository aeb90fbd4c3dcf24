/*
 * Builds a request's full URL at construction, so that sending it later needs nothing but the
 * record itself.
 */
#include "sdk/net/net_info.h"

namespace Vemu {

NetInfo::NetInfo(DL_OnReceive _onReceive, std::any _objectExtra, PostParams _postParams,
                 Commands::E _eNetCommand, std::string_view _url, bool _isApi,
                 std::string_view _authToken)
    : mDL_onReceive(std::move(_onReceive)),
      m_objectExtra(std::move(_objectExtra)),
      ml_postParams(std::move(_postParams)),
      me_netCommand(_eNetCommand) {
  // The parts are joined as they are: no slash or question mark is added between them, so each
  // part must bring its own.
  m_urlRequest = _url;
  if (_isApi) m_urlRequest += "/api";
  m_urlRequest += Commands::GetValue(_eNetCommand);
  m_urlRequest += _authToken;
}

NetInfo::NetInfo(DL_OnReceive _onReceive, PostParams _postParams, std::string _urlRequestEvents)
    : mDL_onReceive(std::move(_onReceive)),
      m_urlRequest(std::move(_urlRequestEvents)),
      ml_postParams(std::move(_postParams)),
      me_netCommand(Commands::_EVENTS) {}

void NetInfo::SetReserve(std::string _urlReserve) {
  me_netCommand = Commands::_QURATOR_RESERVE;
  m_urlRequest = std::move(_urlReserve);
}

// The first match wins. The pointer leads into this record, so it must not outlive it.
const std::string* NetInfo::FindParam(std::string_view _key) const {
  for (const engine::HttpFormField& field : ml_postParams) {
    if (field.name == _key) return &field.value;
  }
  return nullptr;
}

}  // namespace Vemu
