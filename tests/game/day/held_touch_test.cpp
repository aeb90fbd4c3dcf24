// A finger kept down through a timed ending and the fade holds nothing once the screen is black,
// and, lifted or moved in the next level, presses, drags and drops nothing there.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "game/core/c_button.h"
#include "game/core/c_level.h"
#include "game/core/c_touch_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

struct HeldCase {
  const char* name;
  int level;        // a level that ends on its own timer
  const char* tag;  // what the finger holds: a child ("Player") or a level item ("Items")
};

class HeldTouchTest : public GameFixture, public ::testing::WithParamInterface<HeldCase> {
 protected:
  // The first thing of the running level with the tag that a finger can take.
  game::C_Touch* Touchable(const char* _tag) {
    for (engine::GameObject* object : world->FindWithTag(_tag)) {
      auto* touch = object->GetComponent<game::C_Touch>();
      if (!object->IsActiveInHierarchy() || touch == nullptr ||
          object->GetComponent<game::C_Button>() != nullptr || !touch->IsColliderOn()) {
        continue;
      }
      return touch;
    }
    return nullptr;
  }
};

TEST_P(HeldTouchTest, NothingIsHeldAfterFullBlack) {
  const HeldCase& c = GetParam();
  StartGameAt(c.level);
  ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 12));
  Frames(10);
  game::C_Touch* item = Touchable(c.tag);
  ASSERT_NE(item, nullptr);
  const engine::Vec2 px = ScreenOf(CenterOf(*item));
  Down(px);
  Frames(2);
  game::C_TouchController& touch = *game::C_TouchController::mc_this;
  ASSERT_NE(touch.Held(), nullptr) << "the finger took nothing";
  // The level's own timer asks for the change; the finger stays down all the while.
  Manager().f_ChangeLevel();
  const game::C_Level* leaving = Manager().c_usedLevel;
  ASSERT_TRUE(Until([&] { return Manager().c_usedLevel != leaving; }, 10));
  EXPECT_EQ(touch.Held(), nullptr);
  EXPECT_EQ(touch.FingerId(), -1);
  ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 12));
  // Moved across the next level and lifted there, the old finger drops nothing anywhere.
  for (float step = 0; step < 10; ++step) {
    engine::Input::Current().FeedMove(0, px + engine::Vec2{20.0f * step, 5.0f * step});
    Frames(1);
    EXPECT_EQ(touch.Held(), nullptr);
  }
  Up(px + engine::Vec2{200, 50});
  Frames(2);
  EXPECT_EQ(touch.Held(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    TimedLevels, HeldTouchTest,
    ::testing::Values(HeldCase{"kitchen_child", 3, "Player"}, HeldCase{"kitchen_item", 3, "Items"},
                      HeldCase{"bedroom_item", 4, "Items"}, HeldCase{"pool_child", 6, "Player"},
                      HeldCase{"pool_item", 6, "Items"}),
    [](const ::testing::TestParamInfo<HeldCase>& _info) { return std::string(_info.param.name); });

}  // namespace
}  // namespace kg_test
