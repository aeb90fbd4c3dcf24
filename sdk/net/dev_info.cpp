/*
 * Keeps the process's device record and answers what the system reports at the moment. Create
 * fills the slot once, and OnCreate later adds the client identity, using the local store as a
 * fallback for the id. System values are not kept in the record: GetSystem fetches them from the
 * set source or from the engine. The source and the crash sink live outside the record, so they
 * can be set before Create and survive Destroy.
 */
#include "sdk/net/dev_info.h"

#include <array>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/system/system.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/db_local.h"

namespace Vemu {
namespace {

// A local static, so it is ready whenever it is first used, whatever the order in which other
// globals are set up.
std::function<DevInfoSystem()>& SystemSource() {
  static std::function<DevInfoSystem()> source;
  return source;
}

DL_OnCrashError& CrashErrorSink() {
  static DL_OnCrashError sink;
  return sink;
}

// By system-language number, 0 Afrikaans to 41 traditional Chinese.
constexpr std::array<const char*, 42> kLanguageCodes = {
    "AF", "AR", "EN", "BE", "BG", "EN", "EN", "CZ", "DK", "NL", "EN", "EE", "EN", "FI",
    "FR", "DE", "GR", "HE", "HU", "EN", "ID", "IT", "JP", "KO", "LV", "EN", "NO", "PL",
    "PT", "RO", "RU", "HR", "SK", "SL", "ES", "SV", "TH", "TR", "UA", "VI", "ZH", "ZH"};

// The object in the slot, owned here; emptied by Destroy or SdkSlots::ResetAll.
std::unique_ptr<DevInfo>& OwnedDevInfo() {
  static std::unique_ptr<DevInfo> owned;
  return owned;
}

}  // namespace

DevInfo* DevInfo::mi_this = nullptr;

DevInfo::DevInfo(std::string_view _packageName, EStoreType _eStoreType) {
  m_packageName = std::string(_packageName);
  m_storeType = std::to_string(static_cast<int>(_eStoreType));
}

// Separate from the slot, so Create and Destroy do not affect it. Its system values are still the
// current ones, as the getters call GetSystem.
const IDevInfo& DevInfo::Unknown() {
  static const DevInfo unknown("", static_cast<EStoreType>(0));
  return unknown;
}

void DevInfo::Create(std::string_view _packageName, EStoreType _eStoreType) {
  // A second call is ignored even if its package name or store type differs.
  if (mi_this != nullptr) return;
  // Uses new because the constructor is private and std::make_unique could not reach it.
  OwnedDevInfo().reset(new DevInfo(_packageName, _eStoreType));
  mi_this = OwnedDevInfo().get();
  // Registers the slot with its Destroy, so SdkSlots::ResetAll can empty it too; Destroy takes the
  // entry out again.
  SdkSlots::Track(&mi_this, &DevInfo::Destroy);
}

void DevInfo::Destroy() {
  SdkSlots::Forget(&mi_this);
  OwnedDevInfo().reset();
  mi_this = nullptr;
}

void DevInfo::SetSystemSource(std::function<DevInfoSystem()> _source) {
  SystemSource() = std::move(_source);
}

DevInfoSystem DevInfo::GetSystem() {
  const std::function<DevInfoSystem()>& source = SystemSource();
  return source ? source() : EngineSystem();
}

DevInfoSystem DevInfo::EngineSystem() {
  // The machine's maker and model do not change while the game runs; reading them costs file
  // reads, so once. "Make" is the maker, never the host name, which often names the owner.
  static const std::string make = engine::System::DeviceMaker();
  static const std::string model = engine::System::DeviceModel();
  DevInfoSystem system;
  // An empty answer keeps the struct's default, "Desktop" here and "PC" for the model.
  if (!make.empty()) system.make = make;
  if (!model.empty()) system.model = model;
  system.systemLanguage = static_cast<int>(engine::System::Language());
  // Only 1 and 3 are produced here: whatever is not portrait counts as 3.
  system.screenOrientation =
      engine::Screen::Orientation() == engine::ScreenOrientation::Portrait ? 1 : 3;
  system.screenWidth = engine::Screen::Width();
  system.screenHeight = engine::Screen::Height();
  return system;
}

void DevInfo::SetCrashError(DL_OnCrashError _onCrashError) {
  CrashErrorSink() = std::move(_onCrashError);
}

const char* DevInfo::LanguageCode(int _systemLanguage) {
  // The range is tested before the cast, since a negative number would become a huge index. 41
  // gives "ZH", while -1 and 42 give "EN".
  if (_systemLanguage < 0 || _systemLanguage >= static_cast<int>(kLanguageCodes.size())) {
    return "EN";
  }
  return kLanguageCodes[static_cast<std::size_t>(_systemLanguage)];
}

void DevInfo::OnCreate(int _clientType, const std::string& _clientId,
                       const std::string& _operating_system_version,
                       const std::string& _bundle_code) {
  // May be null when the store has not been created; the new id is then kept in this record only.
  IdbLocal* store = dbLocal::_this();
  if (!_clientId.empty()) {
    if (store != nullptr) store->_clientID(_clientId);
    m_clientId = _clientId;
  } else if (store != nullptr && !store->_clientID().empty()) {
    // The plug-in gave no id, so the one saved by an earlier call is used.
    m_clientId = store->_clientID();
  } else {
    // No id from either place: the error is reported and m_clientId keeps the value it had.
    const DL_OnCrashError& sink = CrashErrorSink();
    if (sink) {
      sink("DevInfo", "OnCreate", "401", "_clientId.Length = 0");
    } else {
      engine::Log::Error("vemu", "DevInfo.OnCreate 401: _clientId.Length = 0");
    }
  }
  // The remaining fields are taken over even when no id was found.
  m_clientType = _clientType;
  m_operating_system_version = _operating_system_version;
  m_bundle_code = _bundle_code;
}

}  // namespace Vemu
