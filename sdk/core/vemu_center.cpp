/*
 * Builds the SDK from a JSON template and passes the game's calls on to its parts. Create reads
 * the template, applies the overrides, publishes the settings, builds the object and hands over to
 * Init, which fills the centre's interface slots and starts the services in a fixed order. The
 * rest of start-up runs through callbacks: the curator calls OnQuratorInitFirst, the screens then
 * call OnViewsReady, and that sets the ready flag and answers everyone who waited. Calls that need
 * the screens, the SDK core or the request layer look up the slot each time and do without it when
 * it is empty.
 */
#include "sdk/core/vemu_center.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "engine/runtime/app_pause.h"
#include "engine/runtime/application.h"
#include "engine/runtime/config.h"
#include "engine/system/system.h"
#include "sdk/ads/ad_scenarios.h"
#include "sdk/ads/rodo_zor.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/i_vemu_screens.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/base/umtd.h"
#include "sdk/base/vemu_settings.h"
#include "sdk/core/vemu_notification.h"
#include "sdk/core/vemu_screens.h"
#include "sdk/core/vemu_system_source.h"
#include "sdk/core/vsdk.h"
#include "sdk/net/db_local.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/net_request.h"
#include "sdk/net/net_urls.h"
#include "sdk/net/platform.h"
#include "sdk/net/qurator.h"
#include "sdk/net/thread_timer.h"
#include "sdk/seam/i_fader.h"

namespace Vemu {
namespace {

// The dispatcher lives from the start of the SDK to the end of the process, on an object of its
// own that survives scene loads.
void EnsureDispatcher() {
  // Create can run again after a broken template, and the dispatcher made by the first attempt is
  // still there.
  if (UMTD::Exists()) return;
  engine::World& world = engine::World::Current();
  engine::GameObject& object = world.CreateObject("UMTD");
  world.DontDestroyOnLoad(object);
  object.AddComponent<UMTD>();
}

// The stored value is inverted: 0 means on and any other number means off. A key not yet stored is
// set to 0, so music and sound start switched on.
bool ReadSwitch(std::string_view _key) {
  if (!engine::Preferences::HasKey(_key)) engine::Preferences::SetInt(_key, 0);
  return engine::Preferences::GetInt(_key) == 0;
}

// Must keep the same inversion as ReadSwitch: SetMusic(false) stores 1, which GetMusic reads back
// as false.
void WriteSwitch(std::string_view _key, bool _status) {
  engine::Preferences::SetInt(_key, _status ? 0 : 1);
  engine::Preferences::Save();
}

IVemuScreens* Views() {
  return IVemuScreens::_this();
}

}  // namespace

VemuCenter::~VemuCenter() {
  ClearSlots();
}

void VemuCenter::OnDestroy() {
  // Only a test's world ends while the centre lives; the slots must not outlive it.
  ClearSlots();
}

// Runs from OnDestroy, Shutdown and the destructor, so it must bear repetition: the zeroed handle
// and the instance check turn a second call into a no-op.
void VemuCenter::ClearSlots() {
  if (m_pauseListener != 0) engine::AppPause::Unlisten(m_pauseListener);
  m_pauseListener = 0;
  // A centre that was built but never initialised must not empty the slots of the one in use.
  if (mi_instance != this) return;
  mi_instance = nullptr;
  IVemuCenter::Set_this(nullptr);
  IVemuCenterExtra::Set_this(nullptr);
  IVemuCenterSdk::Set_this(nullptr);
  IVemuCenterViews::Set_this(nullptr);
}

// The centre's object stays in its world and only gives up its slots. With the instance null, the
// next Create builds a new centre instead of answering _ALREADY_INSTALLED.
void VemuCenter::Shutdown() {
  SdkSlots::ResetAll();
  IFader::Set_this(nullptr);
  IVemuScreens::Set_this(nullptr);
  if (mi_instance != nullptr) mi_instance->ClearSlots();
}

// The current value serves as the default, so a field absent from the template leaves the member
// as it was. Init reads the notification switches and OnViewsReady the events identifier, so
// loading has to come before both.
void VemuCenter::Load(const engine::FieldReader& _fields) {
  m_eventsUID = _fields.String("m_eventsUID", m_eventsUID);
  m_developerName = _fields.String("m_developerName", m_developerName);
  m_urlYourSite = _fields.String("m_urlYourSite", m_urlYourSite);
  m_isNotification = _fields.Bool("m_isNotification", m_isNotification);
  m_isAddNotificationDefault =
      _fields.Bool("m_isAddNotificationDefault", m_isAddNotificationDefault);
}

void VemuCenter::Create(DL_OnResult _onResult) {
  // The instance is set early in Init, so this answer can come while start-up is still running;
  // WhenReady is the way to wait for the end of it.
  if (mi_instance != nullptr) {
    if (_onResult) _onResult(EVemuResult::_ALREADY_INSTALLED);
    return;
  }
  EnsureDispatcher();
  const std::optional<std::string> text = engine::Resources::ReadText(kTemplate, {".json"});
  nlohmann::json doc;
  // With exceptions turned off, a syntax error gives a discarded value, which the check further
  // down catches.
  if (text) doc = nlohmann::json::parse(*text, nullptr, false);
  // Holds the callback by reference, so it may be used only before the callback is moved into
  // Init.
  const auto broken = [&_onResult](const char* _why) {
    engine::Log::Error("vemu", "ERROR.. 001: template %s %s; the game goes on without the SDK",
                       std::string(kTemplate).c_str(), _why);
    m_isTemplateBroken = true;
    if (_onResult) _onResult(EVemuResult::_ERROR);
  };
  if (!text) {
    broken("is missing");
    return;
  }
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("object")) {
    broken("is unreadable");
    return;
  }
  m_isTemplateBroken = false;
  // Changes the document itself before it is used, so the settings record and the components built
  // from it see the same overridden values.
  VemuSettings::ApplyOverrides(doc);
  VemuSettings::SetCurrent(VemuSettings::FromTemplate(doc));
  engine::GameObject* object = engine::SceneLoader::Build(doc["object"], nullptr, kTemplate);
  VemuCenter* center = object != nullptr ? object->GetComponent<VemuCenter>() : nullptr;
  if (center == nullptr) {
    broken("has no VemuCenter");
    return;
  }
  object->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  center->Init(std::move(_onResult));
}

