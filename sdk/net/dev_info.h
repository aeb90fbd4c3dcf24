#pragma once
// The device information record: one per process, made at start-up with the package name and
// store type (DevInfo::Create), completed with the plug-in's client identity (OnCreate). Before
// OnCreate the identity fields keep their construction values.
//
// The system's values (device name and model, language, orientation, screen size) are read on
// every call from the engine's system services and screen (EngineSystem), unless a source is set
// (SetSystemSource: tests, or a platform with values of its own); setting an empty source goes
// back to the engine's. The OS version is the plug-in's, given to OnCreate.
//
// Threads: main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/net/dev_info_base.h"
#include "sdk/net/i_dev_info.h"
#include "sdk/seam/e_store_type.h"

namespace Vemu {

// What the system reports now. The defaults are those of a source that knows nothing.
struct DevInfoSystem {
  std::string make = "Desktop";  // the machine's maker; a fixed text when unknown
  std::string model = "PC";      // the device model
  int systemLanguage = 10;       // the platform's system-language number (10 English)
  int screenOrientation = 3;     // 1 portrait, 2 upside down, 3 landscape left, 4 right
  int screenWidth = 1280;        // pixels
  int screenHeight = 720;        // pixels
};

// A crash error for the request layer: class, method, code and text.
using DL_OnCrashError =
    std::function<void(std::string_view _className, std::string_view _methodName,
                       std::string_view _code, std::string_view _message)>;

class DevInfo final : public DevInfoBase, public IDevInfo, public IDevInfoW {
 public:
  // Makes the record the first time; later calls do nothing.
  static void Create(std::string_view _packageName, EStoreType _eStoreType);
  [[nodiscard]] static IDevInfo* _this() { return mi_this; }
  [[nodiscard]] static IDevInfoW* _thisW() { return mi_this; }
  // The values of a record before the SDK has made one (store type 0, nothing known of the
  // client), so that requests sent that early still carry every field the servers expect.
  [[nodiscard]] static const IDevInfo& Unknown();
  // Forgets the record (tests).
  static void Destroy();

  // Replaces where the system's values come from; an empty source means EngineSystem.
  static void SetSystemSource(std::function<DevInfoSystem()> _source);
  // Reads the engine's system services for the record: the start-up connection, in one call
  // (the default source already does the same).
  static void ConnectEngineSystem() { SetSystemSource({}); }
  [[nodiscard]] static DevInfoSystem GetSystem();
  // The values the engine reports now: the device's name and model (read once per process), the
  // system language, the window's orientation (1 portrait, 3 landscape) and size in pixels.
  [[nodiscard]] static DevInfoSystem EngineSystem();
  // Where OnCreate sends its crash error (the request layer's CrashError); until set, the
  // error is logged.
  static void SetCrashError(DL_OnCrashError _onCrashError);

  // The two-letter code of a system-language number ("EN" for every language without its own).
  [[nodiscard]] static const char* LanguageCode(int _systemLanguage);

  // IDevInfoW. An empty id falls back to the one stored in the local store; with none stored the
  // id stays empty and a crash error ("DevInfo", "OnCreate", "401") is sent.
  void OnCreate(int _clientType, const std::string& _clientId,
                const std::string& _operating_system_version,
                const std::string& _bundle_code) override;

  // IDevInfo.
  [[nodiscard]] std::string PACKAGE_NAME() const override { return m_packageName; }
  [[nodiscard]] std::string STORE_TYPE() const override { return m_storeType; }
  [[nodiscard]] std::string GENDER() const override { return m_gender; }
  [[nodiscard]] int YOB() const override { return m_yob; }
  [[nodiscard]] int CLIENT_TYPE() const override { return m_clientType; }
  [[nodiscard]] std::string CLIENT_ID() const override { return m_clientId; }
  [[nodiscard]] std::string OPERATING_SYSTEM_VERSION() const override {
    return m_operating_system_version;
  }
  [[nodiscard]] std::string MAKE() const override { return GetSystem().make; }
  [[nodiscard]] std::string MODEL() const override { return GetSystem().model; }
  [[nodiscard]] std::string BUNDLE_CODE() const override { return m_bundle_code; }
  [[nodiscard]] std::string DEVICE_LANGUAGE() const override {
    return LanguageCode(GetSystem().systemLanguage);
  }
  [[nodiscard]] int SCREEN_ORIENTATION() const override { return GetSystem().screenOrientation; }
  [[nodiscard]] int SCREEN_HEIGHT() const override { return GetSystem().screenHeight; }
  [[nodiscard]] int SCREEN_WIDTH() const override { return GetSystem().screenWidth; }

 private:
  DevInfo(std::string_view _packageName, EStoreType _eStoreType);

  static DevInfo* mi_this;
};

}  // namespace Vemu
