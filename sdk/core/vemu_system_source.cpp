#include "sdk/core/vemu_system_source.h"

#include "engine/core/screen.h"
#include "engine/system/system.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/net_request.h"

namespace Vemu {

void ConnectSystemSource() {
  DevInfo::SetSystemSource([] {
    DevInfoSystem s;
    s.make = engine::System::DeviceName();
    s.model = engine::System::DeviceModel();
    s.systemLanguage = static_cast<int>(engine::System::Language());
    // The engine knows landscape or portrait; the codes are landscape left and portrait.
    s.screenOrientation =
        engine::Screen::Orientation() == engine::ScreenOrientation::Portrait ? 1 : 3;
    s.screenWidth = engine::Screen::Width();
    s.screenHeight = engine::Screen::Height();
    return s;
  });
  DevInfo::SetCrashError([](std::string_view _className, std::string_view _methodName,
                            std::string_view _code, std::string_view _message) {
    NetRequest::CrashErrorIfAny(_className, _methodName, _code, _message);
  });
}

}  // namespace Vemu