void VemuCenter::Init(DL_OnResult _onResult) {
  engine::World& world = Object().GetWorld();
  world.DontDestroyOnLoad(Object());
  engine::Screen::SetKeepAwake(true);

  // Published before the services are created, so one that looks up the centre during its own
  // creation finds it.
  mi_instance = this;
  IVemuCenter::Set_this(this);
  IVemuCenterExtra::Set_this(this);
  IVemuCenterSdk::Set_this(this);
  IVemuCenterViews::Set_this(this);
  // Kept until OnViewsReady; Init returns without reporting success.
  mDL_onResult = std::move(_onResult);
  m_routineHost = this;
  // The window minimised or hidden pauses the timer thread, and with it the play time.
  m_pauseListener = engine::AppPause::Listen([this](bool _isPause) { OnAppPause(_isPause); });

  dbLocal::Create();
  Qurator::Create([this](DL_OnDone _onDone) { OnQuratorInitFirst(std::move(_onDone)); });

  RodoZor* ads = Object().GetComponent<RodoZor>();
  if (ads == nullptr) ads = &Object().AddComponent<RodoZor>();  // the template's defaults
  // Has to precede the request layer and the device record, which take the account id, token,
  // package name and store type from the facade.
  ads->Init();

  if (m_isNotification) {
    Object().AddComponent<VemuNotification>().Init(m_isAddNotificationDefault);
  }
  ThreadTimer::Create();
  NetRequest::Create(*m_routineHost,
                     NetUrls::AuthToken(ads->_rodoZorAccountId(), ads->_rodoZorToken()));

  ConnectSystemSource();
  DevInfo::Create(ads->GetPackageName(), ads->_eStoreType());
  VSDK::Create();
  // Asked last, once the request layer and the device record exist.
  VSDK::Instance()->GetClientID();
}

void VemuCenter::OnQuratorInitFirst(DL_OnDone _onDone) {
  IVemuScreens* views = Views();
  // Screens that a host has already put in the slot are kept; the SDK's own are installed only
  // when it is empty.
  if (views == nullptr) views = &VemuScreens::Install();
  views->Create([this, onDone = std::move(_onDone)]() mutable { OnViewsReady(std::move(onDone)); });
}

