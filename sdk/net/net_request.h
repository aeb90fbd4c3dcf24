#pragma once
// The request layer: one process-wide object that turns each SDK operation into a request record
// (command, URL, ordered form fields) and hands it to NetBase, which sends, routes, retries and
// answers it; it also downloads pictures and video bytes for the SDK's own ad views.
//
//   NetRequest::Create(centre, NetUrls::AuthToken(accountId, token));
//   NetRequest::_this()->QuratorInit(Qurator::OnInitCallback(), EAdUnitType::_SELECT, "0,1", 1);
//
// Every request reads the device record and the ads facade (testing flag, content rating) when it
// is made. Main thread only; the routine host and its world must outlive the layer.

#include <memory>
#include <string>
#include <string_view>

#include "sdk/net/i_net_request.h"
#include "sdk/net/i_net_request_load_sprite.h"
#include "sdk/net/net_base.h"

namespace Vemu {

class NetRequest final : public NetBase, public INetRequest, public INetRequestLoadSprite {
 public:
  // The SDK version the servers receive ("SDKVerC").
  static constexpr const char* kSdkVersion = "6.1.4.3";

  // Makes the layer if there is none, with the routine host (the SDK centre) and the query
  // suffix of API requests (NetUrls::AuthToken); a second call does nothing. The settings default
  // to the SDK centre's template with the --config overrides.
  static void Create(engine::Component& _routineHost, std::string _authToken);
  static void Create(engine::Component& _routineHost, std::string _authToken,
                     NetSettings _settings);
  [[nodiscard]] static INetRequest* _this() { return mi_standIn != nullptr ? mi_standIn : mi_this; }
  [[nodiscard]] static INetRequestLoadSprite* _thisLoadSprite() { return mi_this; }
  [[nodiscard]] static NetRequest* Instance() { return mi_this; }
  // Ends the layer (tests): requests in flight are dropped without callbacks.
  static void Destroy();
  // Puts another implementation in the slot that _this() answers (tests of the services that
  // report through the layer); null gives the layer back.
  static void Set_this(INetRequest* _standIn) { mi_standIn = _standIn; }

  // The query suffix, "" until the layer is made.
  [[nodiscard]] static const std::string& _AUTH_TOKEN();
  // A crash error through the layer when it exists, else a log line of the class, method and
  // code (never the message, which may quote an answer).
  static void CrashErrorIfAny(std::string_view _className, std::string_view _methodName,
                              std::string_view _code, std::string_view _messageCodeError);

  // INetRequest.
  void OnInstallRefferer(std::string_view _installRefferer) override;
  void QuratorInit(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType,
                   std::string_view _eAdUnitTypeList, int _isQueueReset) override;
  void QuratorScenarioGet(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType,
                          int _isQueueReset) override;
  void SendSessionTime(int _sessionTime) override;
  void SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                       EAdUnitPrice _eAdUnitPrice, std::string_view _vemuAdId) override;
  void SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                           EAdUnitPrice _eAdUnitPrice, std::string_view _vemuAdId,
                           int _errorCode) override;
  void SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                        EAdUnitPrice _eAdUnitPrice, int _ruleId,
                        std::string_view _vemuAdId) override;
  void SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                             std::string_view _vemuAdId, EAdUnitType::E _eAdUnitType,
                             std::string_view _messageError) override;
  void SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                      EAdUnitPrice _eAdUnitPrice, int _ruleId, std::string_view _vemuAdId) override;
  void SendEventRewarded(DL_OnReceive _onReceive, EAdNetworkType::E _eAdNetworkType,
                         EAdUnitPrice _eAdUnitPrice, int _ruleId, std::string_view _vemuAdId,
                         bool _isIgnore) override;
  void SendRateAppResult(DL_OnReceive _onReceive, int _rateResult) override;
  void CrashError(std::string_view _className, std::string_view _methodName, std::string_view _code,
                  std::string_view _messageCodeError) override;
  void CrashWarn(std::string_view _className, std::string_view _methodName, std::string_view _code,
                 std::string_view _messageCodeError) override;
  void SendCrashReport(std::string_view _crashDetails, std::string_view _messageError) override;
  void SetEventsUID(Dl_OnEvents _onEvents, std::string_view _uId) override;
  void AddEvents(std::string_view _name, std::string_view _subName, std::string_view _extra,
                 float _value) override;

  // INetRequestLoadSprite.
  void LoadTexture(std::string _url, Dl_OnLoadTexture _onLoadTexture) override;
  void LoadVideo(std::string _urlVideo, Dl_OnLoadVideo _onLoadVideo) override;
  void LoadSprite(std::string _url, float _pixelsPerUnit, Dl_OnLoadSprite _onLoadSprite) override;
  void LoadSprite(std::string _url, float _pixelsPerUnit, engine::Vec2 _pivot,
                  Dl_OnLoadSprite _onLoadSprite) override;

  // The crash report's texts: "U_SDK: class: method: ???" (error) or "!!!" (warning), and
  // "code: message" (the message alone without a code).
  [[nodiscard]] static std::string CrashDetails(std::string_view _className,
                                                std::string_view _methodName, bool _isError);
  [[nodiscard]] static std::string CrashMessage(std::string_view _code,
                                                std::string_view _messageCodeError);

 private:
  NetRequest(engine::Component& _routineHost, std::string _authToken, NetSettings _settings);

  [[nodiscard]] NetParamsContext Context() const;
  [[nodiscard]] NetAdEvent AdEvent(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                                   std::string_view _vemuAdId, int _adTypeId) const;
  void SendApi(DL_OnReceive _onReceive, std::any _objectExtra, PostParams _postParams,
               Commands::E _eNetCommand, const std::string& _url, bool _isApi = true);
  // Every ad event: the common fields, then the event's own (`_extra`, in order; an empty value is
  // left out), to the ad-event server.
  void SendAdEvent(DL_OnReceive _onReceive, Commands::E _eNetCommand, const NetAdEvent& _event,
                   PostParams _extra);
  void Crash(std::string_view _className, std::string_view _methodName, std::string_view _code,
             std::string_view _messageCodeError, bool _isError);

  // Downloads (net_request_load.cpp).
  void EnsureImageDecoder();
  engine::Routine IELoadTexture(std::string _url, Dl_OnLoadTexture _onLoadTexture);
  engine::Routine IELoadSprite(std::string _url, float _pixelsPerUnit, engine::Vec2 _pivot,
                               Dl_OnLoadSprite _onLoadSprite);
  engine::Routine IELoadVideo(std::string _urlVideo, Dl_OnLoadVideo _onLoadVideo);

  static NetRequest* mi_this;
  static inline INetRequest* mi_standIn = nullptr;
  bool m_hasImageDecoder = false;
};

}  // namespace Vemu
