// The garden through touches: children dragged onto the five jobs until the bar is full and
// `next` leads to the kitchen; a child let go over a butterfly or bare lawn walks back; a touch
// on a working job puts the child back into the finger; another child dropped on a working job
// sends the first one home; nothing picked grows back while a child works; the flowers and the
// apple heap stay within their range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_star.h"
#include "game/levels/garden/c_butterfly.h"
#include "game/levels/garden/c_fence_garden.h"
#include "game/levels/garden/c_flowerbed.h"
#include "game/levels/garden/c_garden_items.h"
#include "game/levels/garden/c_mg_garden.h"
#include "game/levels/garden/c_tree.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

using game::C_GardenItems;
using game::C_Player;

class Garden : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGameAt(2);
    ASSERT_TRUE(Until([&] { return Manager().m_game && Ui().m_clik; }, 5));
    level = dynamic_cast<game::C_MG_Garden*>(Manager().c_usedLevel);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Items().size(), 5u);
  }

  C_GardenItems& Job(const char* _name) {
    for (C_GardenItems* job : level->Items()) {
      if (job->Object().Name() == _name) return *job;
    }
    ADD_FAILURE() << "no job " << _name;
    return *level->Items().front();
  }
  static C_Player& Child(int _slot) {
    return *game::C_PlayerController::mc_this->PlayerInSlot(_slot);
  }
  engine::Transform& Part(const std::string& _path) {
    engine::GameObject* part = world->Find("/Levels/Garden/" + _path);
    EXPECT_NE(part, nullptr) << _path;
    return part->GetTransform();
  }
  static int StarsInFlight() {
    int n = 0;
    for (const game::C_Star* star : game::C_Progressbar::mc_this->Stars())
      n += star->IsFree() ? 0 : 1;
    return n;
  }
  // The child at its place: shown, not walking, at its start position.
  static bool AtHome(C_Player& _child) {
    const engine::Vec3 p = _child.GetTransform().LocalPosition();
    const engine::Vec3 start = _child.s_usedStruct.StartPos(_child.m_idPlayer);
    return _child.Object().IsActiveSelf() && !_child.IsWalking() &&
           std::abs(p.x - start.x) < 1e-4f && std::abs(p.y - start.y) < 1e-4f;
  }
  void DropOn(C_Player& _child, C_GardenItems& _job) { Drag(_child, CenterOf(_job)); }

  game::C_MG_Garden* level = nullptr;
};

TEST_F(Garden, DraggedChildrenFillTheBarAndNextLeadsToTheKitchen) {
  const char* order[] = {"Fence", "Flowerbed", "Bush", "VegBed", "Tree"};
  for (int drop = 0; drop < 10; ++drop) {
    EXPECT_FALSE(Ui().Button(6)->IsShown()) << drop;
    C_GardenItems& job = Job(order[drop % 5]);
    // A free child; when all three work, wait for one to come home.
    ASSERT_TRUE(
        Until([&] { return AtHome(Child(0)) || AtHome(Child(1)) || AtHome(Child(2)); }, 25));
    int slot = 0;
    while (!AtHome(Child(slot))) ++slot;
    C_Player& child = Child(slot);
    DropOn(child, job);
    EXPECT_EQ(job.UsedPlayer(), &child) << order[drop % 5];
    EXPECT_FALSE(child.Object().IsActiveSelf()) << "the job shows its own picture of the child";
    EXPECT_TRUE(job.PlayerPicture(child.m_usedPlayer)->IsActiveSelf());
    Frames(30);
  }
  // Every drop on a job sends a star; ten fill the bar.
  ASSERT_TRUE(Until([&] { return Ui().Button(6)->IsShown(); }, 5));
  Tap(*Ui().Button(6));
  ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel == 3 && Manager().m_game; }, 15));
  EXPECT_FALSE(level->Object().IsActiveSelf());
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(Child(slot).Object().IsActiveSelf()) << slot;
}

