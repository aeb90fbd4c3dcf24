#pragma once
// The SDK centre: the one object through which the game uses the SDK, made from the template
// "Vemu/vemuCenter" at start-up and kept for the whole process. Create and Init build the SDK in
// this order: the centre's object (kept across scene loads, screen kept awake), the local store,
// the curator, the ads facade, the reminder (when the template turns it on), the timer, the
// request layer, the device record, the SDK core and its bridge, which asks the plug-in for the
// client identity. The first configuration answer makes the curator call OnQuratorInitFirst:
// the SDK's screens are built, the timer starts, analytics are set up, and the SDK is ready.
//
// Ready is reported once per process: the creation's result callback first, then, in the order
// they came, every IsVemu call made while start-up was running.
//
// The server endpoints, the account id and the token are settings of the template; the runtime's
// --config file overrides any setting of the template by name.
//
// Main thread only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "sdk/base/e_vemu_result.h"
#include "sdk/base/i_vemu_center_sdk.h"
#include "sdk/seam/i_vemu_center.h"
#include "sdk/seam/i_vemu_center_extra.h"
#include "sdk/views/i_vemu_center_views.h"

namespace Vemu {

class VemuCenter final : public engine::Component,
                         public IVemuCenter,
                         public IVemuCenterExtra,
                         public IVemuCenterSdk,
                         public IVemuCenterViews {
 public:
  static constexpr const char* M_SDK_VERSION_FULL = "6.1.4.3";
  static constexpr std::string_view mk_music = "mk_musicVemuSetting";
  static constexpr std::string_view mk_sound = "mk_soundVemuSetting";
  static constexpr std::string_view kTemplate = "Vemu/vemuCenter";
  // The setting of the child lock (--kiosk sets it for the run): leaving asks the parental gate.
  static constexpr std::string_view kChildLockSetting = "childLock";

  ~VemuCenter() override;

  [[nodiscard]] static const char* SDK_VERSION_FULL() { return M_SDK_VERSION_FULL; }
  [[nodiscard]] static VemuCenter* Instance() { return mi_instance; }

  // Makes the centre from its template and initialises it; _ALREADY_INSTALLED at once when it
  // exists. A missing or unreadable template logs one line saying so and answers _ERROR at once
  // (templateBroken() is true from then on: trying again cannot mend it).
  static void Create(DL_OnResult _onResult);
  [[nodiscard]] static bool templateBroken() { return m_isTemplateBroken; }
  // Ends every part of the SDK that start-up made (tests); call while the centre's world lives.
  static void Shutdown();
  void Init(DL_OnResult _onResult);
  // The curator's first configuration has been applied: builds the screens and reports ready;
  // calls `_onDone` (the curator's continuation) last.
  void OnQuratorInitFirst(DL_OnDone _onDone);

  // Whether start-up has reported ready.
  [[nodiscard]] bool _isReady() const { return m_isReady; }
  // Calls `_onDone` once the SDK is ready: at once when it is.
  void WhenReady(DL_OnDone _onDone);

  void Load(const engine::FieldReader& _fields) override;
  void OnDestroy() override;
  // The pause hook: the engine reports the app paused or resumed.
  void OnAppPause(bool _isPause);

  // IVemuCenter.
  [[nodiscard]] bool GetMusic() const override;
  [[nodiscard]] bool GetSound() const override;
  void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void AppQuit() override;

  // IVemuCenterExtra.
  void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;

  // IVemuCenterSdk.
  [[nodiscard]] engine::Component& routineHost() override { return *m_routineHost; }
  [[nodiscard]] int GetLanguage() const override;
  void ShowParentControl(DL_OnButtonResponce _onButtonResponce) override;
  void GetData(DL_OnGetData _onGetData) override;
  void ChangeOrientation(int _screenOrientation) override;
  void AddEvents(std::string_view _name, std::string_view _subName, std::string_view _extra,
                 float _value) override;
  [[nodiscard]] std::string urlYourSite() const override { return m_urlYourSite; }
  void RateApp(DL_OnButtonResponce _onButtonResponce) override;
  bool RateAppGotoMarket() override;
  bool OpenSite() override;
  bool MoreGames() override;
  void SharedLink(std::string_view _title, std::string_view _link) override;
  void SharedImage(std::string_view _titleOrUrl, std::string_view _imageName,
                   std::string_view _imageType) override;
  void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) override;
  void SetMusic(bool _status) override;
  void SetSound(bool _status) override;

  // IVemuCenterViews (the rest is shared with IVemuCenterSdk).
  [[nodiscard]] bool GetMusic() override { return std::as_const(*this).GetMusic(); }
  [[nodiscard]] bool GetSound() override { return std::as_const(*this).GetSound(); }
  [[nodiscard]] std::string appIdentifier() const override;
  bool OpenUrl(const std::string& _url) override;

  [[nodiscard]] bool _isEventsActive() const { return m_isEventsActive; }

 private:
  void OnViewsReady(DL_OnDone _onDone);
  void ClearSlots();

  static inline VemuCenter* mi_instance = nullptr;
  static inline bool m_isTemplateBroken = false;

  bool m_isEventsActive = false;
  int m_pauseListener = 0;  // AppPause's handle while the centre listens
  std::string m_eventsUID;
  std::string m_developerName;
  std::string m_urlYourSite;
  bool m_isNotification = false;
  bool m_isAddNotificationDefault = false;
  DL_OnResult mDL_onResult;
  engine::Component* m_routineHost = this;
  bool m_isReady = false;
  std::vector<DL_OnDone> ml_onReady;
};

}  // namespace Vemu
