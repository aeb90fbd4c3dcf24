#include "sdk/net/net_request.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/keys.h"
#include "sdk/net/t_rate.h"
#include "sdk/net/thread_timer.h"
#include "sdk/seam/i_rodo_zor.h"

namespace Vemu {
namespace {

// Function-local, so it exists from its first use whatever the order of static initialisation. It
// reads as empty before the first creation and after Destroy.
std::string& AuthTokenSlot() {
  static std::string token;
  return token;
}

// The enum's numeric value is what the server receives, so renumbering the enum changes the
// reported price levels.
int PriceIndex(EAdUnitPrice _eAdUnitPrice) {
  return static_cast<int>(_eAdUnitPrice);
}

// The object in the slot, owned here; emptied by Destroy or SdkSlots::ResetAll.
std::unique_ptr<NetRequest>& OwnedNetRequest() {
  static std::unique_ptr<NetRequest> owned;
  return owned;
}

}  // namespace

NetRequest* NetRequest::mi_this = nullptr;

NetRequest::NetRequest(engine::Component& _routineHost, std::string _authToken,
                       NetSettings _settings)
    : NetBase(_routineHost, std::move(_settings)) {
  // Each record copies the token into its URL when it is made, so the slot must be filled before
  // the first request.
  AuthTokenSlot() = std::move(_authToken);
}

void NetRequest::Create(engine::Component& _routineHost, std::string _authToken) {
  // Tested here as well as in the other overload, so that a repeated call does not load the
  // settings again. The first token stays in force.
  if (mi_this != nullptr) return;
  Create(_routineHost, std::move(_authToken), NetSettings::Load());
}

void NetRequest::Create(engine::Component& _routineHost, std::string _authToken,
                        NetSettings _settings) {
  if (mi_this != nullptr) return;
  OwnedNetRequest().reset(
      new NetRequest(_routineHost, std::move(_authToken), std::move(_settings)));
  // Set only once construction has finished, so the pointer never shows a half-built object.
  mi_this = OwnedNetRequest().get();
  // Registers the pointer with its destroy function, which lets a general reset of the slots
  // remove this object too.
  SdkSlots::Track(&mi_this, &NetRequest::Destroy);
  // The device record reports a missing client identity through this layer.
  DevInfo::SetCrashError(
      [](std::string_view _className, std::string_view _methodName, std::string_view _code,
         std::string_view _message) { CrashErrorIfAny(_className, _methodName, _code, _message); });
}

// Does nothing when no object exists, so it may be called twice. The device record's error
// callback is detached before the object is freed, and the token is cleared last.
void NetRequest::Destroy() {
  if (mi_this == nullptr) return;
  SdkSlots::Forget(&mi_this);
  DevInfo::SetCrashError({});
  OwnedNetRequest().reset();
  mi_this = nullptr;
  AuthTokenSlot().clear();
}

const std::string& NetRequest::_AUTH_TOKEN() {
  return AuthTokenSlot();
}

void NetRequest::CrashErrorIfAny(std::string_view _className, std::string_view _methodName,
                                 std::string_view _code, std::string_view _messageCodeError) {
  // Without a request layer the error goes to the log, which gets the class, method and code but
  // not the message text. The explicit lengths are needed because a string_view need not end in a
  // null character.
  if (INetRequest* net = _this()) {
    net->CrashError(_className, _methodName, _code, _messageCodeError);
    return;
  }
  engine::Log::Error("sdk", "%.*s: %.*s: %.*s (no request layer to report it)",
                     static_cast<int>(_className.size()), _className.data(),
                     static_cast<int>(_methodName.size()), _methodName.data(),
                     static_cast<int>(_code.size()), _code.data());
}

NetParamsContext NetRequest::Context() const {
  NetParamsContext context;
  context._sdkVersion = kSdkVersion;
  if (const IRodoZorGet* get = IRodoZorGet::_thisGet()) context._isTesting = get->_isTesting();
  if (const IRodoZor* ads = IRodoZor::_this()) {
    context._eContentRating = ads->_eContentRating();
    context._isKidsMode = ads->_isKidsMode();
  }
  return context;
}

NetAdEvent NetRequest::AdEvent(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                               std::string_view _vemuAdId, int _adTypeId) const {
  NetAdEvent event;
  event._adNetworkId = EAdNetworkType::GetIndex(_eAdNetworkType);
  event._adPriceLevel = _adUnitPrice;
  event._vemuAdId = std::string(_vemuAdId);
  event._adTypeId = _adTypeId;
  // Stamped when the event is made, not when it is sent, so waiting in the queue or being retried
  // does not shift the reported time.
  event._time = NetParams::GetTime(engine::Time::Elapsed());
  return event;
}

void NetRequest::SendApi(DL_OnReceive _onReceive, std::any _objectExtra, PostParams _postParams,
                         Commands::E _eNetCommand, const std::string& _url, bool _isApi) {
  // The URL, token included, is fixed at this point; a record already queued does not notice a
  // later change of token.
  Send(std::make_shared<NetInfo>(std::move(_onReceive), std::move(_objectExtra),
                                 std::move(_postParams), _eNetCommand, _url, _isApi,
                                 _AUTH_TOKEN()));
}

void NetRequest::OnInstallRefferer(std::string_view _installRefferer) {
  SendApi({}, {}, NetParams::Install(Device(), Context(), _installRefferer),
          Commands::_EVENT_INSTALL, m_settings._URL_EVENT);
}

void NetRequest::QuratorInit(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType,
                             std::string_view _eAdUnitTypeList, int _isQueueReset) {
  // The unit type travels twice: as an index in the fields for the server, and as the extra value
  // for the callback. The receiver must cast it back to exactly EAdUnitType::E, since std::any
  // does not convert.
  SendApi(std::move(_onReceive), std::any(_eAdUnitType),
          NetParams::QuratorInit(Device(), Context(), EAdUnitType::GetIndex(_eAdUnitType),
                                 _eAdUnitTypeList, _isQueueReset),
          Commands::_QURATOR_INIT, m_settings._URL_QURATOR);
}

void NetRequest::QuratorScenarioGet(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType,
                                    int _isQueueReset) {
  // Hands back the unit type in the same way as the init request, so one callback can serve both.
  SendApi(std::move(_onReceive), std::any(_eAdUnitType),
          NetParams::QuratorScenarioGet(Device(), Context(), EAdUnitType::GetIndex(_eAdUnitType),
                                        _isQueueReset),
          Commands::_QURATOR_SCENARIO_GET, m_settings._URL_QURATOR);
}

void NetRequest::SendSessionTime(int _sessionTime) {
  SendApi({}, {}, NetParams::SessionTime(Device(), Context(), _sessionTime),
          Commands::_SESSION_TIME, m_settings._URL_SESSION);
}

void NetRequest::SendAdEvent(DL_OnReceive _onReceive, Commands::E _eNetCommand,
                             const NetAdEvent& _event, PostParams _extra) {
  // The common fields come first and the event's own follow in the order given. These pass through
  // the same append, so an extra with an empty value disappears from the request.
  PostParams params = NetParams::SendEventDefault(Device(), Context(), _event);
  for (engine::HttpFormField& field : _extra) {
    NetParams::AddPostParams(params, field.name, field.value);
  }
  SendApi(std::move(_onReceive), {}, std::move(params), _eNetCommand, m_settings._URL_EVENT);
}

void NetRequest::SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                 EAdUnitPrice _eAdUnitPrice, std::string_view _vemuAdId) {
  SendAdEvent({}, Commands::_EVENT_ON_LOADED,
              AdEvent(_eAdNetworkType, PriceIndex(_eAdUnitPrice), _vemuAdId,
                      EAdUnitType::GetIndex(_eAdUnitType)),
              {});
}

