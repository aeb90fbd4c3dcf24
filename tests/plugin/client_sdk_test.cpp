// The plug-in's ClientSDK stand-in: every request answered through the IOnClient proxy on the
// plug-in's own thread, the client identity kept per data directory across restarts, the
// settings-driven answers, the banner heights, and nothing called back after AppQuit.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/bridge/java_object.h"
#include "engine/core/screen.h"
#include "engine/prefs/preferences.h"
#include "plugin/client_identity.h"
#include "plugin/client_sdk.h"
#include "plugin/plugin.h"
#include "plugin/plugin_names.h"
#include "plugin/plugin_settings.h"
#include "plugin/system_info.h"
#include "tests/support/proxy_recorder.h"
#include "tests/support/temp_dir.h"

namespace plugin {
namespace {

using engine::JavaArgs;
using engine::JavaObject;

// Fixture for the calls made through a JavaObject. Each test queues requests on the plug-in
// object, and the recorder collects the answers that come back on the plug-in's thread. A test
// therefore has to wait on the recorder before it reads anything. The plug-in object is a local of
// the test body, so it is destroyed before the recorder and the data directory, which are members.
struct ClientSdkTest : ::testing::Test {
  kg_test::TempDir dataDir;
  kg_test::ProxyRecorder recorder{std::string(kOnClientInterface)};

  void SetUp() override {
    RegisterPluginClasses();
    // Plug-in settings are static and outlive a test, so each test starts from a reset and
    // TearDown resets them again.
    PluginSettings::Reset();
    ClientSettings fast;
    // No configured delay before an answer. Tests that change other client settings copy the
    // current ones first, so this zero stays in force.
    fast.answerDelayMs = 0;
    PluginSettings::SetClient(fast);
    engine::Preferences::SetDataDirectory(dataDir.Path());
  }
  void TearDown() override { PluginSettings::Reset(); }

