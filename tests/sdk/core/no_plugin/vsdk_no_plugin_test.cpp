// Start-up when the plug-in never answers for the client identity (here: there is no plug-in
// class at all): after the centre's time-out the SDK goes on with the stored identity. A folder of
// its own, because taking the plug-in's class away holds for the whole test process.
#include "engine/bridge/java_class_registry.h"
#include "engine/resources/scene_loader.h"
#include "sdk/core/vsdk.h"
#include "sdk/net/client.h"
#include "sdk/net/db_local.h"
#include "sdk/net/dev_info.h"
#include "tests/sdk/core/startup_fixture.h"

namespace kg_test {
namespace {

using VSDKNoPluginTest = StartupFixture;

TEST_F(VSDKNoPluginTest, AnIdentityThatNeverComesFallsBackToTheStoredOneAfterTheTimeOut) {
  engine::JavaClassRegistry::Instance().Unregister(Vemu::Client::kClassName);
  Configure({{"m_clientIdTimeoutSeconds", 0.5}});
  engine::Preferences::SetString(Vemu::dbLocal::mk_clientID, "stored-id");

  StartProgram();
  EXPECT_TRUE(Vemu::VSDK::Instance()->_isStarted());
  EXPECT_EQ(Vemu::DevInfo::_this()->CLIENT_ID(), "stored-id");
  EXPECT_EQ(GameLog(), (std::vector<std::string>{"game start", "sdk ready", "faded in"}));
}

// Frames of a fixed step would run through the wall-clock wait by the thousand; each frame of it
// asks the main loop to pace it in real time, and none asks once the wait is over.
TEST_F(VSDKNoPluginTest, FramesOfTheIdentityWaitAskToBePacedInRealTime) {
  engine::JavaClassRegistry::Instance().Unregister(Vemu::Client::kClassName);
  Configure({{"m_clientIdTimeoutSeconds", 0.5}});

  ASSERT_TRUE(engine::SceneLoader::LoadScene(0));
  for (int frame = 0; frame < 3; ++frame) world->Step(1.0f / 60.0f);
  EXPECT_TRUE(world->TakeRealTimeFrame());
  world->Step(1.0f / 60.0f);
  EXPECT_TRUE(world->TakeRealTimeFrame());

  ASSERT_TRUE(RunUntil([] { return Has("faded in"); }));
  (void)world->TakeRealTimeFrame();
  world->Step(1.0f / 60.0f);
  EXPECT_FALSE(world->TakeRealTimeFrame());
}

}  // namespace
}  // namespace kg_test
