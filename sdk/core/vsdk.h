#pragma once
// The SDK core: owns the bridge to the native client plug-in, asks it for the client identity at
// start-up and, once it has it, sends the first configuration request; passes the SDK's requests
// to the plug-in and its answers to the device record, the request layer, the curator and the
// views. One per process, made during start-up (VSDK::Create), never destroyed while it runs.
//
// Start-up does not wait for the plug-in without limit: if the client identity has not come
// within the centre's m_clientIdTimeoutSeconds, start-up goes on as if it had come empty (the
// stored identity is used). A later answer still completes the device record.
//
// Quitting (AppQuit) sends the final play time first, tells the plug-in, then waits until that
// report has left or m_quitReportSeconds have passed, and only then stops the SDK's routines and
// ends the program.
//
// Threads: main thread. The bridge hands the plug-in's answers to the main-thread dispatcher,
// so every IOnVSDK method runs on the main thread.

#include <memory>

#include "engine/routine/routine.h"
#include "sdk/base/i_on_vsdk.h"
#include "sdk/base/i_vsdk.h"
#include "sdk/net/client.h"

namespace Vemu {

class VSDK final : public IVSDK, public IOnVSDK {
 public:
  // Makes the core and its bridge if there is none.
  static void Create();
  [[nodiscard]] static VSDK* Instance() { return mi_instance.get(); }
  // Forgets the core and its bridge (tests).
  static void Destroy();

  // Asks the plug-in for the client identity; Starting follows its answer or the time-out.
  void GetClientID();
  // The first configuration request, with the ad unit types in use.
  void Starting();
  // Asks for the install referrer while the install has not been reported.
  void GetInstallRefferer();

  // "0,1,3": the server numbers of the ad unit types in use (banner, interstitial, reward, game
  // top), "" for none.
  [[nodiscard]] static std::string AdUnitTypesInUse();
  [[nodiscard]] bool _isStarted() const { return m_isStarted; }
  [[nodiscard]] bool _isQuitting() const { return m_isQuitting; }

  // IVSDK.
  void ChangeOrientation(int _screenOrientation) override;
  void SetContentRating(int _contentRating) override;
  void AddNetworkInit(int _eAdNetworkType) override;
  [[nodiscard]] float BannerGetHeight() override;
  [[nodiscard]] float BannerGetHeightExtra(int _eGravity) override;
  void SharedLink(std::string_view _title, std::string_view _link) override;
  void SharedImage(std::string_view _titleOrUrl, std::string_view _imageName,
                   std::string_view _imageType) override;
  void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) override;
  void AppQuit() override;

  // IOnVSDK.
  void OnAddNetworkInit(int _adNetworkType, bool _isPermissionReceived,
                        const std::string& _messageError) override;
  void OnChangeOrientation(int _screenOrientation) override;
  void OnGetClientID(int _clientType, const std::string& _clientId,
                     const std::string& _operating_system_version,
                     const std::string& _bundle_code) override;
  void OnGetInstallRefferer(const std::string& _installRefferer) override;
  void OnCheckPermissionCamera(int _buttonResponse) override;
  void OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) override;

 private:
  VSDK();
  engine::Routine IEClientIdTimeout(float _seconds);
  static engine::Routine IEConfigAnswerDeadline(float _seconds, std::shared_ptr<bool> _answered);
  engine::Routine IEQuit(float _seconds);
  // The answer or the time-out, whichever comes first, goes on with start-up.
  void OnClientIdentity();

  static inline std::unique_ptr<VSDK> mi_instance;

  std::unique_ptr<Client> mc_client;
  IClientAds* mi_clientAds = nullptr;
  DL_OnButtonResponce mDL_onButtonResponce_CheckPermissionCamera;
  bool m_isAskedClientId = false;
  bool m_isStarted = false;
  bool m_isQuitting = false;
};

}  // namespace Vemu
