// The client bridge on the plug-in stand-in, reached as the SDK reaches it, by its Java class names
// (the test entry registers the plug-in's classes, as the program does): the plug-in's callbacks
// come in on its own thread, are queued before they touch anything, and reach the sink on the main
// thread in the order they were sent; banner heights as fractions of the screen; a missing plug-in
// or a callback of another shape is harmless.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/java_bridge.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "sdk/base/umtd.h"
#include "sdk/net/client.h"
#include "sdk/net/dev_info.h"
#include "tests/support/temp_dir.h"

namespace Vemu {
namespace {

// Records what reaches the SDK core and on which thread.
struct SinkRecorder final : IOnVSDK {
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;

  void Add(std::string call) {
    calls.push_back(std::move(call));
    threads.push_back(std::this_thread::get_id());
  }
  void OnAddNetworkInit(int _type, bool _ok, const std::string& _error) override {
    Add("OnAddNetworkInit " + std::to_string(_type) + (_ok ? " true " : " false ") + _error);
  }
  void OnChangeOrientation(int _o) override { Add("OnChangeOrientation " + std::to_string(_o)); }
  void OnGetClientID(int _type, const std::string& _id, const std::string&,
                     const std::string&) override {
    Add("OnGetClientID " + std::to_string(_type) + (_id.empty() ? " empty" : " id"));
  }
  void OnGetInstallRefferer(const std::string& _r) override { Add("OnGetInstallRefferer " + _r); }
  void OnCheckPermissionCamera(int _b) override {
    Add("OnCheckPermissionCamera " + std::to_string(_b));
  }
  void OnCrashReport(const std::string& _d, const std::string& _e) override {
    Add("OnCrashReport " + _d + " " + _e);
  }
};

// Steps frames until `done` or 10 s have passed (a limit for a broken build, not a timing check).
template <class Done>
bool StepUntil(engine::World& world, Done done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    world.Step();
  }
  return true;
}

struct ClientTest : ::testing::Test {
  kg_test::TempDir dataDir;
  engine::World world;
  UMTD& dispatcher = world.CreateObject("UMTD").AddComponent<UMTD>();
  SinkRecorder sink;

  void SetUp() override {
    engine::Preferences::SetDataDirectory(dataDir.Path());
    DevInfo::SetSystemSource([] {
      DevInfoSystem system;
      system.screenHeight = 720;  // the plug-in's desktop window
      return system;
    });
  }
  void TearDown() override {
    DevInfo::SetSystemSource({});
    dispatcher.Drain();
  }
};

TEST_F(ClientTest, CallbacksAreQueuedFirstAndReachTheSinkOnTheMainThreadInOrder) {
  Client client(&sink, true, EContentRating::_CHILDREN);
  ASSERT_TRUE(client.IsConnected());
  EXPECT_EQ(Client::_this(), &client);

  client.GetClientID();
  client.GetInstallRefferer(0);
  client.CheckPermissionCamera();
  client.AddNetworkInit(3, "app");
  client.ChangeOrientation(4);
  // All five answers come from the plug-in's thread; until a frame drains them nothing of the
  // SDK has seen them.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (UMTD::QueuedCount() < 5 && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(UMTD::QueuedCount(), 5u);
  EXPECT_TRUE(sink.calls.empty());

  world.Step();
  EXPECT_EQ(sink.calls,
            (std::vector<std::string>{"OnGetClientID 3 id", "OnGetInstallRefferer ",
                                      "OnCheckPermissionCamera 0", "OnAddNetworkInit 3 true ",
                                      "OnChangeOrientation 4"}));
  for (const std::thread::id id : sink.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(ClientTest, BannerHeightIsAFractionOfTheScreen) {
  EXPECT_FLOAT_EQ(Client::ToScreenFraction(150.0f, 1500), 0.1f);
  EXPECT_EQ(Client::ToScreenFraction(150.0f, 0), 0.0f);
  Client client(&sink, false, EContentRating::_CHILDREN);
  EXPECT_FLOAT_EQ(client.BannerGetHeight(), 50.0f / 720.0f);  // a 720-pixel window: 50 pixels
  EXPECT_EQ(client.BannerGetHeightExtra(1), 0.0f);
}

TEST_F(ClientTest, CallbackQueuedBeforeTheClientWentIsDropped) {
  {
    Client client(&sink, false, EContentRating::_CHILDREN);
    client.CheckPermissionCamera();
  }  // the plug-in object is released first: its answer, if sent, waits in the queue
  world.Step();
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_EQ(Client::_this(), nullptr);
}

// A backend that keeps the proxy it was given and refuses nothing, so that a test can call the
// proxy as the plug-in would.
class CapturingBackend final : public engine::JavaBackend {
 public:
  engine::JavaProxyRef proxy;
  engine::JavaNewResult NewObject(std::string_view, const engine::JavaArgs& args) override {
    for (const engine::JavaValue& v : args) {
      if (const auto* p = std::get_if<engine::JavaProxyRef>(&v)) proxy = *p;
    }
    return {engine::JavaError::None, 1};
  }
  engine::JavaResult CallMethod(std::uint64_t, std::string_view, engine::JavaType,
                                const engine::JavaArgs&) override {
    return {engine::JavaError::NoSuchMethod, {}, {}};
  }
  void DeleteObject(std::uint64_t) override {}
};

TEST_F(ClientTest, CallbackOfAnotherShapeIsDroppedOnThePluginsThread) {
  auto backend = std::make_shared<CapturingBackend>();
  engine::JavaBridge::SetBackend(backend);
  {
    Client client(&sink, false, EContentRating::_TEEN);
    engine::JavaBridge::SetBackend(nullptr);
    ASSERT_TRUE(backend->proxy.IsValid());
    EXPECT_EQ(backend->proxy.interfaceName, "com.rodozor.vemuplugin.IOnClient");
    std::thread java([&backend] {
      engine::JavaBridge::InvokeProxy(backend->proxy, "OnNoSuchThing", {1});
      engine::JavaBridge::InvokeProxy(backend->proxy, "OnCheckPermissionCamera",
                                      {std::string("1")});
      engine::JavaBridge::InvokeProxy(backend->proxy, "OnCrashReport",
                                      {std::string("d"), std::string("e")});
    });
    java.join();
    EXPECT_EQ(UMTD::QueuedCount(), 1u);
    world.Step();
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"OnCrashReport d e"}));
    EXPECT_EQ(client.BannerGetHeight(), 0.0f);  // the plug-in did not answer: 0, no crash
  }
}

