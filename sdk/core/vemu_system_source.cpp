/*
 * Wires DevInfo to its surroundings: one call binds the engine's system values, and a captureless
 * lambda forwards crash errors, their four texts unchanged, to NetRequest.
 */
#include "sdk/core/vemu_system_source.h"

#include "sdk/net/dev_info.h"
#include "sdk/net/net_request.h"

namespace Vemu {

void ConnectSystemSource() {
  DevInfo::ConnectEngineSystem();
  DevInfo::SetCrashError([](std::string_view _className, std::string_view _methodName,
                            std::string_view _code, std::string_view _message) {
    NetRequest::CrashErrorIfAny(_className, _methodName, _code, _message);
  });
}

}  // namespace Vemu
