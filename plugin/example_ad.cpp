/*
 * Simulates one ad as a small state machine. Calls from the program change the state under m_mutex
 * and queue jobs; the worker runs those jobs, draws through the presenter and calls the proxy. A
 * load goes from Loading to Ready or Empty; a shown full-screen ad goes through Showing back to
 * Empty, while a shown banner stays Ready. Each job that reports to the proxy carries the
 * generation seen when it was queued, and Destroy raises that number so that older jobs fall
 * silent.
 */
#include "plugin/example_ad.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/bridge/java_bridge.h"
#include "engine/core/log.h"
#include "plugin/plugin_names.h"
#include "plugin/plugin_settings.h"

namespace plugin {
namespace {

using engine::JavaArg;
using engine::JavaArgs;
using engine::JavaType;

constexpr int kInvalidRequest = 1;
constexpr int kReloadedTooFrequently = 4;

// The counter is atomic and shared by all ads, so objects made on different threads get different
// ids: the first gets 1, the next 2.
std::uint64_t NextAdId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

const char* ExampleAd::KindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "Banner";
    case AdKind::Interstitial:
      return "Interstitial";
    case AdKind::Reward:
      return "Reward";
  }
  return "?";
}

std::unique_ptr<engine::JavaClassObject> ExampleAd::Make(AdKind kind, std::string network,
                                                         const JavaArgs& args) {
  const engine::JavaProxyRef proxy = *JavaArg<engine::JavaProxyRef>(args, 0);
  if (proxy.interfaceName != kOnClientAdUnitInterface) {
    engine::Log::Error("plugin", "Example%s%s needs a proxy of %s, got %s", KindName(kind),
                       network.c_str(), std::string(kOnClientAdUnitInterface).c_str(),
                       proxy.interfaceName.c_str());
    return nullptr;
  }
  // Only banners are given a second argument, so it is read for them alone; the other kinds get a
  // fixed 1.
  const int gravity = kind == AdKind::Banner ? *JavaArg<int>(args, 1) : 1;
  return std::make_unique<ExampleAd>(kind, std::move(network), proxy, gravity);
}

ExampleAd::ExampleAd(AdKind kind, std::string network, engine::JavaProxyRef proxy, int gravity)
    : m_kind(kind),
      m_network(std::move(network)),
      m_proxy(std::move(proxy)),
      m_adId(NextAdId()),
      m_gravity(gravity) {
  // The integer argument is part of the signature but isn't passed on, so it has no effect on the
  // load.
  m_methods.AddVoid("Load", {JavaType::String, JavaType::Int},
                    [this](const JavaArgs& a) { Load(*JavaArg<std::string>(a, 0)); });
  m_methods.AddVoid("Show", {}, [this](const JavaArgs&) { Show(); });
  m_methods.AddVoid("Hide", {}, [this](const JavaArgs&) { Hide(); });
  m_methods.AddVoid("Destroy", {}, [this](const JavaArgs&) { Destroy(); });
  m_methods.AddVoid("SetGravity", {JavaType::Int},
                    [this](const JavaArgs& a) { SetGravity(*JavaArg<int>(a, 0)); });
}

ExampleAd::~ExampleAd() {
  // Queued jobs use this object through a plain pointer, so the worker has to stop before any
  // member goes away.
  m_worker.Stop();
}

// The caller must already hold m_mutex; locking it again here would deadlock, as std::mutex isn't
// recursive. The result is a snapshot that a job can use later without the lock.
TestAdView ExampleAd::ViewLocked() const {
  return TestAdView{m_adId, m_network, KindName(m_kind), m_adUnitId, m_gravity};
}

// The lock covers just the generation check and is released before the proxy runs, so a handler
// that calls Load or Show from inside the callback doesn't block on m_mutex.
void ExampleAd::Callback(std::uint64_t generation, const char* method, JavaArgs args) {
  {
    const std::lock_guard lock(m_mutex);
    if (generation != m_generation) return;
  }
  engine::JavaBridge::InvokeProxy(m_proxy, method, args);
}

void ExampleAd::Load(const std::string& adUnitId) {
  const TestAdSettings settings = PluginSettings::Ads(m_network);
  const std::chrono::milliseconds delay(std::max(0, settings.loadDelayMs));
  const std::lock_guard lock(m_mutex);
  const std::uint64_t generation = m_generation;
  if (m_state == State::Destroyed) {
    engine::Log::Warning("plugin", "Load on a destroyed %s ad: ignored", KindName(m_kind));
    return;
  }
  // The state isn't touched, so the load or show in progress carries on and still reports its own
  // outcome. The refusal is queued because Callback takes m_mutex, which is held here.
  if (m_state == State::Loading || m_state == State::Showing) {
    // Refused at once, ahead of the load in progress.
    m_worker.Post([this, generation] {
      Callback(generation, "OnFailedToLoad",
               {kReloadedTooFrequently, std::string("An ad is already loading or showing.")});
    });
    return;
  }
  m_state = State::Loading;
  m_adUnitId = adUnitId;
  // The state stays Loading, so later Load calls are refused as too frequent until the ad is
  // destroyed.
  if (settings.neverAnswerLoad) {
    engine::Log::Debug("plugin", "%s%s load left unanswered", KindName(m_kind), m_network.c_str());
    return;
  }
  bool fills = false;
  if (!adUnitId.empty()) {
    // Spreads fills evenly instead of drawing random numbers. With a rate of 0.3 the credit runs
    // 0.3, 0.6, 0.9, 1.2: the fourth load fills and leaves 0.2, and the next fills are loads seven
    // and ten. The small tolerance accepts a sum that rounding left just under 1. An empty id
    // earns no credit.
    m_fillCredit += std::clamp(settings.fillRate, 0.0f, 1.0f);
    fills = m_fillCredit >= 1.0f - 1e-4f;
    if (fills) m_fillCredit -= 1.0f;
  }
  // The outcome is fixed when the load is requested, not when the delay ends. The emptiness of the
  // id is captured as a flag because adUnitId is a reference that may be gone by then.
  m_worker.Post(delay, [this, generation, fills, empty = adUnitId.empty(), settings] {
    {
      // The new state is stored before the callback, so a handler of OnLoaded can call Show at
      // once. Clearing m_showingReported lets the next Show of a banner report OnShowing again.
      const std::lock_guard inner(m_mutex);
      if (generation != m_generation) return;
      m_state = fills ? State::Ready : State::Empty;
      m_showingReported = false;
    }
    if (fills) {
      Callback(generation, "OnLoaded");
    } else if (empty) {
      Callback(generation, "OnFailedToLoad",
               {kInvalidRequest, std::string("Invalid request: no ad unit id.")});
    } else {
      Callback(generation, "OnFailedToLoad", {settings.failureCode, settings.failureMessage});
    }
  });
}