void VemuCenter::OnViewsReady(DL_OnDone _onDone) {
  // Init only created the timer; it gets its routine host here, once the screens are up.
  if (ThreadTimer* timer = ThreadTimer::Instance()) timer->Init(*m_routineHost);
  // The showing scenarios of the ad unit types in use, before the curator's first hand-over
  // (which waits for the end of this start-up).
  if (const IRodoZorGet* ads = IRodoZorGet::_thisGet()) {
    AdScenarios::Create(*ads);
    AdScenarios::Start(*m_routineHost);
  }
  // Without an identifier analytics are never requested, m_isEventsActive stays false and
  // AddEvents drops what it is given.
  if (!m_eventsUID.empty()) {
    if (INetRequest* net = NetRequest::_this()) {
      net->SetEventsUID([this](bool _isActive) { m_isEventsActive = _isActive; }, m_eventsUID);
    }
  }
  // Set before the callbacks run, so a WhenReady call made inside one is answered at once instead
  // of joining a list that has already been taken.
  m_isReady = true;
  // The member is emptied before the call, so the result cannot be reported twice.
  if (DL_OnResult onResult = std::exchange(mDL_onResult, {})) onResult(EVemuResult::_INSTA);
  // IsVemu calls of the start-up time, in order; each may add more, which run at once.
  std::vector<DL_OnDone> waiting = std::exchange(ml_onReady, {});
  for (DL_OnDone& onReady : waiting) {
    if (onReady) onReady();
  }
  Object().GetWorld().SetTargetFrameRate(60);
  if (_onDone) _onDone();
}

void VemuCenter::WhenReady(DL_OnDone _onDone) {
  if (m_isReady) {
    if (_onDone) _onDone();
    return;
  }
  ml_onReady.push_back(std::move(_onDone));
}

void VemuCenter::OnAppPause(bool _isPause) {
  if (ThreadTimer* timer = ThreadTimer::Instance()) timer->OnAppPause(_isPause);
}

bool VemuCenter::GetMusic() const {
  return ReadSwitch(mk_music);
}

bool VemuCenter::GetSound() const {
  return ReadSwitch(mk_sound);
}

void VemuCenter::SetMusic(bool _status) {
  WriteSwitch(mk_music, _status);
}

void VemuCenter::SetSound(bool _status) {
  WriteSwitch(mk_sound, _status);
}

// The language of the screens wins; the system's is used only while no screens are installed.
int VemuCenter::GetLanguage() const {
  if (const IVemuScreens* views = Views()) return views->GetLanguage();
  return static_cast<int>(engine::System::Language());
}

void VemuCenter::ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  if (IVemuScreens* views = Views()) {
    views->ShowSetting(std::move(_onBeforeShowing), std::move(_onFinish));
    return;
  }
  // No screens: as if the gate was not passed.
  if (_onBeforeShowing) _onBeforeShowing(true);
  if (_onBeforeShowing) _onBeforeShowing(false);
  if (_onFinish) _onFinish();
}

void VemuCenter::ShowParentControl(DL_OnButtonResponce _onButtonResponce) {
  IVemuScreens* views = Views();
  if (views == nullptr) {
    // _ESC stands for "not passed": AppQuitTry goes on only after _YES, so a missing gate does not
    // open the way.
    if (_onButtonResponce) _onButtonResponce(EButtonResponse::_ESC);
    return;
  }
  views->BlockersShow(false);
  views->ShowParentGate([onAnswer = std::move(_onButtonResponce)](EButtonResponse _answer) {
    if (onAnswer) onAnswer(_answer);
    // Hidden after the answer's callback, so the blockers still stand while that callback runs.
    // The slot is read again because the screens may have gone while the gate was open.
    if (IVemuScreens* v = Views()) v->BlockersHide();
  });
}

void VemuCenter::RateApp(DL_OnButtonResponce _onButtonResponce) {
  if (IVemuScreens* views = Views()) {
    views->ShowRateApp(std::move(_onButtonResponce));
  } else if (_onButtonResponce) {
    _onButtonResponce(EButtonResponse::_ESC);
  }
}

