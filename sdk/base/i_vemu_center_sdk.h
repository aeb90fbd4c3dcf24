#pragma once
// The SDK centre's operations for the SDK's own screens and services, beside what the game uses
// (IVemuCenter, IVemuCenterExtra): the routine host, the language, the parental gate on its own,
// device data, orientation, analytics, the store and site pages, sharing, the camera permission,
// the rate screen and the music and sound switches. SDK start-up sets the slot with the others.
// Main thread only; every callback is called at most once, on the main thread.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/seam/vemu_callbacks.h"

namespace engine {
class Component;
}

namespace Vemu {

using DL_OnGetData = std::function<void(
    const std::string& _clientId, int _clientType, const std::string& _storeType,
    const std::string& _operatingSystemVersion, const std::string& _packageName,
    const std::string& _bundleCode, const std::string& _deviceLanguage, int _eStoreType)>;

class IVemuCenterSdk {
 public:
  IVemuCenterSdk() = default;
  IVemuCenterSdk(const IVemuCenterSdk&) = delete;
  IVemuCenterSdk& operator=(const IVemuCenterSdk&) = delete;
  virtual ~IVemuCenterSdk() = default;

  // The object whose routines the SDK runs on (the centre itself).
  [[nodiscard]] virtual engine::Component& routineHost() = 0;
  [[nodiscard]] virtual int GetLanguage() const = 0;
  // The parental gate on its own, behind the touch blockers without the backdrop; the blockers
  // go down after _onButtonResponce has been called, whatever the answer.
  virtual void ShowParentControl(DL_OnButtonResponce _onButtonResponce) = 0;
  // Nothing without a callback or before the device record exists.
  virtual void GetData(DL_OnGetData _onGetData) = 0;
  virtual void ChangeOrientation(int _screenOrientation) = 0;
  // Dropped while analytics are off.
  virtual void AddEvents(std::string_view _name, std::string_view _subName, std::string_view _extra,
                         float _value) = 0;

  [[nodiscard]] virtual std::string urlYourSite() const = 0;
  virtual void RateApp(DL_OnButtonResponce _onButtonResponce) = 0;
  // The app's store page, the developer's site page for this app, the developer's store page.
  // Each false when nothing could be started to open it (no opener installed).
  virtual bool RateAppGotoMarket() = 0;
  virtual bool OpenSite() = 0;
  virtual bool MoreGames() = 0;
  virtual void SharedLink(std::string_view _title, std::string_view _link) = 0;
  virtual void SharedImage(std::string_view _titleOrUrl, std::string_view _imageName,
                           std::string_view _imageType) = 0;
  // One request at a time; a second one while the first is pending is answered _ESC at once.
  virtual void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) = 0;

  // The settings screen's switches; true is on.
  virtual void SetMusic(bool _status) = 0;
  virtual void SetSound(bool _status) = 0;

  [[nodiscard]] static IVemuCenterSdk* _this() { return mi_this; }
  static void Set_this(IVemuCenterSdk* _center) { mi_this = _center; }

 private:
  static inline IVemuCenterSdk* mi_this = nullptr;
};

}  // namespace Vemu
