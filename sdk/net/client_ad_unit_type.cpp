/*
 * Drives one plug-in ad object for an ad unit and brings its callbacks back to that unit.
 * EnsureObject creates the object with its own proxy, Load creates it again after a Destroy, and
 * Show and Hide act only on an object that exists. Callbacks are queued from the plug-in's thread
 * and end in Deliver, which compares generation numbers to tell the current object from earlier
 * ones. Deliver and Destroy share m_inCallback, so that an object is not released while its own
 * callback is running.
 */
#include "sdk/net/client_ad_unit_type.h"

#include <utility>
#include <vector>

#include "engine/bridge/java_methods.h"
#include "engine/core/log.h"
#include "sdk/base/e_ad_unit_load_failed.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/umtd.h"
#include "sdk/net/proxy_callbacks.h"

namespace Vemu {
namespace {

using engine::JavaArg;
using engine::JavaArgs;
using engine::JavaType;

const std::vector<ProxyCallback>& Callbacks() {
  static const std::vector<ProxyCallback> shapes = {
      {"OnLoaded", {}},   {"OnFailedToLoad", {JavaType::Int, JavaType::String}},
      {"OnShowing", {}},  {"OnClicked", {}},
      {"OnClosed", {}},   {"OnDestroy", {}},
      {"OnRewarded", {}},
  };
  return shapes;
}

// The middle part of the plug-in class name. A type without one gives null, which ClassName turns
// into "", and EnsureObject then refuses to create anything.
const char* KindName(EAdUnitType::E _eAdUnitType) {
  switch (_eAdUnitType) {
    case EAdUnitType::_BANNER:
      return "ExampleBanner";
    case EAdUnitType::_INTERSTITIAL:
      return "ExampleInterstitial";
    case EAdUnitType::_REWARD:
      return "ExampleReward";
    default:
      return nullptr;
  }
}

}  // namespace

// One plug-in object with the proxy it calls back through; the proxy goes first, so no call of
// the object outlives it.
struct ClientAdUnitType::PluginObject {
  std::unique_ptr<engine::JavaProxy> proxy;
  engine::JavaObject object;
  ~PluginObject() {
    // Assigning an empty object releases the old one while its proxy still exists; the proxy
    // follows.
    object = engine::JavaObject();
    proxy.reset();
  }
};

// The bridge keeps a reference to the ad unit, not a copy, so the unit must outlive it. This holds
// for all three factories.
std::unique_ptr<IClientAdUnit> ClientAdUnitType::CreateBanner(IOnClientAdUnit& _onClientAdUnit,
                                                              EAdNetworkType::E _eAdNetworkType) {
  return std::make_unique<ClientAdUnitType>(_onClientAdUnit, EAdUnitType::_BANNER, _eAdNetworkType);
}

std::unique_ptr<IClientAdUnit> ClientAdUnitType::CreateInterstitial(
    IOnClientAdUnit& _onClientAdUnit, EAdNetworkType::E _eAdNetworkType) {
  return std::make_unique<ClientAdUnitType>(_onClientAdUnit, EAdUnitType::_INTERSTITIAL,
                                            _eAdNetworkType);
}

std::unique_ptr<IClientAdUnit> ClientAdUnitType::CreateReward(IOnClientAdUnit& _onClientAdUnit,
                                                              EAdNetworkType::E _eAdNetworkType) {
  return std::make_unique<ClientAdUnitType>(_onClientAdUnit, EAdUnitType::_REWARD, _eAdNetworkType);
}

std::string ClientAdUnitType::ClassName(EAdUnitType::E _eAdUnitType,
                                        EAdNetworkType::E _eAdNetworkType) {
  const char* kind = KindName(_eAdUnitType);
  if (kind == nullptr) return {};
  // For a banner, the package, "ExampleBanner" and a member name such as "_ADMOB" join to
  // "com.rodozor.vemuplugin.exampleNetworks.ExampleBanner_ADMOB". The underscore comes from the
  // member name.
  return std::string(kPackage) + kind + EAdNetworkType::GetMemberName(_eAdNetworkType);
}

ClientAdUnitType::ClientAdUnitType(IOnClientAdUnit& _onClientAdUnit, EAdUnitType::E _eAdUnitType,
                                   EAdNetworkType::E _eAdNetworkType)
    : mi_onClientAdUnit(_onClientAdUnit),
      me_adUnitType(_eAdUnitType),
      me_adNetworkType(_eAdNetworkType),
      m_className(ClassName(_eAdUnitType, _eAdNetworkType)) {
  const IRodoZorGet* ads = IRodoZorGet::_thisGet();
  // The gravity must be known before EnsureObject, which hands it to a banner's constructor. It is
  // BOTTOM when the SDK's settings do not exist yet.
  m_gravity = static_cast<int>(ads != nullptr ? ads->_eBannerGravity() : EGravity::BOTTOM);
  // The result can be ignored here: Load asks again and reports the failure to the ad unit.
  EnsureObject();
}

ClientAdUnitType::~ClientAdUnitType() {
  m_sdk.reset();
  m_doomed.reset();
}

bool ClientAdUnitType::EnsureObject() {
  if (m_sdk) return true;
  // A failed creation is remembered for the life of the bridge, so later Loads fail at once
  // without asking Java again.
  if (m_isClassMissing || m_className.empty()) return false;
  auto sdk = std::make_unique<PluginObject>();
  // Taken before the object is created, so callbacks sent during its creation already carry the
  // new number.
  const std::uint64_t generation = ++m_generation;
  sdk->proxy = std::make_unique<engine::JavaProxy>(
      std::string(kInterfaceName), [this, alive = std::weak_ptr<int>(m_alive), generation](
                                       std::string_view _method, const JavaArgs& _args) {
        // On the plug-in's thread: nothing of the SDK is read, the call is copied whole.
        if (!IsKnownProxyCallback(Callbacks(), _method, _args, "ClientAdUnitType",
                                  "IOnClientAdUnit")) {
          return;
        }
        UMTD::Enqueue([this, alive, generation, method = std::string(_method), args = _args] {
          if (alive.expired()) return;
          Deliver(generation, method, args);
        });
      });
  JavaArgs args{sdk->proxy->Ref()};
  // Only banner classes take the gravity as a second constructor argument.
  if (me_adUnitType == EAdUnitType::_BANNER) args.push_back(m_gravity);
  sdk->object = engine::JavaObject::Create(m_className, args);
  if (!sdk->object.IsValid()) {
    m_isClassMissing = true;
    return false;
  }
  // Stored only once valid. Callbacks queued during creation still find it, since they run later
  // on this same thread.
  m_sdk = std::move(sdk);
  return true;
}

void ClientAdUnitType::Deliver(std::uint64_t _generation, const std::string& _method,
                               const JavaArgs& _args) {
  // For example, the first object has generation 1, Destroy raises the number to 2 and the next
  // object gets 3; a late callback carrying 1 is dropped.
  if (_generation != m_generation || !m_sdk) return;  // from a plug-in object destroyed since
  // A count rather than a flag, so that with nested deliveries only the outermost one releases
  // m_doomed.
  ++m_inCallback;
  if (_method == "OnLoaded") {
    mi_onClientAdUnit.OnLoaded();
  } else if (_method == "OnFailedToLoad") {
    mi_onClientAdUnit.OnFailedToLoad(JavaArg<int>(_args, 0).value_or(EAdUnitLoadFailed::_ERROR),
                                     JavaArg<std::string>(_args, 1).value_or(std::string()));
  } else if (_method == "OnShowing") {
    mi_onClientAdUnit.OnShowing();
  } else if (_method == "OnClicked") {
    mi_onClientAdUnit.OnClicked();
  } else if (_method == "OnClosed") {
    mi_onClientAdUnit.OnClosed();
  } else if (_method == "OnDestroy") {
    mi_onClientAdUnit.OnDestroy();
  } else if (_method == "OnRewarded") {
    mi_onClientAdUnit.OnRewarded();
  }
  if (--m_inCallback == 0) m_doomed.reset();
}

void ClientAdUnitType::SetGravity(EGravity _eGravity) {
  // Kept even without an object, so the next banner is created with it.
  m_gravity = static_cast<int>(_eGravity);
  if (m_sdk) m_sdk->object.Call("SetGravity", {m_gravity});
}

void ClientAdUnitType::Load(std::string_view _adUnitId, int _adUnitPrice) {
  if (!EnsureObject()) {
    // Queued rather than called directly, so the ad unit does not get OnFailedToLoad while still
    // inside its own call to Load.
    UMTD::Enqueue([this, alive = std::weak_ptr<int>(m_alive)] {
      if (alive.expired()) return;
      ++m_inCallback;
      mi_onClientAdUnit.OnFailedToLoad(EAdUnitLoadFailed::_ERROR_NOT_INITIALIZED,
                                       "the plug-in has no " + m_className);
      if (--m_inCallback == 0) m_doomed.reset();
    });
    return;
  }
  m_sdk->object.Call("Load", {std::string(_adUnitId), _adUnitPrice});
}

void ClientAdUnitType::Load(int _eAdNetworkType, const RuleCrossData& _ruleCrossData, int _ruleId) {
  (void)_eAdNetworkType;
  (void)_ruleCrossData;
  (void)_ruleId;
}

void ClientAdUnitType::Show(int _time) {
  (void)_time;  // the plug-in's ads keep their own time
  // Showing does not create an object; without a preceding Load that made one, nothing happens.
  if (m_sdk) m_sdk->object.Call("Show");
}

void ClientAdUnitType::Hide() {
  if (m_sdk) m_sdk->object.Call("Hide");
}

void ClientAdUnitType::Destroy() {
  if (!m_sdk) return;
  m_sdk->object.Call("Destroy");
  ++m_generation;  // whatever the old object still sends is dropped
  // A Load from inside this callback already gets a new object; the old one goes afterwards.
  if (m_inCallback > 0) {
    // The move leaves m_sdk empty, which is what lets EnsureObject build a new object within the
    // same callback.
    m_doomed = std::move(m_sdk);
    return;
  }
  m_sdk.reset();
}

}  // namespace Vemu