// A drop away from every job: the child walks back, nothing takes it and no star flies. A
// butterfly carries the items' tag but is no job.
TEST_F(Garden, ChildLetGoAwayFromEveryJobWalksBack) {
  struct Case {
    const char* what;
    bool butterfly;
  };
  for (const Case& c : {Case{"butterfly", true}, Case{"bare lawn", false}}) {
    SCOPED_TRACE(c.what);
    const engine::Vec3 at = level->Lawn().front()->GetTransform().Position();
    game::C_Butterfly& butterfly = *level->Butterflies().front();
    if (c.butterfly) {
      butterfly.SetEnabled(false);  // it stays where the finger lets go
      butterfly.GetTransform().SetPosition({at.x, at.y + 0.1f, 1});
    } else {
      butterfly.GetTransform().SetPosition({3, 1, 1});
    }
    C_Player& child = Child(0);
    const float fill = game::C_Progressbar::mc_this->Fill();
    Drag(child, {at.x, at.y, 0});
    EXPECT_TRUE(child.Object().IsActiveSelf());
    EXPECT_TRUE(child.IsWalking());
    for (C_GardenItems* job : level->Items()) EXPECT_EQ(job->UsedPlayer(), nullptr);
    EXPECT_EQ(StarsInFlight(), 0);
    ASSERT_TRUE(Until([&] { return AtHome(child); }, 2));
    EXPECT_TRUE(Ui().m_clik);
    EXPECT_EQ(game::C_Progressbar::mc_this->Fill(), fill);
  }
}

TEST_F(Garden, TouchOnAWorkingJobPutsTheChildIntoTheFinger) {
  C_GardenItems& fence = Job("Fence");
  C_Player& child = Child(1);
  DropOn(child, fence);
  ASSERT_EQ(fence.UsedPlayer(), &child);
  ASSERT_TRUE(Until([&] { return game::C_Progressbar::mc_this->Fill() >= 2; }, 3));
  const float fill = game::C_Progressbar::mc_this->Fill();
  const engine::Vec3 lawn = level->Lawn().back()->GetTransform().Position();
  // The finger goes down on the fence and, holding the child now, lets go on the lawn.
  Drag(fence, {lawn.x, lawn.y, 0});
  EXPECT_EQ(fence.UsedPlayer(), nullptr);
  EXPECT_FALSE(fence.PlayerPicture(child.m_usedPlayer)->IsActiveSelf());
  EXPECT_TRUE(dynamic_cast<game::C_FenceGarden*>(&fence)->Cans()->IsActiveSelf()) << "reset";
  EXPECT_TRUE(child.Object().IsActiveSelf());
  EXPECT_TRUE(child.IsWalking()) << "let go on the lawn, it walks back";
  ASSERT_TRUE(Until([&] { return AtHome(child); }, 2));
  EXPECT_EQ(game::C_Progressbar::mc_this->Fill(), fill) << "no star is taken back";
}

TEST_F(Garden, SecondChildOnAWorkingJobSendsTheFirstHome) {
  C_GardenItems& bush = Job("Bush");
  C_Player& first = Child(0);
  C_Player& second = Child(2);
  DropOn(first, bush);
  Frames(10);
  DropOn(second, bush);
  EXPECT_EQ(bush.UsedPlayer(), &second);
  EXPECT_TRUE(AtHome(first)) << "at once, without walking";
  EXPECT_FALSE(bush.PlayerPicture(first.m_usedPlayer)->IsActiveSelf());
  EXPECT_TRUE(bush.PlayerPicture(second.m_usedPlayer)->IsActiveSelf());
  EXPECT_FALSE(second.Object().IsActiveSelf());
}

