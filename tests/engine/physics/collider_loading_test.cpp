// Colliders built from scene data by type name, with their fields and defaults.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_components.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

// Takes a 3D and a 2D collider through the same steps: create by type name, load fields from JSON,
// then attach to an object. Registration comes first because Create looks the name up in the
// registry. The fields are loaded while the component has no object yet.
TEST(ColliderLoadingTest, RegistryBuildsCollidersWithTheirFields) {
  RegisterPhysicsComponents();
  World world;
  GameObject& o = world.CreateObject("o");

  auto made3d = ComponentRegistry::Instance().Create("BoxCollider");
  ASSERT_NE(made3d, nullptr);
  const auto fields3d = nlohmann::json::parse(R"({"center": [1, 2, 3], "size": [4, 5],
                                                  "enabled": false})");
  made3d->Load(FieldReader(fields3d, nullptr, "o/BoxCollider"));
  // The move empties made3d, so the checks go through the returned reference. The cast is
  // unchecked and relies on the registered name yielding this type.
  auto& box = static_cast<BoxCollider&>(o.AddComponent(std::move(made3d)));
  EXPECT_EQ(box.Center(), Vec3(1, 2, 3));
  EXPECT_EQ(box.Size(), Vec3(4, 5, 1));  // a missing z keeps the default depth
  EXPECT_FALSE(box.IsEnabled());

  auto made2d = ComponentRegistry::Instance().Create("BoxCollider2D");
  ASSERT_NE(made2d, nullptr);
  // Leaves out size and enabled, so their defaults, 1 by 1 and true, are checked.
  const auto fields2d = nlohmann::json::parse(R"({"offset": [0.5, -0.5]})");
  made2d->Load(FieldReader(fields2d, nullptr, "o/BoxCollider2D"));
  auto& flat = static_cast<BoxCollider2D&>(o.AddComponent(std::move(made2d)));
  EXPECT_EQ(flat.Size(), Vec2(1, 1));
  EXPECT_EQ(flat.Offset(), Vec2(0.5f, -0.5f));
  EXPECT_TRUE(flat.IsEnabled());
}

}  // namespace
}  // namespace engine
