#pragma once
// Read access to the device information record. The system's own values (make, model, language,
// orientation, screen size) are read anew on every call; the rest are the record's fields.

#include <string>

namespace Vemu {

class IDevInfo {
 public:
  IDevInfo() = default;
  IDevInfo(const IDevInfo&) = delete;
  IDevInfo& operator=(const IDevInfo&) = delete;
  virtual ~IDevInfo() = default;

  [[nodiscard]] virtual std::string PACKAGE_NAME() const = 0;
  [[nodiscard]] virtual std::string STORE_TYPE() const = 0;
  [[nodiscard]] virtual std::string GENDER() const = 0;
  [[nodiscard]] virtual int YOB() const = 0;
  [[nodiscard]] virtual int CLIENT_TYPE() const = 0;
  [[nodiscard]] virtual std::string CLIENT_ID() const = 0;
  [[nodiscard]] virtual std::string OPERATING_SYSTEM_VERSION() const = 0;
  [[nodiscard]] virtual std::string MAKE() const = 0;
  [[nodiscard]] virtual std::string MODEL() const = 0;
  [[nodiscard]] virtual std::string BUNDLE_CODE() const = 0;
  [[nodiscard]] virtual std::string DEVICE_LANGUAGE() const = 0;
  [[nodiscard]] virtual int SCREEN_ORIENTATION() const = 0;
  [[nodiscard]] virtual int SCREEN_HEIGHT() const = 0;
  [[nodiscard]] virtual int SCREEN_WIDTH() const = 0;
};

// What the SDK core writes: the plug-in's client identity.
class IDevInfoW {
 public:
  IDevInfoW() = default;
  IDevInfoW(const IDevInfoW&) = delete;
  IDevInfoW& operator=(const IDevInfoW&) = delete;
  virtual ~IDevInfoW() = default;

  virtual void OnCreate(int _clientType, const std::string& _clientId,
                        const std::string& _operating_system_version,
                        const std::string& _bundle_code) = 0;
};

}  // namespace Vemu
