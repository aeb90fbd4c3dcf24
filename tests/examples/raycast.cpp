// Finding what a finger touches: a ray from the camera plane along +z finds the nearest box and
// its tag, a 2D point query finds a flat button, and the press system hands a tap to the
// component under it.
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/pointer_press_system.h"

namespace {

class Toy : public engine::Component {
 public:
  void OnPointerDown() override { std::printf("pressed %s\n", Object().Name().c_str()); }
};

engine::GameObject& MakeToy(engine::World& world, const std::string& name, engine::Vec3 at,
                            const std::string& tag) {
  engine::GameObject& toy = world.CreateObject(name);
  toy.SetTag(tag);
  toy.GetTransform().SetLocalPosition(at);
  toy.AddComponent<engine::BoxCollider>().SetSize({1, 1, 0.1f});
  toy.AddComponent<Toy>();
  return toy;
}

}  // namespace

int main() {
  engine::World world;
  engine::Input input;
  input.SetScreenSize(800, 600);

  MakeToy(world, "robot", {0, 0, 0}, "Items");
  MakeToy(world, "shelf", {0, 0, 2}, "Untagged");  // behind the robot
  engine::GameObject& button = world.CreateObject("next");
  button.GetTransform().SetLocalPosition({3, -2, -1});
  button.AddComponent<engine::BoxCollider2D>().SetSize({1, 0.5f});

  // The camera sits at z -10 and looks along +z; the finger's world point lies on its plane.
  const engine::Vec3 finger{0.1f, 0.2f, -10};
  if (const auto hit = engine::Physics::Raycast(finger, {0, 0, 1}, 20)) {
    std::printf("ray hit %s tagged %s at distance %.2f\n", hit->object->Name().c_str(),
                hit->object->Tag().c_str(), hit->distance);
  }
  for (const auto& hit : engine::Physics::RaycastAll(finger, {0, 0, 1}, 20)) {
    std::printf("  along the ray: %s\n", hit.object->Name().c_str());
  }
  if (const engine::BoxCollider2D* flat = engine::Physics2D::OverlapPoint({3.2f, -2.1f})) {
    std::printf("point on %s\n", flat->Object().Name().c_str());
  }

  // A tap through Input: 100 pixels to the unit, the screen centre at the world origin.
  engine::PointerPressSystem presses(input);
  presses.SetScreenToWorld([](engine::Vec2 px) {
    return engine::Vec3{(px.x - 400) / 100, (300 - px.y) / 100, -10};
  });
  presses.SetMaxDistance(20);
  presses.Install(world);
  input.FeedDown(0, {410, 290});
  input.FeedUp(0, {410, 290});
  input.BeginFrame();
  world.Step();
  input.EndFrame();
  return 0;
}