void NetRequest::SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                     EAdUnitPrice _eAdUnitPrice, std::string_view _vemuAdId,
                                     int _errorCode) {
  // The code is sent as decimal text, so an error code of 0 still appears as "0".
  SendAdEvent({}, Commands::_EVENT_LOAD_FAILED,
              AdEvent(_eAdNetworkType, PriceIndex(_eAdUnitPrice), _vemuAdId,
                      EAdUnitType::GetIndex(_eAdUnitType)),
              {{std::string(Keys::_ERROR_TYPE_INT), std::to_string(_errorCode)}});
}

void NetRequest::SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                  EAdUnitPrice _eAdUnitPrice, int _ruleId,
                                  std::string_view _vemuAdId) {
  // The rule id is an extra field and therefore comes after the common ones, behind the SDK
  // version.
  SendAdEvent({}, Commands::_EVENT_SHOWING,
              AdEvent(_eAdNetworkType, PriceIndex(_eAdUnitPrice), _vemuAdId,
                      EAdUnitType::GetIndex(_eAdUnitType)),
              {{std::string(Keys::_ID_RULE), std::to_string(_ruleId)}});
}

void NetRequest::SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int _adUnitPrice,
                                       std::string_view _vemuAdId, EAdUnitType::E _eAdUnitType,
                                       std::string_view _messageError) {
  // The price level is already a number here and is sent unchanged. An empty error text leaves its
  // field out, but the event itself is still sent.
  SendAdEvent(
      {}, Commands::_EVENT_SHOW_ERROR,
      AdEvent(_eAdNetworkType, _adUnitPrice, _vemuAdId, EAdUnitType::GetIndex(_eAdUnitType)),
      {{std::string(Keys::_ERROR), std::string(_messageError)}});
}

