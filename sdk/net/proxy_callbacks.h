#pragma once
// The callbacks a plug-in proxy accepts, by method name and parameter kinds: both bridges (the
// client's and the ad units') check every call against their table on the plug-in's thread and
// drop, with one log line, what their interface does not have.

#include <string_view>
#include <vector>

#include "engine/bridge/java_methods.h"
#include "engine/bridge/java_value.h"

namespace Vemu {

struct ProxyCallback {
  std::string_view method;
  std::vector<engine::JavaType> params;
};

// Whether `_method` with `_args` is one of `_callbacks`; logs "<_owner>: no callback ... in
// <_interface>: dropped" when it is not.
[[nodiscard]] bool IsKnownProxyCallback(const std::vector<ProxyCallback>& _callbacks,
                                        std::string_view _method, const engine::JavaArgs& _args,
                                        std::string_view _owner, std::string_view _interface);

}  // namespace Vemu
