// The scroll list of the legal screen: a tap presses, a drag scrolls and never presses, a pull
// past either end snaps back along the curve, coasting stops at the ends, and the mouse wheel over
// the list scrolls it within its ends.
#include "sdk/views/scroll.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/text_mesh.h"
#include "sdk/views/i_view_legal.h"
#include "sdk/views/view_legal.h"
#include "tests/sdk/views/views_fixture.h"

namespace kg_test {
namespace {

struct ScrollTest : ViewsFixture {
  Vemu::ViewLegal& Legal() { return *dynamic_cast<Vemu::ViewLegal*>(Vemu::IViewLegal::_this()); }
  Vemu::Scroll& TheScroll() { return *Legal().scroll(); }
  void Open(Vemu::EButton::E _type) {
    Legal().Show(
        _type, [] {}, [] {});
    Seconds(2.0f);
  }
  engine::Vec2 Pixels(engine::Vec2 _local) {
    const engine::Vec3 root = views->GetTransform().Position();
    const engine::Vec3 px =
        views->camera()->WorldToScreen({root.x + _local.x, root.y + _local.y, root.z});
    return {px.x, px.y};
  }
  engine::Vec2 Local(const engine::GameObject& _object) {
    const engine::Vec3 root = views->GetTransform().Position();
    const engine::Vec3 p = _object.GetTransform().Position();
    return {p.x - root.x, p.y - root.y};
  }
  // A finger from `_from` moving by `_dy` (SDK units) over `_frames` frames, then lifted.
  void Drag(engine::Vec2 _from, float _dy, int _frames) {
    input.FeedDown(0, Pixels(_from));
    Frame();
    for (int i = 1; i <= _frames; ++i) {
      input.FeedMove(0, Pixels({_from.x, _from.y + _dy * static_cast<float>(i) /
                                                       static_cast<float>(_frames)}));
      Frame();
    }
    input.FeedUp(0, Pixels({_from.x, _from.y + _dy}));
    Frame();
  }
};

TEST_F(ScrollTest, ATapOnTheLinkOpensTheDocumentsPageAndADragOverItScrollsInstead) {
  Open(Vemu::EButton::_TERMS_OF_USE);
  ASSERT_GT(TheScroll().maxY(), 1.0f);
  // Bring the link into view: straight to the end of the content.
  Drag({0.0f, -0.6f}, 0.5f, 5);
  Seconds(1.5f);
  for (int i = 0; i < 20 && TheScroll().contentY() < TheScroll().maxY() - 0.01f; ++i) {
    Drag({0.0f, -0.8f}, 1.2f, 4);
    Seconds(1.5f);
  }
  ASSERT_NEAR(TheScroll().contentY(), TheScroll().maxY(), 0.01f);
  const engine::Vec2 link = Local(Find("ViewsFullScreens/Legal/Scroll/Content/Link"));
  ASSERT_GT(link.y, -1.0f);
  const float before = TheScroll().contentY();
  Drag(link, -0.3f, 6);
  Seconds(1.5f);
  EXPECT_LT(TheScroll().contentY(), before - 0.1f);
  EXPECT_TRUE(center.opened.empty());

  TapAt(Local(Find("ViewsFullScreens/Legal/Scroll/Content/Link")));
  Seconds(0.3f);
  EXPECT_EQ(center.opened, std::vector<std::string>{"https://rodozor.example/terms"});

  // With nothing on the machine to open pages, the link says so; the next showing asks again.
  auto& label = Find("ViewsFullScreens/Legal/Scroll/Content/Link/Label");
  const std::string invitation = label.GetComponent<engine::TextMesh>()->Text();
  center.canOpen = false;
  TapAt(Local(Find("ViewsFullScreens/Legal/Scroll/Content/Link")));
  Seconds(0.3f);
  EXPECT_EQ(center.opened.size(), 2u);
  EXPECT_EQ(label.GetComponent<engine::TextMesh>()->Text(), "This page could not be opened");
  Open(Vemu::EButton::_TERMS_OF_USE);
  EXPECT_EQ(label.GetComponent<engine::TextMesh>()->Text(), invitation);
}

TEST_F(ScrollTest, TheWheelOverTheListScrollsItWithinItsEnds) {
  Open(Vemu::EButton::_PRIVACY_POLICY);
  const float end = TheScroll().maxY();
  ASSERT_GT(end, 0.5f);
  // Hovering over the list (no button held), the wheel turned towards the user reads on.
  input.FeedMove(0, Pixels({0.0f, -0.5f}));
  Frame();
  input.FeedWheel(-1);
  Frame();
  const float one = TheScroll().contentY();
  EXPECT_GT(one, 0.0f);
  for (int i = 0; i < 200; ++i) {
    input.FeedWheel(-3);
    Frame();
  }
  EXPECT_NEAR(TheScroll().contentY(), end, 1e-4f) << "no further than the end";
  for (int i = 0; i < 200; ++i) {
    input.FeedWheel(3);
    Frame();
  }
  EXPECT_NEAR(TheScroll().contentY(), 0.0f, 1e-4f) << "and back to the top, no further";
  // Away from the list the wheel does nothing.
  input.FeedMove(0, Pixels({5.0f, 5.0f}));
  Frame();
  input.FeedWheel(-2);
  Frame();
  EXPECT_NEAR(TheScroll().contentY(), 0.0f, 1e-4f);
}

TEST_F(ScrollTest, PullingPastTheTopSnapsBackInAboutAThirdOfASecond) {
  Open(Vemu::EButton::_PRIVACY_POLICY);
  Drag({0.0f, 0.2f}, -0.4f, 6);
  EXPECT_LT(TheScroll().contentY(), -0.2f);
  Seconds(0.2f);
  EXPECT_LT(TheScroll().contentY(), 0.0f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(TheScroll().contentY(), 0.0f);
  EXPECT_FALSE(TheScroll().isMoving());
}

TEST_F(ScrollTest, PushingPastTheBottomSnapsToTheEndAndAFlingNeverPassesAnEnd) {
  Open(Vemu::EButton::_PRIVACY_POLICY);
  const float end = TheScroll().maxY();
  // Fast flings upwards, each released inside the bounds: the coasting that follows stops at
  // the bottom end at the latest.
  for (int i = 0; i < 40 && TheScroll().contentY() < end - 1e-3f; ++i) {
    const float room = end - TheScroll().contentY();
    Drag({0.0f, -0.5f}, std::min(0.3f, room * 0.9f), 2);
    const bool snapping = TheScroll().isMovingAuto();
    for (int f = 0; f < 70; ++f) {
      Frame();
      if (snapping) continue;
      ASSERT_LE(TheScroll().contentY(), end + 1e-4f);
      ASSERT_GE(TheScroll().contentY(), -1e-4f);
    }
  }
  EXPECT_NEAR(TheScroll().contentY(), end, 1e-3f);
  Drag({0.0f, -0.9f}, 1.0f, 20);  // slow, past the end
  EXPECT_GT(TheScroll().contentY(), end + 0.5f);
  Seconds(0.5f);
  EXPECT_NEAR(TheScroll().contentY(), end, 1e-4f);
  // A new document starts at its top.
  Tap(Find("ViewsFullScreens/Legal/Close"));
  Seconds(2.0f);
  Open(Vemu::EButton::_TERMS_OF_USE);
  EXPECT_FLOAT_EQ(TheScroll().contentY(), 0.0f);
}

}  // namespace
}  // namespace kg_test