void ExampleAd::Show() {
  const TestAdSettings settings = PluginSettings::Ads(m_network);
  const std::shared_ptr<TestAdPresenter> presenter = TestAdPresenter::Get();
  const std::lock_guard lock(m_mutex);
  const std::uint64_t generation = m_generation;
  if (m_state != State::Ready) {
    engine::Log::Warning("plugin", "Show of a %s%s ad that is not ready: ignored", KindName(m_kind),
                         m_network.c_str());
    return;
  }
  const TestAdView view = ViewLocked();
  if (m_kind == AdKind::Banner) {
    m_bannerVisible = true;
    // OnShowing is tied to the first Show after a load, but OnClicked, when the settings ask for
    // it, comes with every Show.
    const bool first = !m_showingReported;
    m_showingReported = true;
    m_worker.Post([this, generation, first, settings, presenter, view] {
      if (presenter) presenter->ShowBanner(view);
      engine::Log::Debug("plugin", "test banner %s shown", view.network.c_str());
      if (first) Callback(generation, "OnShowing");
      if (settings.clickOnShow) Callback(generation, "OnClicked");
    });
    return;
  }
  // Set here and not in the job, so a second Show arriving before the worker has run is already
  // refused.
  m_state = State::Showing;
  m_worker.Post([this, generation, settings, presenter, view] {
    if (presenter) presenter->ShowFullScreen(view);
    engine::Log::Debug("plugin", "test %s ad %s shown", view.kind.c_str(), view.network.c_str());
    Callback(generation, "OnShowing");
    if (settings.clickOnShow) Callback(generation, "OnClicked");
  });
  if (settings.neverCloseFullScreen) return;  // up until the program destroys it
  m_worker.Post(std::chrono::milliseconds(std::max(0, settings.showMs)),
                [this, generation, settings, presenter, view] {
                  {
                    const std::lock_guard inner(m_mutex);
                    if (generation != m_generation) return;  // Destroy took it down
                    // The ad is used up before the closing callbacks start, so a Load made from
                    // OnRewarded or OnClosed is accepted and not refused as still showing.
                    m_state = State::Empty;
                  }
                  if (presenter) presenter->HideFullScreen(view);
                  if (m_kind == AdKind::Reward && settings.watchedToEnd) {
                    Callback(generation, "OnRewarded");
                  }
                  Callback(generation, "OnClosed");
                  Callback(generation, "OnDestroy");
                });
}

// Leaves m_state and m_showingReported alone, so a hidden banner can be shown again without a new
// load and without a second OnShowing.
void ExampleAd::Hide() {
  if (m_kind != AdKind::Banner) return;
  const std::shared_ptr<TestAdPresenter> presenter = TestAdPresenter::Get();
  const std::lock_guard lock(m_mutex);
  if (!m_bannerVisible) return;
  m_bannerVisible = false;
  if (presenter) {
    // The view is built now, while the lock is held; the job uses that copy later without locking.
    m_worker.Post([presenter, view = ViewLocked()] { presenter->HideBanner(view); });
  }
}

void ExampleAd::SetGravity(int gravity) {
  const std::shared_ptr<TestAdPresenter> presenter = TestAdPresenter::Get();
  const std::lock_guard lock(m_mutex);
  // Stored even when nothing is on screen, so a hidden banner appears at the new place on its next
  // Show.
  m_gravity = gravity;
  // A visible banner moves: shown again at its new place.
  if (m_bannerVisible && presenter) {
    m_worker.Post([presenter, view = ViewLocked()] { presenter->ShowBanner(view); });
  }
}

void ExampleAd::Destroy() {
  const std::shared_ptr<TestAdPresenter> presenter = TestAdPresenter::Get();
  const std::lock_guard lock(m_mutex);
  ++m_generation;
  // Both flags have to be read before the state is overwritten below. Showing is used by
  // full-screen ads and m_bannerVisible by banners, so fullScreen is enough to pick the right hide
  // call.
  const bool wasVisible = m_bannerVisible || m_state == State::Showing;
  const bool fullScreen = m_state == State::Showing;
  m_state = State::Destroyed;
  m_bannerVisible = false;
  if (wasVisible && presenter) {
    // This job checks no generation, so it still clears the screen after the increment above has
    // silenced the older jobs. A second Destroy finds nothing visible and queues nothing.
    m_worker.Post([presenter, fullScreen, view = ViewLocked()] {
      if (fullScreen) {
        presenter->HideFullScreen(view);
      } else {
        presenter->HideBanner(view);
      }
    });
  }
}

}  // namespace plugin
