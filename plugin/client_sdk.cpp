/*
 * Answers the program's plug-in requests from desktop settings. The constructor fills a table of
 * callable methods; a request runs on the caller's thread and either returns its value directly or
 * queues a reply, which the worker thread passes to the proxy after the configured delay. Make
 * checks the proxy before an object exists, and stopping the worker ends the replies.
 */
#include "plugin/client_sdk.h"

#include <chrono>

#include "engine/bridge/java_bridge.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/prefs/preferences.h"
#include "plugin/client_identity.h"
#include "plugin/plugin_names.h"
#include "plugin/plugin_settings.h"
#include "plugin/system_info.h"

#ifndef KG_BUNDLE_CODE
// Used to build a std::string below, so a build that defines it has to supply a quoted literal and
// not a bare number.
#define KG_BUNDLE_CODE "0"
#endif

namespace plugin {
namespace {

using engine::JavaArg;
using engine::JavaArgs;
using engine::JavaType;

// Both bounds are inclusive. Type 3 maps to index 0 of kNativeNetworks and type 8 to index 5, so
// the range and that array have to change together.
constexpr int kNetworkFirstNative = 3;
constexpr int kNetworkLastNative = 8;

}  // namespace

// Reads its arguments by position: 1 is the proxy, 2 the testing flag and 3 the content rating,
// while 0 is skipped. The results are dereferenced without a check, so the list must already have
// these types.
std::unique_ptr<engine::JavaClassObject> ClientSdk::Make(const JavaArgs& args) {
  const engine::JavaProxyRef proxy = *JavaArg<engine::JavaProxyRef>(args, 1);
  if (proxy.interfaceName != kOnClientInterface) {
    engine::Log::Error("plugin", "ClientSDK needs a proxy of %s, got %s",
                       std::string(kOnClientInterface).c_str(), proxy.interfaceName.c_str());
    return nullptr;
  }
  return std::make_unique<ClientSdk>(proxy, *JavaArg<bool>(args, 2), *JavaArg<int>(args, 3));
}

float ClientSdk::BannerHeightPixels(int windowHeight, float density) {
  if (windowHeight <= 0) return 0.0f;
  // Written as a negated comparison so that NaN, as well as zero and negative values, falls back
  // to 1.
  if (!(density > 0.0f)) density = 1.0f;
  const float heightDp = static_cast<float>(windowHeight) / density;
  // Both limits belong to the smaller size. A window 1080 pixels high at density 2 is 540 dp,
  // which gives 50 dp or 100 pixels; at density 1 it is 1080 dp and gives 90 pixels.
  const float bannerDp = heightDp <= 400.0f ? 32.0f : heightDp <= 720.0f ? 50.0f : 90.0f;
  return bannerDp * density;
}

ClientSdk::ClientSdk(engine::JavaProxyRef proxy, bool isTesting, int contentRating)
    : m_proxy(std::move(proxy)), m_isTesting(isTesting), m_contentRating(contentRating) {
  m_methods.AddVoid("ChangeOrientation", {JavaType::Int}, [this](const JavaArgs& a) {
    const int orientation = *JavaArg<int>(a, 0);
    // A code outside 1 to 4 leaves the stored orientation alone and gets no callback, just the
    // warning.
    if (orientation < 1 || orientation > 4) {
      engine::Log::Warning("plugin", "ChangeOrientation: no orientation %d", orientation);
      return;
    }
    m_orientation = orientation;
    Answer("OnChangeOrientation", {orientation});
  });
  m_methods.AddVoid("GetClientID", {}, [this](const JavaArgs&) {
    // The folder is read here, on the caller's thread; the file itself on the plug-in's.
    const std::filesystem::path dir = engine::Preferences::DataDirectory();
    const int delay = PluginSettings::Client().answerDelayMs;
    // Posts directly instead of using Answer, which takes finished arguments: the id isn't known
    // until the worker has done the disk access.
    m_worker.Post(std::chrono::milliseconds(delay), [this, dir] {
      const std::string id = ClientIdentity::LoadOrCreate(dir);
      engine::JavaBridge::InvokeProxy(
          m_proxy, "OnGetClientID",
          {kClientTypeGeneratedId, id, SystemInfo::OsVersion(), std::string(KG_BUNDLE_CODE)});
    });
  });
  m_methods.AddVoid("GetInstallRefferer", {JavaType::Int}, [this](const JavaArgs&) {
    Answer("OnGetInstallRefferer", {PluginSettings::Client().installReferrer});
  });
  m_methods.AddVoid("SetContentRating", {JavaType::Int},
                    [this](const JavaArgs& a) { m_contentRating = *JavaArg<int>(a, 0); });
  m_methods.AddVoid("AddNetworkInit", {JavaType::Int, JavaType::String}, [this](const JavaArgs& a) {
    const int type = *JavaArg<int>(a, 0);
    // An unknown network still gets a reply, with false and an error text, so the caller isn't
    // left waiting for one.
    if (type < kNetworkFirstNative || type > kNetworkLastNative) {
      Answer("OnAddNetworkInit",
             {type, false, "ad network " + std::to_string(type) + " is not in the plug-in"});
      return;
    }
    const std::string_view name =
        kNativeNetworks[static_cast<std::size_t>(type - kNetworkFirstNative)];
    const std::string error = PluginSettings::Ads(name).initError;
    // An empty configured error means the network started; any other text is reported as the
    // failure.
    Answer("OnAddNetworkInit", {type, error.empty(), error});
  });
  m_methods.Add("BannerGetHeight", {}, JavaType::Float, [](const JavaArgs&) {
    const ClientSettings s = PluginSettings::Client();
    // The window as it is now unless a host set a size (a phone asks its display every time).
    const int height = s.windowHeight > 0 ? s.windowHeight : engine::Screen::Height();
    return engine::JavaValue(BannerHeightPixels(height, s.density));
  });
  // A desktop window has no status or navigation bar over the banner's place.
  m_methods.Add("BannerGetHeightExtra", {JavaType::Int}, JavaType::Float,
                [](const JavaArgs&) { return engine::JavaValue(0.0f); });
  m_methods.AddVoid("SharedLink", {JavaType::String, JavaType::String}, [](const JavaArgs& a) {
    engine::Log::Info("plugin", "share sheet (desktop: none): link %s",
                      JavaArg<std::string>(a, 1)->c_str());
  });
  m_methods.AddVoid("SharedImage", {JavaType::String, JavaType::String, JavaType::String},
                    [this](const JavaArgs& a) {
                      // The second string is the image name. If it is empty, the request is
                      // reported through OnCrashReport with the place and the reason, and nothing
                      // is logged as shared.
                      if (JavaArg<std::string>(a, 1)->empty()) {
                        Answer("OnCrashReport", {std::string("ClientSDK.SharedImage"),
                                                 std::string("the image name is empty")});
                        return;
                      }
                      engine::Log::Info("plugin", "share sheet (desktop: none): image %s",
                                        JavaArg<std::string>(a, 1)->c_str());
                    });
  m_methods.AddVoid("CheckPermissionCamera", {}, [this](const JavaArgs&) {
    Answer("OnCheckPermissionCamera", {PluginSettings::Client().cameraPermissionAnswer});
  });
  // The destructor stops the worker again later, so Stop has to tolerate a second call.
  m_methods.AddVoid("AppQuit", {}, [this](const JavaArgs&) { m_worker.Stop(); });
  engine::Log::Debug("plugin", "ClientSDK made (testing %d, content rating %d)",
                     m_isTesting ? 1 : 0, m_contentRating.load());
}

ClientSdk::~ClientSdk() {
  m_worker.Stop();
}

// Takes the arguments by value and moves them into the job, because the request has usually
// returned before the job runs. The job also holds a plain this pointer, so the worker must be
// stopped before m_proxy is destroyed. The delay is read afresh for each answer.
void ClientSdk::Answer(std::string method, JavaArgs args) {
  const int delay = PluginSettings::Client().answerDelayMs;
  m_worker.Post(std::chrono::milliseconds(delay),
                [this, method = std::move(method), args = std::move(args)] {
                  engine::JavaBridge::InvokeProxy(m_proxy, method, args);
                });
}

}  // namespace plugin
