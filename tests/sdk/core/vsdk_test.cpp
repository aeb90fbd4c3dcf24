// The SDK core after start-up: a second camera-permission request while one is pending is
// answered at once.
#include <vector>

#include "sdk/base/i_vemu_center_sdk.h"
#include "sdk/core/vsdk.h"
#include "tests/sdk/core/startup_fixture.h"

namespace kg_test {
namespace {

using Vemu::EButtonResponse;
using VSDKTest = StartupFixture;

TEST_F(VSDKTest, ASecondCameraRequestWhileOneIsPendingIsAnsweredEscAtOnce) {
  StartProgram();
  std::vector<EButtonResponse> first;
  std::vector<EButtonResponse> second;
  Vemu::IVemuCenterSdk& centre = *Vemu::IVemuCenterSdk::_this();
  centre.CheckPermissionCamera([&first](EButtonResponse _r) { first.push_back(_r); });
  centre.CheckPermissionCamera([&second](EButtonResponse _r) { second.push_back(_r); });
  EXPECT_EQ(second, (std::vector<EButtonResponse>{EButtonResponse::_ESC}));
  EXPECT_TRUE(first.empty());

  ASSERT_TRUE(RunUntil([&first] { return !first.empty(); }));
  EXPECT_EQ(first, (std::vector<EButtonResponse>{EButtonResponse::_YES}));  // the plug-in's
  // The request is over: the next one goes to the plug-in again.
  std::vector<EButtonResponse> third;
  centre.CheckPermissionCamera([&third](EButtonResponse _r) { third.push_back(_r); });
  ASSERT_TRUE(RunUntil([&third] { return !third.empty(); }));
  EXPECT_EQ(third, (std::vector<EButtonResponse>{EButtonResponse::_YES}));
  EXPECT_EQ(first.size(), 1u);
}

}  // namespace
}  // namespace kg_test