void NetRequest::SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                EAdUnitPrice _eAdUnitPrice, int _ruleId,
                                std::string_view _vemuAdId) {
  // Carries the same fields as a showing event; only the command tells the two apart.
  SendAdEvent({}, Commands::_EVENT_CLICK,
              AdEvent(_eAdNetworkType, PriceIndex(_eAdUnitPrice), _vemuAdId,
                      EAdUnitType::GetIndex(_eAdUnitType)),
              {{std::string(Keys::_ID_RULE), std::to_string(_ruleId)}});
}

void NetRequest::SendEventRewarded(DL_OnReceive _onReceive, EAdNetworkType::E _eAdNetworkType,
                                   EAdUnitPrice _eAdUnitPrice, int _ruleId,
                                   std::string_view _vemuAdId, bool _isIgnore) {
  // The ad type is fixed, so the caller does not pass one. The ignore flag is sent as "1" or "0"
  // and is thus present either way, and the callback receives the server's answer.
  SendAdEvent(std::move(_onReceive), Commands::_EVENT_REWARD,
              AdEvent(_eAdNetworkType, PriceIndex(_eAdUnitPrice), _vemuAdId, EAdUnitType::_REWARD),
              {{std::string(Keys::_ID_RULE), std::to_string(_ruleId)},
               {std::string(Keys::_IGNORE_REWARD), _isIgnore ? "1" : "0"}});
}

void NetRequest::SendRateAppResult(DL_OnReceive _onReceive, int _rateResult) {
  // Reuses the ad event layout for a rating: the result takes the place of the price level, so a
  // rating of 4 is sent as price level "4". The empty ad id is dropped from the list, while the ad
  // type 0 is sent.
  SendAdEvent(std::move(_onReceive), Commands::_EVENT_RATE_APP,
              AdEvent(EAdNetworkType::_CROSS_PROMOTION, _rateResult, "", 0),
              {{std::string(Keys::_ID_RULE), std::to_string(TRate::_QID)}});
}

std::string NetRequest::CrashDetails(std::string_view _className, std::string_view _methodName,
                                     bool _isError) {
  std::string details = "U_SDK: ";
  details += _className;
  details += ": ";
  details += _methodName;
  details += ": ";
  details += _isError ? "???" : "!!!";
  return details;
}

std::string NetRequest::CrashMessage(std::string_view _code, std::string_view _messageCodeError) {
  // Without a code the message stands alone, with no leading colon. With code "12" and message
  // "lost" the result is "12: lost".
  if (_code.empty()) return std::string(_messageCodeError);
  std::string message(_code);
  message += ": ";
  message += _messageCodeError;
  return message;
}

void NetRequest::Crash(std::string_view _className, std::string_view _methodName,
                       std::string_view _code, std::string_view _messageCodeError, bool _isError) {
  // Tested before any text is built, so a burst of errors costs little once the queue is full. A
  // direct call of SendCrashReport does not pass this test.
  if (QueuedCount() >= kQueueFull) return;
  SendCrashReport(CrashDetails(_className, _methodName, _isError),
                  CrashMessage(_code, _messageCodeError));
}

void NetRequest::CrashError(std::string_view _className, std::string_view _methodName,
                            std::string_view _code, std::string_view _messageCodeError) {
  Crash(_className, _methodName, _code, _messageCodeError, true);
}

void NetRequest::CrashWarn(std::string_view _className, std::string_view _methodName,
                           std::string_view _code, std::string_view _messageCodeError) {
  Crash(_className, _methodName, _code, _messageCodeError, false);
}

void NetRequest::SendCrashReport(std::string_view _crashDetails, std::string_view _messageError) {
  std::string report(_messageError);
  // Only the report text is changed, not the details: "a&b" becomes "a$b". It works on a copy
  // because the parameter is a read-only view.
  std::replace(report.begin(), report.end(), '&', '$');
  SendApi({}, {},
          NetParams::CrashReport(Device(), Context(), _crashDetails, report,
                                 NetParams::GetTime(engine::Time::Elapsed())),
          Commands::_CRASH_REPORT, m_settings._URL_CRASH_REPORT, false);
}

void NetRequest::SetEventsUID(Dl_OnEvents _onEvents, std::string_view _uId) {
  // The first id wins: once the channel is running, a further call changes nothing and its
  // callback is not called.
  if (IsEventsStarted()) return;
  StartEvents(std::string(_uId), engine::Random::Range(1, 3));
  // Called before this method returns, so the caller must be ready for it during the call.
  if (_onEvents) _onEvents(true);
}

void NetRequest::AddEvents(std::string_view _name, std::string_view _subName,
                           std::string_view _extra, float _value) {
  // Events may be added before the channel is started, since the text is only appended to the
  // base's list. The time is Unix milliseconds taken now, unlike ad events, which count from the
  // start of the program.
  AddEventText(NetParams::EventText(_name, _subName, _extra, _value,
                                    ThreadTimer::GetUnixTimeStampMiliSeconds()));
}

}  // namespace Vemu
