// Start-up when the plug-in never answers for the client identity (here: there is no plug-in
// class at all): after the centre's time-out the SDK goes on with the stored identity. A folder of
// its own, because taking the plug-in's class away holds for the whole test process.
#include "engine/bridge/java_class_registry.h"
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

}  // namespace
}  // namespace kg_test
