/*
 * Turns typed SDK calls into by-name calls on one Java object, and turns that object's proxy
 * callbacks into calls on the IOnVSDK sink. Outgoing calls go straight to mc_sdkAds. Incoming ones
 * enter OnProxyCall on a plug-in thread, are checked against the Callbacks table, queued through
 * UMTD and then matched by name to an On... method. The sink pointer is not owned, so it must stay
 * valid as long as callbacks can still be run.
 */
#include "sdk/net/client.h"

#include <vector>

#include "engine/bridge/java_methods.h"
#include "engine/core/log.h"
#include "sdk/base/umtd.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/proxy_callbacks.h"

namespace Vemu {
namespace {

using engine::JavaArg;
using engine::JavaArgs;
using engine::JavaType;

// The accepted callbacks with the argument kinds each must have. A new callback needs an entry
// here and a branch of the same name in OnProxyCall: without the entry it is dropped, and without
// the branch it is queued but reaches no one.
const std::vector<ProxyCallback>& Callbacks() {
  // Built on first use and shared afterwards. Initialisation of a local static is thread-safe,
  // which matters because plug-in threads read the table.
  static const std::vector<ProxyCallback> shapes = {
      {"OnChangeOrientation", {JavaType::Int}},
      {"OnGetClientID", {JavaType::Int, JavaType::String, JavaType::String, JavaType::String}},
      {"OnGetInstallRefferer", {JavaType::String}},
      {"OnAddNetworkInit", {JavaType::Int, JavaType::Bool, JavaType::String}},
      {"OnCheckPermissionCamera", {JavaType::Int}},
      {"OnCrashReport", {JavaType::String, JavaType::String}},
  };
  return shapes;
}

// A string argument that holds no value is passed on as "", so the sink's string parameters need
// no null case.
std::string Str(const JavaArgs& _args, std::size_t _i) {
  return JavaArg<std::string>(_args, _i).value_or(std::string());
}

}  // namespace

Client* Client::mi_this = nullptr;

// Members are set up in the order the header declares them: the sink and m_alive first, then the
// proxy, then the plug-in object that is given the proxy. A callback sent while the object is
// still being created therefore finds what the handler uses ready.
Client::Client(IOnVSDK* _onVSDK, bool _isTesting, EContentRating _contentRating)
    : mi_onVSDK(_onVSDK),
      m_proxy(
          std::string(kInterfaceName),
          [this](std::string_view _method, const JavaArgs& _args) { OnProxyCall(_method, _args); }),
      mc_sdkAds(engine::JavaObject::Create(
          kClassName,
          {engine::JavaActivity{}, m_proxy.Ref(), _isTesting, static_cast<int>(_contentRating)})) {
  mi_this = this;
}

Client::~Client() {
  // The pointer is cleared only if it still names this object, so destroying an older Client does
  // not hide a newer one.
  if (mi_this == this) mi_this = nullptr;
}

// For example, 90 pixels on a 720-pixel screen give 0.125. A height of zero or less gives 0 and
// avoids the division.
float Client::ToScreenFraction(float _pixels, int _screenHeight) {
  if (_screenHeight <= 0) return 0.0f;
  return _pixels / static_cast<float>(_screenHeight);
}

void Client::ChangeOrientation(int _screenOrientation) {
  mc_sdkAds.Call("ChangeOrientation", {_screenOrientation});
}

// Returns nothing itself; a client id comes back later through OnGetClientID.
void Client::GetClientID() {
  mc_sdkAds.Call("GetClientID");
}

void Client::GetInstallRefferer(int _storeType) {
  mc_sdkAds.Call("GetInstallRefferer", {_storeType});
}

void Client::SetContentRating(int _contentRating) {
  mc_sdkAds.Call("SetContentRating", {_contentRating});
}

void Client::AddNetworkInit(int _adNetworkType, std::string_view _appId) {
  mc_sdkAds.Call("AddNetworkInit", {_adNetworkType, std::string(_appId)});
}

// No answer counts as 0 pixels. The screen height is read again on each call, so the fraction
// follows a resized or rotated screen.
float Client::BannerGetHeight() {
  const float pixels = mc_sdkAds.CallFloat("BannerGetHeight").value_or(0.0f);
  return ToScreenFraction(pixels, DevInfo::GetSystem().screenHeight);
}

float Client::BannerGetHeightExtra(int _eGravity) {
  const float pixels = mc_sdkAds.CallFloat("BannerGetHeightExtra", {_eGravity}).value_or(0.0f);
  return ToScreenFraction(pixels, DevInfo::GetSystem().screenHeight);
}

void Client::SharedLink(std::string_view _title, std::string_view _link) {
  mc_sdkAds.Call("SharedLink", {std::string(_title), std::string(_link)});
}

void Client::SharedImage(std::string_view _titleOrUrl, std::string_view _imageName,
                         std::string_view _imageType) {
  mc_sdkAds.Call("SharedImage",
                 {std::string(_titleOrUrl), std::string(_imageName), std::string(_imageType)});
}

void Client::CheckPermissionCamera() {
  mc_sdkAds.Call("CheckPermissionCamera");
}

void Client::AppQuit() {
  mc_sdkAds.Call("AppQuit");
}

void Client::OnProxyCall(std::string_view _method, const JavaArgs& _args) {
  // The check comes before queueing because the branches below dereference their int and bool
  // arguments without testing them; they rely on the kinds having been matched to the table.
  if (!IsKnownProxyCallback(Callbacks(), _method, _args, "Client", "IOnClient")) return;
  // Nothing of the SDK is read here, on the plug-in's thread: the call is copied whole into an
  // action for the main thread, which the dispatcher runs in arrival order.
  UMTD::Enqueue(
      [this, alive = std::weak_ptr<int>(m_alive), method = std::string(_method), args = _args] {
        // Must come before any use of this, which may point to a destroyed Client by the time the
        // action runs. The weak pointer does not keep the Client alive; testing it is enough
        // because the Client is also destroyed on the main thread.
        if (alive.expired()) return;
        if (method == "OnChangeOrientation") {
          OnChangeOrientation(*JavaArg<int>(args, 0));
        } else if (method == "OnGetClientID") {
          OnGetClientID(*JavaArg<int>(args, 0), Str(args, 1), Str(args, 2), Str(args, 3));
        } else if (method == "OnGetInstallRefferer") {
          OnGetInstallRefferer(Str(args, 0));
        } else if (method == "OnAddNetworkInit") {
          OnAddNetworkInit(*JavaArg<int>(args, 0), *JavaArg<bool>(args, 1), Str(args, 2));
        } else if (method == "OnCheckPermissionCamera") {
          OnCheckPermissionCamera(*JavaArg<int>(args, 0));
        } else if (method == "OnCrashReport") {
          OnCrashReport(Str(args, 0), Str(args, 1));
        }
      });
}

void Client::OnChangeOrientation(int _screenOrientation) {
  // Without a sink the callback is dropped; the other handlers below do the same.
  if (mi_onVSDK != nullptr) mi_onVSDK->OnChangeOrientation(_screenOrientation);
}

void Client::OnGetClientID(int _clientType, const std::string& _clientId,
                           const std::string& _operating_system_version,
                           const std::string& _bundle_code) {
  if (mi_onVSDK != nullptr) {
    mi_onVSDK->OnGetClientID(_clientType, _clientId, _operating_system_version, _bundle_code);
  }
}

void Client::OnGetInstallRefferer(const std::string& _installRefferer) {
  if (mi_onVSDK != nullptr) mi_onVSDK->OnGetInstallRefferer(_installRefferer);
}

void Client::OnAddNetworkInit(int _adNetworkType, bool _isPermissionReceived,
                              const std::string& _messageError) {
  if (mi_onVSDK != nullptr) {
    mi_onVSDK->OnAddNetworkInit(_adNetworkType, _isPermissionReceived, _messageError);
  }
}

void Client::OnCheckPermissionCamera(int _buttonResponse) {
  if (mi_onVSDK != nullptr) mi_onVSDK->OnCheckPermissionCamera(_buttonResponse);
}

void Client::OnCrashReport(const std::string& _crashDetails, const std::string& _messageError) {
  if (mi_onVSDK != nullptr) mi_onVSDK->OnCrashReport(_crashDetails, _messageError);
}

}  // namespace Vemu