TEST_F(ClientTest, NullTextsArriveAsEmptyTexts) {
  auto backend = std::make_shared<CapturingBackend>();
  engine::JavaBridge::SetBackend(backend);
  Client client(&sink, false, EContentRating::_TEEN);
  engine::JavaBridge::SetBackend(nullptr);
  ASSERT_TRUE(backend->proxy.IsValid());
  std::thread java([&backend] {
    // A device without an OS version text: the call that starts the first configuration request.
    engine::JavaBridge::InvokeProxy(backend->proxy, "OnGetClientID",
                                    {2, std::string("id"), engine::JavaNull{}, engine::JavaNull{}});
    engine::JavaBridge::InvokeProxy(backend->proxy, "OnCrashReport",
                                    {engine::JavaNull{}, std::string("e")});
    // A null is no int: still another shape.
    engine::JavaBridge::InvokeProxy(backend->proxy, "OnCheckPermissionCamera",
                                    {engine::JavaNull{}});
  });
  java.join();
  world.Step();
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"OnGetClientID 2 id", "OnCrashReport  e"}));
}

TEST_F(ClientTest, WithoutThePluginEveryCallIsHarmless) {
  struct Refusing final : engine::JavaBackend {
    engine::JavaNewResult NewObject(std::string_view, const engine::JavaArgs&) override {
      return {engine::JavaError::NoSuchClass, 0};
    }
    engine::JavaResult CallMethod(std::uint64_t, std::string_view, engine::JavaType,
                                  const engine::JavaArgs&) override {
      return {engine::JavaError::NoSuchObject, {}, {}};
    }
    void DeleteObject(std::uint64_t) override {}
  };
  engine::JavaBridge::SetBackend(std::make_shared<Refusing>());
  Client client(&sink, false, EContentRating::_CHILDREN);
  engine::JavaBridge::SetBackend(nullptr);
  EXPECT_FALSE(client.IsConnected());
  client.GetClientID();
  client.AppQuit();
  EXPECT_EQ(client.BannerGetHeight(), 0.0f);
  world.Step();
  EXPECT_TRUE(sink.calls.empty());
}

}  // namespace
}  // namespace Vemu