// A job done resets: its first part starts growing again. A child dropped on it then picks that
// part at once, and the part must stay picked until the child is home (the growing routine
// stops with the reset).
TEST_F(Garden, NothingPickedGrowsBackWhileAChildWorks) {
  struct Case {
    const char* job;
    const char* part;
  };
  for (const Case& c :
       {Case{"Bush", "Bush/Berry0"}, Case{"VegBed", "VegBed/Weed0"}, Case{"Tree", "Tree/Apple0"}}) {
    SCOPED_TRACE(c.job);
    C_GardenItems& job = Job(c.job);
    engine::Transform& part = Part(c.part);
    DropOn(Child(0), job);
    ASSERT_TRUE(Until([&] { return AtHome(Child(0)); }, 25));
    ASSERT_TRUE(AtHome(Child(1)));
    Frames(5);
    ASSERT_GT(part.LocalScale().x, 0) << "growing again";
    DropOn(Child(1), job);
    ASSERT_TRUE(Until([&] { return part.LocalScale().x == 0; }, 3)) << "picked";
    for (int frame = 0; frame < 600 && !AtHome(Child(1)); ++frame) {
      ASSERT_EQ(part.LocalScale().x, 0) << "grew back " << frame << " frames after the pick";
      Frame();
    }
    EXPECT_TRUE(AtHome(Child(1)));
  }
}

// The flowers wither to 0 and no further (a scale below 0 draws them mirrored and starts the
// next watering below nothing); the apple heap rises to full and sinks to empty, never past
// either.
TEST_F(Garden, FlowersAndAppleHeapStayInTheirRange) {
  auto& bed = dynamic_cast<game::C_Flowerbed&>(Job("Flowerbed"));
  float lowest = 1;
  ASSERT_TRUE(Until(
      [&] {
        lowest = std::min(lowest, bed.FlowerScale());
        return bed.FlowerScale() <= 0;
      },
      12));
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(bed.FlowerScale(), 0);
  DropOn(Child(0), bed);
  Frames(1);
  EXPECT_GT(bed.FlowerScale(), 0);
  EXPECT_LT(bed.FlowerScale(), 0.01f) << "watering starts from nothing";

  auto& tree = dynamic_cast<game::C_Tree&>(Job("Tree"));
  engine::Transform& heap = tree.AppleBox()->GetTransform();
  DropOn(Child(1), tree);
  float high = -1;
  float low = 1;
  ASSERT_TRUE(Until([&] { return AtHome(Child(1)); }, 15));
  ASSERT_TRUE(Until(
      [&] {
        high = std::max(high, heap.LocalPosition().y);
        low = std::min(low, heap.LocalPosition().y);
        return high == game::C_Tree::kBoxFull && heap.LocalPosition().y <= game::C_Tree::kBoxEmpty;
      },
      16));
  EXPECT_EQ(high, game::C_Tree::kBoxFull);
  EXPECT_EQ(low, game::C_Tree::kBoxEmpty);
}

class GardenAutoplay : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game::C_Autoplay::SetForced(true);
  }
  void TearDown() override {
    game::C_Autoplay::SetForced(false);
    GameFixture::TearDown();
  }
};

// The game playing itself drags children onto the jobs until `next` takes it on (or, rarely,
// presses `back`); it never leaves a child out of reach.
TEST_F(GardenAutoplay, DragsChildrenOntoTheJobsAndLeavesTheGarden) {
  engine::Random::Seed(11);  // a visit that ends with `next`
  StartGameAt(2);
  ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel == 2 && Manager().m_game; }, 5));
  ASSERT_TRUE(Until([&] { return Manager().m_idWorkLevel != 2; }, 150));
  const auto* autoplay = world->Find("/Autoplay")->GetComponent<game::C_Autoplay>();
  if (Manager().m_idWorkLevel == 3) {
    EXPECT_GE(autoplay->Drags(), 10) << "ten jobs fill the bar";
  } else {
    EXPECT_EQ(Manager().m_idWorkLevel, 0) << "`back` leads to the start screen";
  }
}

}  // namespace
}  // namespace kg_test
