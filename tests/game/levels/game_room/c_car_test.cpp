// The toy car's show ends with the car back in its place, in view, before the room resets.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/core/c_touch.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

class CarTest : public GameFixture {};

TEST_F(CarTest, TheCarDrivesHomeAfterItsShow) {
  StartGameAt(1);
  ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 12));
  engine::GameObject* toy = world->Find("/Levels/GameRoom/Car");
  engine::GameObject* car = world->Find("/Levels/GameRoom/Car/Show");
  ASSERT_NE(toy, nullptr);
  ASSERT_NE(car, nullptr);
  Tap(*toy->GetComponent<game::C_Touch>());
  ASSERT_TRUE(Until([&] { return car->GetTransform().LocalPosition().x > 1; }, 4)) << "it drove";
  // Four drives and the one home take some 14 s; the room resets at 16 s.
  Frames(static_cast<int>(14.8f / kDt));
  const engine::Vec3 p = car->GetTransform().LocalPosition();
  EXPECT_NEAR(p.x, 0, 1e-3f);
  EXPECT_NEAR(p.y, 0, 1e-3f);
  const float half = engine::Camera::Main()->ViewSize().x * 0.5f;
  EXPECT_LT(std::abs(car->GetTransform().Position().x), half);
}

}  // namespace
}  // namespace kg_test
