/*
 * Searches the table entry by entry and reports a call that fits none with its full signature;
 * dropping the call is left to the caller.
 */
#include "sdk/net/proxy_callbacks.h"

#include <string>

#include "engine/core/log.h"

namespace Vemu {

bool IsKnownProxyCallback(const std::vector<ProxyCallback>& _callbacks, std::string_view _method,
                          const engine::JavaArgs& _args, std::string_view _owner,
                          std::string_view _interface) {
  for (const ProxyCallback& callback : _callbacks) {
    // A name match alone is not enough, so one method may have several entries with different
    // parameter kinds.
    if (callback.method == _method && engine::JavaArgsMatch(callback.params, _args)) return true;
  }
  engine::Log::Error("vemu", "%.*s: no callback %s in %.*s: dropped",
                     static_cast<int>(_owner.size()), _owner.data(),
                     engine::JavaSignature(_method, _args).c_str(),
                     static_cast<int>(_interface.size()), _interface.data());
  return false;
}

}  // namespace Vemu