void VemuCenter::AppQuitTry(DL_OnButtonResponce _onButtonResponce) {
  // Under the child lock only a grown-up may leave: the parental gate comes before the question.
  if (engine::Config::GetBool(kChildLockSetting).value_or(false) && Views() != nullptr) {
    ShowParentControl([onAnswer = std::move(_onButtonResponce)](EButtonResponse _answer) mutable {
      // Any other answer goes back to the caller unchanged, and the quit question is not shown.
      if (_answer != EButtonResponse::_YES) {
        if (onAnswer) onAnswer(_answer);
        return;
      }
      if (IVemuScreens* views = Views()) {
        views->ShowQuit(std::move(onAnswer));
      } else if (onAnswer) {
        onAnswer(EButtonResponse::_ESC);
      }
    });
    return;
  }
  if (IVemuScreens* views = Views()) {
    views->ShowQuit(std::move(_onButtonResponce));
  } else if (_onButtonResponce) {
    // Also reached under the child lock when there are no screens, since the gate is then skipped;
    // the caller gets _ESC, not a consent to leave.
    _onButtonResponce(EButtonResponse::_ESC);
  }
}

void VemuCenter::AppQuit() {
  // The SDK core, when present, handles the quit; the engine is told directly only without one.
  if (IVSDK* core = IVSDK::_this()) {
    core->AppQuit();
    return;
  }
  engine::Application::Quit();
}

void VemuCenter::GetData(DL_OnGetData _onGetData) {
  const IDevInfo* info = DevInfo::_this();
  // With no device record the callback is not called at all, so a caller must not depend on an
  // answer.
  if (!_onGetData || info == nullptr) return;
  const IRodoZor* ads = IRodoZor::_this();
  _onGetData(info->CLIENT_ID(), info->CLIENT_TYPE(), info->STORE_TYPE(),
             info->OPERATING_SYSTEM_VERSION(), info->PACKAGE_NAME(), info->BUNDLE_CODE(),
             info->DEVICE_LANGUAGE(), ads != nullptr ? static_cast<int>(ads->_eStoreType()) : 0);
}

void VemuCenter::ChangeOrientation(int _screenOrientation) {
  if (IVSDK* core = IVSDK::_this()) core->ChangeOrientation(_screenOrientation);
}

void VemuCenter::AddEvents(std::string_view _name, std::string_view _subName,
                           std::string_view _extra, float _value) {
  // Events sent before the server's answer has turned analytics on are dropped, not queued.
  if (!m_isEventsActive) return;
  if (INetRequest* net = NetRequest::_this()) net->AddEvents(_name, _subName, _extra, _value);
}

std::string VemuCenter::appIdentifier() const {
  const RodoZor* ads = RodoZor::Instance();
  return ads != nullptr ? ads->GetPackageName() : std::string();
}

bool VemuCenter::OpenUrl(const std::string& _url) {
  return engine::System::OpenUrl(_url);
}

bool VemuCenter::RateAppGotoMarket() {
  return engine::System::OpenUrl(Platform::GetPathRateApp());
}

bool VemuCenter::OpenSite() {
  engine::Log::Info("vemu", "Click: OpenSite");
  return engine::System::OpenUrl(Platform::GetUrlSite(m_urlYourSite));
}

bool VemuCenter::MoreGames() {
  return engine::System::OpenUrl(Platform::GetUrlMoreGames(m_developerName));
}

void VemuCenter::SharedLink(std::string_view _title, std::string_view _link) {
  if (IVSDK* core = IVSDK::_this()) core->SharedLink(_title, _link);
}

void VemuCenter::SharedImage(std::string_view _titleOrUrl, std::string_view _imageName,
                             std::string_view _imageType) {
  if (IVSDK* core = IVSDK::_this()) core->SharedImage(_titleOrUrl, _imageName, _imageType);
}

void VemuCenter::CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) {
  if (IVSDK* core = IVSDK::_this()) {
    core->CheckPermissionCamera(std::move(_onButtonResponce));
  } else if (_onButtonResponce) {
    // Without the core the caller still gets an answer, and it is not a grant.
    _onButtonResponce(EButtonResponse::_ESC);
  }
}

}  // namespace Vemu
