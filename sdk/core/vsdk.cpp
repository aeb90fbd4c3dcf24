/*
 * Drives the SDK's start-up, its exchange with the native plug-in and its quitting. GetClientID
 * asks the plug-in; the answer or a time-out leads to OnClientIdentity, which once only sends the
 * configuration request and then asks for the install referrer. The configuration answer has a
 * deadline of its own, after which the curator goes on with an empty one. Requests leave through
 * mi_clientAds, and answers come back through the On... methods to whichever SDK part fills its
 * slot. The waits are routines that compare wall-clock deadlines once a frame.
 */
#include "sdk/core/vsdk.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/application.h"
#include "sdk/ads/rodo_zor.h"
#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/i_vemu_screens.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/base/umtd.h"
#include "sdk/base/vemu_settings.h"
#include "sdk/net/db_local.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/net_request.h"
#include "sdk/net/platform.h"
#include "sdk/net/qurator.h"
#include "sdk/net/thread_timer.h"
#include "sdk/seam/i_rodo_zor.h"

namespace Vemu {
namespace {

// Answers for a network without asking the plug-in, through the same method that takes the
// plug-in's answers. The empty error text means that no warning is sent.
void AnswerNetwork(int _type, bool _isPermissionReceived) {
  if (VSDK* core = VSDK::Instance()) core->OnAddNetworkInit(_type, _isPermissionReceived, "");
}

}  // namespace

// The facade's slots are read only here, so they should be filled before Create. Otherwise the
// client is made with testing off and the children's rating.
VSDK::VSDK() {
  const IRodoZorGet* get = IRodoZorGet::_thisGet();
  const IRodoZor* ads = IRodoZor::_this();
  mc_client =
      std::make_unique<Client>(this, get != nullptr && get->_isTesting(),
                               ads != nullptr ? ads->_eContentRating() : EContentRating::_CHILDREN);
  // A borrowed pointer into mc_client, valid as long as this object owns the client.
  mi_clientAds = mc_client->clientAds();
}

void VSDK::Create() {
  if (mi_instance) return;
  // Instance() still returns null while the constructor runs, because the pointer is stored only
  // afterwards.
  mi_instance.reset(new VSDK());
  IVSDK::Set_this(mi_instance.get());
  SdkSlots::Track(&mi_instance, &VSDK::Destroy);
}

void VSDK::Destroy() {
  SdkSlots::Forget(&mi_instance);
  // The slot is emptied before the object goes, and only if it still points here, so a replacement
  // set by someone else stays.
  if (IVSDK::_this() == mi_instance.get()) IVSDK::Set_this(nullptr);
  mi_instance.reset();
}

void VSDK::GetClientID() {
  // A second call would start a second time-out, so only the first one gets through.
  if (m_isAskedClientId) return;
  m_isAskedClientId = true;
  mi_clientAds->GetClientID();
  UMTD::Enqueue(IEClientIdTimeout(VemuSettings::Current().m_clientIdTimeoutSeconds));
}

engine::Routine VSDK::IEClientIdTimeout(float _seconds) {
  // Wall-clock seconds: the plug-in answers from its own thread in real time, and frames of a
  // fixed length (--dt) may run much faster than that; the frames of the wait ask to be paced in
  // real time, so that it costs a few of them rather than thousands.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<float>(_seconds));
  co_await engine::WaitUntil{[this, deadline] {
    if (m_isStarted || std::chrono::steady_clock::now() >= deadline) return true;
    engine::World::Current().RequestRealTimeFrame();
    return false;
  }};
  // The wait ends for either reason; m_isStarted tells them apart. If it is set, the answer has
  // already moved start-up on.
  if (m_isStarted) co_return;
  engine::Log::Warning("vemu",
                       "VSDK: no client identity from the plug-in after %.1f s; going on "
                       "with the stored one",
                       static_cast<double>(_seconds));
  // The empty identity goes into the record before OnClientIdentity, because the steps started
  // there may read the record.
  if (IDevInfoW* info = DevInfo::_thisW()) info->OnCreate(0, "", "", "");
  OnClientIdentity();
}

void VSDK::OnGetClientID(int _clientType, const std::string& _clientId,
                         const std::string& _operating_system_version,
                         const std::string& _bundle_code) {
  if (IDevInfoW* info = DevInfo::_thisW()) {
    // A late answer after the time-out still completes the record, but sends nothing again.
    if (!m_isStarted || !_clientId.empty()) {
      info->OnCreate(_clientType, _clientId, _operating_system_version, _bundle_code);
    }
  }
  OnClientIdentity();
}

void VSDK::OnClientIdentity() {
  if (m_isStarted) return;
  // Set before the steps below, so that a further answer, even one arriving during them, does not
  // send the first request twice.
  m_isStarted = true;
  Starting();
  GetInstallRefferer();
}

// Each type in use adds its number and a comma, and the last comma is then removed: for the
// numbers 0, 1 and 3 the text grows to "0,1,3," and ends as "0,1,3". With no facade or no type in
// use it stays empty.
std::string VSDK::AdUnitTypesInUse() {
  const IRodoZorGet* ads = IRodoZorGet::_thisGet();
  if (ads == nullptr) return {};
  std::string list;
  const auto add = [&list](bool _isUse, EAdUnitType::E _type) {
    if (!_isUse) return;
    list += std::to_string(EAdUnitType::GetIndex(_type));
    list += ',';
  };
  add(ads->_bannerIsUse(), EAdUnitType::_BANNER);
  add(ads->_interstitialIsUse(), EAdUnitType::_INTERSTITIAL);
  add(ads->_rewardIsUse(), EAdUnitType::_REWARD);
  add(ads->_gameTopIsUse(), EAdUnitType::_GAME_TOP);
  if (!list.empty()) list.pop_back();
  return list;
}

void VSDK::Starting() {
  INetRequest* net = NetRequest::_this();
  if (net == nullptr) {
    engine::Log::Error("vemu", "VSDK: no request layer for the first configuration request");
    // The curator still has to hear a result for start-up to go on, so it gets an empty answer at
    // once, just as after the deadline.
    if (Qurator* qurator = Qurator::_this()) qurator->OnInit("", EAdUnitType::_SELECT);
    return;
  }
  // The child's start never waits on the network for longer than the SDK's own fades: past a
  // few seconds without an answer, start-up goes on as if the request had failed (the stored
  // values), and the answer, when it comes, is applied as it arrives.
  auto answered = std::make_shared<bool>(false);
  net->QuratorInit(
      [answered, onInit = Qurator::OnInitCallback()](const std::string& _json,
                                                     const std::any& _object) {
        *answered = true;
        onInit(_json, _object);
      },
      EAdUnitType::_SELECT, AdUnitTypesInUse(), 1);
  UMTD::Enqueue(IEConfigAnswerDeadline(VemuSettings::Current().m_configAnswerSeconds, answered));
}

engine::Routine VSDK::IEConfigAnswerDeadline(float _seconds, std::shared_ptr<bool> _answered) {
  // Wall-clock seconds, paced in real time, as for the client identity.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<float>(_seconds));
  // The flag lives in this routine's frame (_answered); the condition holds it by address only.
  const bool* answered = _answered.get();
  co_await engine::WaitUntil{[answered, deadline] {
    if (*answered || std::chrono::steady_clock::now() >= deadline) return true;
    engine::World::Current().RequestRealTimeFrame();
    return false;
  }};
  // The flag is read again after the wait, so an answer that arrives together with the deadline
  // still counts and no empty one follows it.
  if (*_answered) co_return;
  engine::Log::Warning("vemu",
                       "VSDK: no configuration answer after %.1f s; starting with the stored "
                       "settings, a later answer is applied when it comes",
                       static_cast<double>(_seconds));
  if (Qurator* qurator = Qurator::_this()) qurator->OnInit("", EAdUnitType::_SELECT);
}

void VSDK::GetInstallRefferer() {
  const IdbLocal* store = dbLocal::_this();
  // The referrer is asked for only while the local store reports a first start; without a store
  // nothing is asked.
  if (store == nullptr || !store->_firstStart()) return;
  int storeType = 0;
  // The record holds the store type as text. Text that is not a number becomes 0, the value also
  // used when there is no record.
  if (const IDevInfo* info = DevInfo::_this()) storeType = std::atoi(info->STORE_TYPE().c_str());
  mi_clientAds->GetInstallRefferer(storeType);
}

void VSDK::OnGetInstallRefferer(const std::string& _installRefferer) {
  if (INetRequest* net = NetRequest::_this()) net->OnInstallRefferer(_installRefferer);
}

void VSDK::ChangeOrientation(int _screenOrientation) {
  mi_clientAds->ChangeOrientation(_screenOrientation);
}

void VSDK::OnChangeOrientation(int _screenOrientation) {
  if (IVemuScreens* views = IVemuScreens::_this()) views->ChangeOrientation(_screenOrientation);
}

void VSDK::SetContentRating(int _contentRating) {
  // The facade holds the rating to the app's floor; the networks get what it holds.
  if (RodoZor* ads = RodoZor::Instance()) {
    ads->SetContentRating(static_cast<EContentRating>(_contentRating));
    // Read back because the facade may hold another value than the one passed in. Without a facade
    // the caller's value goes on unchanged.
    _contentRating = static_cast<int>(ads->_eContentRating());
  }
  mi_clientAds->SetContentRating(_contentRating);
}

// Answers or forwards one network's permission request. Some networks are granted or refused on
// the spot, so the curator can get its answer before this method returns; for the others it comes
// later through OnAddNetworkInit.
void VSDK::AddNetworkInit(int _eAdNetworkType) {
  const AdUnitsData& data = Platform::GetAdUnitsData();
  const IRodoZor* ads = IRodoZor::_this();
  // Without a facade the store counts as Google Play, so _ADMOB is asked for and _HUADS is
  // refused.
  const EStoreType store = ads != nullptr ? ads->_eStoreType() : EStoreType::_GOOGLE_PLAY;
  const auto ask = [this, _eAdNetworkType](const IAdUnitsData* _config) {
    // A network without configuration data is still asked about, with an empty app id, so that the
    // plug-in gives the answer.
    mi_clientAds->AddNetworkInit(_eAdNetworkType, _config != nullptr ? _config->GetAppId() : "");
  };
  switch (EAdNetworkType::GetName(_eAdNetworkType)) {
    // These four need nothing from the plug-in and are granted at once.
    case EAdNetworkType::_CROSS_PROMOTION:
    case EAdNetworkType::_EXCHANGE:
    case EAdNetworkType::_VEMU_ADVERTISING:
    case EAdNetworkType::_GAME_OFFERS:
      AnswerNetwork(_eAdNetworkType, true);
      return;
    case EAdNetworkType::_ADMOB:
      // This network is asked for on three stores only. With _HUAWEI, for example, it is refused
      // here and the plug-in never hears of it.
      if (store != EStoreType::_GOOGLE_PLAY && store != EStoreType::_APPLE &&
          store != EStoreType::_AMAZON) {
        AnswerNetwork(_eAdNetworkType, false);
        return;
      }
      ask(data.GetAdmob());
      return;
    case EAdNetworkType::_FACEBOOK:
      ask(data.GetFacebook());
      return;
    case EAdNetworkType::_UNITY_ADS:
      ask(data.GetUnityAds());
      return;
    case EAdNetworkType::_HUADS:
      if (store != EStoreType::_HUAWEI) {
        AnswerNetwork(_eAdNetworkType, false);
        return;
      }
      ask(data.GetHuAds());
      return;
    case EAdNetworkType::_APPLOVIN:
      ask(data.GetAppLovin());
      return;
    case EAdNetworkType::_IRON_SOURCE:
      ask(data.GetIronSource());
      return;
    case EAdNetworkType::_ERROR:
      break;
  }
  // The curator waits for an answer for every network it asked about: an unknown one is refused.
  engine::Log::Warning("vemu", "VSDK: unknown ad network %d refused", _eAdNetworkType);
  // Reached for a number that GetName maps to _ERROR or to a name without a case above.
  if (Qurator* qurator = Qurator::_this()) {
    qurator->OnAddNetworkInit(EAdNetworkType::GetName(_eAdNetworkType), false);
  }
}

void VSDK::OnAddNetworkInit(int _adNetworkType, bool _isPermissionReceived,
                            const std::string& _messageError) {
  const EAdNetworkType::E network = EAdNetworkType::GetName(_adNetworkType);
  // An error text only adds a warning, which names the network and ends in "= True" or "= False".
  // The permission itself is passed to the curator either way.
  if (!_messageError.empty()) {
    if (INetRequest* net = NetRequest::_this()) {
      const std::string text = EAdNetworkType::GetMemberName(network) + "= " +
                               (_isPermissionReceived ? "True" : "False");
      net->CrashWarn("VSDK", "OnAddNetworkInit", text, _messageError);
    }
  }
  if (Qurator* qurator = Qurator::_this()) {
    qurator->OnAddNetworkInit(network, _isPermissionReceived);
  }
}

float VSDK::BannerGetHeight() {
  return mi_clientAds->BannerGetHeight();
}

float VSDK::BannerGetHeightExtra(int _eGravity) {
  return mi_clientAds->BannerGetHeightExtra(_eGravity);
}

void VSDK::SharedLink(std::string_view _title, std::string_view _link) {
  mi_clientAds->SharedLink(_title, _link);
}

void VSDK::SharedImage(std::string_view _titleOrUrl, std::string_view _imageName,
                       std::string_view _imageType) {
  mi_clientAds->SharedImage(_titleOrUrl, _imageName, _imageType);
}

void VSDK::CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) {
  if (mDL_onButtonResponce_CheckPermissionCamera) {
    // One request at a time; the caller still gets its one answer.
    if (_onButtonResponce) _onButtonResponce(EButtonResponse::_ESC);
    return;
  }
  // A stored callback also marks a request as running, so an empty one is replaced by a function
  // that does nothing. Otherwise a second request could start before the first is answered.
  mDL_onButtonResponce_CheckPermissionCamera =
      _onButtonResponce ? std::move(_onButtonResponce) : [](EButtonResponse) {};
  mi_clientAds->CheckPermissionCamera();
}

