// Every level on every screen shape a desktop or tablet shows, from the start and after a resize:
// each shown button lies inside the view and over no touchable item, every touchable item lies
// inside the view, and the start screen's waiting bus is wholly out of sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/core/c_button.h"
#include "game/core/c_ui.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

struct Shape {
  const char* name;
  int width;
  int height;
};
constexpr Shape kShapes[] = {{"4:3", 640, 480},    {"16:10", 640, 400}, {"16:9", 640, 360},
                             {"19.5:9", 780, 360}, {"21:9", 840, 360},  {"portrait", 360, 640}};

struct Rect {
  float x0, y0, x1, y1;
  [[nodiscard]] bool Overlaps(const Rect& o) const {
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  [[nodiscard]] bool Inside(const Rect& o) const {
    return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1;
  }
};

std::ostream& operator<<(std::ostream& _out, const Rect& _r) {
  return _out << "(" << _r.x0 << ", " << _r.y0 << ")..(" << _r.x1 << ", " << _r.y1 << ")";
}

Rect WorldRect(const engine::BoxCollider& _box) {
  const engine::Transform& t = _box.GetTransform();
  const engine::Vec3 c = _box.Center();
  const engine::Vec3 h = _box.Size() * 0.5f;
  Rect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      const engine::Vec3 p = t.TransformPoint({c.x + sx * h.x, c.y + sy * h.y, c.z});
      r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    }
  }
  return r;
}

Rect ViewRect() {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vec2 half = camera->ViewSize() * 0.5f;
  const engine::Vec3 c = camera->GetTransform().Position();
  return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
}

// The window's size event as the runtime passes it on: the output and the input follow it.
class ScreenFixture : public GameFixture {
 protected:
  void Resize(const Shape& _shape) {
    engine::Camera::SetOutputSize(_shape.width, _shape.height);
    input->SetScreenSize(_shape.width, _shape.height);
    Frames(2);
  }
};

class ScreenLayoutTest : public ScreenFixture, public ::testing::WithParamInterface<int> {
 protected:
  // What a finger can press now, buttons apart.
  std::vector<std::pair<std::string, Rect>> Touchables() {
    std::vector<std::pair<std::string, Rect>> out;
    for (const char* tag : {"Items", "Input", "Player"}) {
      for (engine::GameObject* object : world->FindWithTag(tag)) {
        if (!object->IsActiveInHierarchy() || object->GetComponent<game::C_Button>() != nullptr) {
          continue;
        }
        const engine::BoxCollider* box = object->GetComponent<engine::BoxCollider>();
        if (box == nullptr || !box->IsEnabled()) continue;
        out.emplace_back(object->Name(), WorldRect(*box));
      }
    }
    return out;
  }

  void ExpectComposed(const Shape& _shape) {
    SCOPED_TRACE(std::string("level ") + std::to_string(GetParam()) + " at " + _shape.name);
    const Rect view = ViewRect();
    const auto items = Touchables();
    for (const auto& [name, rect] : items) {
      EXPECT_TRUE(rect.Inside(view)) << name << " lies outside the view: " << rect;
    }
    for (int id = 0; id < 7; ++id) {
      game::C_Button* button = Ui().Button(id);
      if (button == nullptr || !button->IsShown()) continue;
      const Rect b = WorldRect(*button->Collider());
      EXPECT_TRUE(b.Inside(view)) << "button " << id << " lies outside the view";
      for (const auto& [name, rect] : items) {
        EXPECT_FALSE(b.Overlaps(rect))
            << "button " << id << " " << b << " covers " << name << " " << rect;
      }
    }
  }
};

TEST_P(ScreenLayoutTest, ButtonsAndItemsFitEveryShapeBeforeAndAfterAResize) {
  Resize(kShapes[0]);
  StartGameAt(GetParam());
  ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 12));
  // `next` as it shows when the level is done, over the items as they stand at the start.
  // (The ride home has no `next`: its bus takes the day back to the start.)
  if (GetParam() > 0 && GetParam() < 8) Ui().f_ActivButton(6);
  Frames(50);
  for (const Shape& shape : kShapes) {
    Resize(shape);
    ExpectComposed(shape);
  }
  Resize(kShapes[0]);
  ExpectComposed(kShapes[0]);
}

INSTANTIATE_TEST_SUITE_P(Levels, ScreenLayoutTest, ::testing::Range(0, 9));

class ScreenFitTest : public ScreenFixture {};

TEST_F(ScreenFitTest, TheWaitingBusStaysOutOfSightAsTheWindowWidens) {
  StartGame();
  Frames(5);
  engine::GameObject* bus = world->Find("/Levels/Start/Bus/Root");
  ASSERT_NE(bus, nullptr);
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Resize(shape);
    const Rect view = ViewRect();
    EXPECT_GE(bus->GetTransform().Position().x - 1.05f, view.x1);
  }
}

}  // namespace
}  // namespace kg_test