  JavaObject MakeSdk() {
    return JavaObject::Create(kClientSdkClass, {engine::JavaActivity{}, recorder.Ref(), true, 0});
  }
  // The id a fresh plug-in object reports for the current data directory.
  static std::string AskClientId() {
    // A recorder of its own keeps these answers out of the fixture's recorder, whose call counts
    // the tests check. It is declared before the object that calls it, so it is destroyed after
    // it.
    kg_test::ProxyRecorder r{std::string(kOnClientInterface)};
    JavaObject sdk =
        JavaObject::Create(kClientSdkClass, {engine::JavaActivity{}, r.Ref(), false, 0});
    sdk.Call("GetClientID");
    // Without an answer in time there is no first call to index, so an empty id goes back and the
    // caller's well-formed check fails.
    if (!r.WaitFor(1)) return {};
    return *engine::JavaArg<std::string>(r.Calls()[0].args, 1);
  }
};

TEST_F(ClientSdkTest, ClientIdentityArrivesOnThePluginsThread) {
  const JavaObject sdk = MakeSdk();
  ASSERT_TRUE(sdk.IsValid());
  sdk.Call("GetClientID");
  ASSERT_TRUE(recorder.WaitFor(1));
  const kg_test::ProxyCall call = recorder.Calls()[0];
  EXPECT_EQ(call.method, "OnGetClientID");
  EXPECT_NE(call.thread, std::this_thread::get_id());
  // Fatal on a mismatch, because the lines below index and dereference these four arguments.
  ASSERT_EQ(call.args.size(), 4u);
  EXPECT_EQ(engine::JavaArg<int>(call.args, 0), kClientTypeGeneratedId);
  EXPECT_TRUE(ClientIdentity::IsWellFormed(*engine::JavaArg<std::string>(call.args, 1)));
  EXPECT_FALSE(engine::JavaArg<std::string>(call.args, 2)->empty());  // the OS version
  EXPECT_FALSE(engine::JavaArg<std::string>(call.args, 3)->empty());  // the bundle code
}

TEST_F(ClientSdkTest, IdentityIsKeptAcrossRestartsAndDiffersPerDataDirectory) {
  const std::string first = AskClientId();
  ASSERT_TRUE(ClientIdentity::IsWellFormed(first));
  EXPECT_EQ(AskClientId(), first);  // a new plug-in object: a restart of the app

  // The file's first line must be the bare id, with nothing before or after it on that line.
  std::ifstream file(dataDir.Path() / ClientIdentity::kFileName);
  std::string stored;
  std::getline(file, stored);
  EXPECT_EQ(stored, first);

  kg_test::TempDir other;
  engine::Preferences::SetDataDirectory(other.Path());
  const std::string second = AskClientId();
  EXPECT_TRUE(ClientIdentity::IsWellFormed(second));
  EXPECT_NE(second, first);
}

TEST_F(ClientSdkTest, DamagedIdentityFileIsReplaced) {
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before the plug-in reads it.
  std::ofstream(dataDir.Path() / ClientIdentity::kFileName) << "not an id\n";
  const std::string id = AskClientId();
  EXPECT_TRUE(ClientIdentity::IsWellFormed(id));
  // A further load gives the same id, so the replacement was kept and not just made up for one
  // answer.
  EXPECT_EQ(ClientIdentity::LoadOrCreate(dataDir.Path()), id);
}

TEST_F(ClientSdkTest, RequestsAreAnsweredInOrderFromTheSettings) {
  ClientSettings s = PluginSettings::Client();
  s.cameraPermissionAnswer = 1;
  PluginSettings::SetClient(s);
  TestAdSettings failing;
  failing.initError = "no consent";
  // The error is set for one network only: below, request 5 fails with this text while request 3
  // still succeeds.
  PluginSettings::SetAds(failing, "_UNITY_ADS");

  const JavaObject sdk = MakeSdk();
  sdk.Call("GetInstallRefferer", {0});
  sdk.Call("AddNetworkInit", {3, std::string("app")});
  sdk.Call("AddNetworkInit", {5, std::string("app")});
  sdk.Call("AddNetworkInit", {12, std::string("")});
  sdk.Call("CheckPermissionCamera");
  sdk.Call("ChangeOrientation", {9});  // no such orientation: no answer
  sdk.Call("ChangeOrientation", {1});
  sdk.Call("SharedImage", {std::string("t"), std::string(""), std::string("png")});
  // Eight requests, seven answers: orientation 9 gets none.
  ASSERT_TRUE(recorder.WaitFor(7));

  const std::vector<kg_test::ProxyCall> calls = recorder.Calls();
  // Comparing the whole list checks order as well as content. A stray answer to orientation 9
  // would show up before the one for orientation 1.
  EXPECT_EQ(recorder.Methods(),
            (std::vector<std::string>{
                "OnGetInstallRefferer", "OnAddNetworkInit", "OnAddNetworkInit", "OnAddNetworkInit",
                "OnCheckPermissionCamera", "OnChangeOrientation", "OnCrashReport"}));
  EXPECT_EQ(calls[0].args, (JavaArgs{std::string()}));  // no referrer on the desktop
  EXPECT_EQ(calls[1].args, (JavaArgs{3, true, std::string()}));
  EXPECT_EQ(calls[2].args, (JavaArgs{5, false, std::string("no consent")}));
  EXPECT_EQ(engine::JavaArg<int>(calls[3].args, 0), 12);
  EXPECT_EQ(engine::JavaArg<bool>(calls[3].args, 1), false);
  // Network 12 fails with a message of the plug-in's own. Only its presence is checked, not its
  // wording.
  EXPECT_FALSE(engine::JavaArg<std::string>(calls[3].args, 2)->empty());
  EXPECT_EQ(calls[4].args, (JavaArgs{1}));
  EXPECT_EQ(calls[5].args, (JavaArgs{1}));
}

TEST_F(ClientSdkTest, ConfiguredReferrerIsAnswered) {
  ClientSettings s = PluginSettings::Client();
  s.installReferrer = "utm_source=shelf";
  PluginSettings::SetClient(s);
  const JavaObject sdk = MakeSdk();
  sdk.Call("GetInstallRefferer", {1});
  ASSERT_TRUE(recorder.WaitFor(1));
  EXPECT_EQ(recorder.Calls()[0].args, (JavaArgs{std::string("utm_source=shelf")}));
}

TEST_F(ClientSdkTest, BannerHeightsArePixelsForTheWindow) {
  struct Case {
    int windowHeight;
    float density;
    float pixels;
  };
  // The result scales with density: a 1500 px window gives 90 at density 1 and 180 at density 2. A
  // height of zero gives zero.
  for (const Case c :
       {Case{360, 1, 32}, Case{720, 1, 50}, Case{1500, 1, 90}, Case{1500, 2, 180}, Case{0, 1, 0}}) {
    EXPECT_EQ(ClientSdk::BannerHeightPixels(c.windowHeight, c.density), c.pixels)
        << c.windowHeight << " px at density " << c.density;
  }
  const JavaObject sdk = MakeSdk();
  // Without a size set, the program's window as it is now.
  engine::Screen::SetSize(1280, 360);
  // The same object answers 32 here and 50 after the next resize, so the height is worked out at
  // each call and not fixed at creation.
  EXPECT_EQ(sdk.CallFloat("BannerGetHeight"), 32.0f);
  engine::Screen::SetSize(1280, 720);
  EXPECT_EQ(sdk.CallFloat("BannerGetHeight"), 50.0f);
  ClientSettings s = PluginSettings::Client();
  // The screen is still 720 high, which gave 50. Getting 90 shows that a height in the settings
  // takes precedence over the real window.
  s.windowHeight = 1500;
  PluginSettings::SetClient(s);
  EXPECT_EQ(sdk.CallFloat("BannerGetHeight"), 90.0f);
  EXPECT_EQ(sdk.CallFloat("BannerGetHeightExtra", {1}), 0.0f);
}

TEST_F(ClientSdkTest, NothingIsCalledBackAfterAppQuit) {
  JavaObject sdk = MakeSdk();
  sdk.Call("CheckPermissionCamera");
  // The first answer must arrive before AppQuit is sent; otherwise the final count of one would
  // depend on timing.
  ASSERT_TRUE(recorder.WaitFor(1));
  sdk.Call("AppQuit");
  sdk.Call("CheckPermissionCamera");
  sdk.Call("GetClientID");
  sdk = JavaObject();  // joins the plug-in's thread: whatever it would still send is sent now
  // The absence of a call can only be checked once the thread has ended, so this counts after the
  // join instead of waiting.
  EXPECT_EQ(recorder.Calls().size(), 1u);
}

TEST_F(ClientSdkTest, RefusesAProxyOfAnotherInterface) {
  kg_test::ProxyRecorder wrong{"com.example.IOther"};
  // Creation reports the refusal through an invalid object, so callers have to check IsValid.
  EXPECT_FALSE(JavaObject::Create(kClientSdkClass, {engine::JavaActivity{}, wrong.Ref(), false, 0})
                   .IsValid());
}

TEST(SystemInfoTest, OsVersionNamesTheDistributionAndTheKernel) {
  // The NAME line comes first and must not be taken for PRETTY_NAME. The cases after it cover
  // single quotes, no quotes with a Windows line ending, and a missing key, which gives an empty
  // name.
  EXPECT_EQ(SystemInfo::PrettyName("NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 13 (trixie)\"\n"),
            "Debian GNU/Linux 13 (trixie)");
  EXPECT_EQ(SystemInfo::PrettyName("PRETTY_NAME='Arch Linux'"), "Arch Linux");
  EXPECT_EQ(SystemInfo::PrettyName("PRETTY_NAME=Plain\r\n"), "Plain");
  EXPECT_EQ(SystemInfo::PrettyName("NAME=x\n"), "");
  EXPECT_EQ(SystemInfo::Compose("Debian 13", "Linux", "6.12.1"), "Debian 13; Linux 6.12.1");
  // With no distribution name the separator goes too, leaving just the kernel part.
  EXPECT_EQ(SystemInfo::Compose("", "Linux", "6.12.1"), "Linux 6.12.1");
  // This one reads the machine running the test, so only the kernel's name can be expected.
  EXPECT_NE(SystemInfo::OsVersion().find("Linux"), std::string::npos);
}

}  // namespace
}  // namespace plugin