void VSDK::OnCheckPermissionCamera(int _buttonResponse) {
  // The member is emptied before the call, so the callback may itself ask for the permission
  // again. An answer with no request waiting finds it empty and is dropped.
  DL_OnButtonResponce onDone = std::exchange(mDL_onButtonResponce_CheckPermissionCamera, {});
  if (onDone) onDone(static_cast<EButtonResponse>(_buttonResponse));
}

void VSDK::OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) {
  if (INetRequest* net = NetRequest::_this()) net->SendCrashReport(_crashDetails, _messageError);
}

void VSDK::AppQuit() {
  // Repeated calls are ignored, so the play time is sent once and one quit routine runs.
  if (m_isQuitting) return;
  m_isQuitting = true;
  // The play time leaves first, while the request layer's routines still run.
  if (IThreadTimer* timer = ThreadTimer::_this()) {
    if (INetRequest* net = NetRequest::_this()) {
      net->SendSessionTime(timer->GetActiveTimeInSecond(0));
    }
  }
  mi_clientAds->AppQuit();
  // This method returns before the program ends; IEQuit makes the final call once the report has
  // left or the time is up.
  UMTD::Enqueue(IEQuit(VemuSettings::Current().m_quitReportSeconds));
}

engine::Routine VSDK::IEQuit(float _seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(_seconds);
  for (;;) {
    NetRequest* net = NetRequest::Instance();
    // The count covers all active requests of the client, not just the play-time report, so
    // another one can also hold the quit until the deadline. With none active the loop ends
    // without waiting a frame.
    if (net == nullptr || net->Client().ActiveCount() == 0) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      engine::Log::Warning("vemu", "VSDK: the play-time report had not left after %.1f s; quitting",
                           static_cast<double>(_seconds));
      break;
    }
    // Asked for again before each frame of the wait, so that the frames keep pace with the
    // wall-clock deadline.
    engine::World::Current().RequestRealTimeFrame();
    co_await engine::NextFrame{};
  }
  // The timer is stopped only after the wait and before the program is told to quit.
  if (ThreadTimer* timer = ThreadTimer::Instance()) timer->Stop();
  engine::Application::Quit();
}

}  // namespace Vemu
