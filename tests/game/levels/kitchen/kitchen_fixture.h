/*
 * Puts the game at the kitchen level and gives its tests slot-based access to the aprons, trays,
 * dishes and milk reached through the shared `kitchen` pointer. SetUp fills that pointer and waits
 * for the touch gate `m_clik`, so a test body starts when taps are accepted. DressAll has to come
 * before Feed, because the dishes appear after the third apron is on. Both helpers wait for the
 * gate and for the needed colliders before they drag.
 */
#pragma once
// The game opened at the kitchen, with a finger that dresses and feeds the children there.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/levels/kitchen/c_apron.h"
#include "game/levels/kitchen/c_eat.h"
#include "game/levels/kitchen/c_eat_activ.h"
#include "game/levels/kitchen/c_mg_kitchen.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"
#include "tests/game/game_fixture.h"

namespace kg_test {

class KitchenFixture : public GameFixture {
 protected:
  static constexpr int kKitchen = 3;

  void SetUp() override {
    GameFixture::SetUp();
    StartGameAt(kKitchen);
    // The cast gives null when another kind of level is running; the assert then ends SetUp, and
    // the accessors below never dereference a null pointer.
    kitchen = dynamic_cast<game::C_MG_Kitchen*>(Manager().c_usedLevel);
    ASSERT_NE(kitchen, nullptr);
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 5));
  }

  [[nodiscard]] static game::C_PlayerController& Kids() {
    return *game::C_PlayerController::mc_this;
  }
  [[nodiscard]] static game::C_Player& Kid(int _slot) { return *Kids().PlayerInSlot(_slot); }
  [[nodiscard]] static int Id(int _slot) {
    return Kids().UsedPlayers()[static_cast<std::size_t>(_slot)];
  }
  [[nodiscard]] game::C_Apron& Apron(int _slot) const {
    return *kitchen->Aprons()[static_cast<std::size_t>(_slot)];
  }
  [[nodiscard]] game::C_EatActiv& Tray(int _slot) const {
    return *kitchen->Trays()[static_cast<std::size_t>(_slot)];
  }
  [[nodiscard]] game::C_Eat& Dish(int _slot, int _which) const { return *Tray(_slot).Dish(_which); }
  [[nodiscard]] game::C_Eat& Milk(int _slot) const { return *Tray(_slot).Milk(); }
  [[nodiscard]] engine::Vec3 On(int _slot) const { return kitchen->f_FeedPoint(_slot); }
  // Between two children, over nothing that takes a drop.
  [[nodiscard]] engine::Vec3 Nowhere() const {
    const engine::Vec3 p = On(0);
    // Only x is averaged: with children at x -1 and 1 the point is x 0, at the height and depth of
    // slot 0.
    return {(p.x + On(1).x) / 2, p.y, p.z};
  }
  [[nodiscard]] static std::string LastOtherSaund() {
    const engine::AudioClip* clip = game::C_SaundController::mc_this->Other()->Clip();
    // Without a clip the name is empty, so a caller's search in it fails as an ordinary
    // expectation.
    return clip != nullptr ? clip->Name() : std::string();
  }
  // Returns false after 5 s without a collider instead of failing, so callers have to assert the
  // result.
  bool KidReady(int _slot) {
    return Until([&] { return Kid(_slot).IsColliderOn(); }, 5);
  }

  // A failed assert leaves this helper alone; the calling test still runs on.
  void DressAll() {
    for (int slot = 0; slot < 3; ++slot) {
      ASSERT_TRUE(Until([&] { return Apron(slot).IsColliderOn() && Ui().m_clik; }, 3));
      Drag(Apron(slot), On(slot));
    }
    // The trays and their dishes grow in, then the hinted tray opens the gate.
    ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 3));
    for (int slot = 0; slot < 3; ++slot) {
      // The gate may open before the other trays have finished growing, so the second dish of each
      // slot is waited for too.
      ASSERT_TRUE(Until([&] { return Dish(slot, 1).GetTransform().LocalScale().x >= 0.99f; }, 3));
    }
  }
  // Gives each child a dish in turn, then the rest; _meals in all (at most 9).
  void Feed(int _meals) {
    // Both loops stop on `given`: for 4 meals, round 0 serves slots 0, 1 and 2, and round 1 serves
    // slot 0.
    int given = 0;
    for (int round = 0; round < 3 && given < _meals; ++round) {
      for (int slot = 0; slot < 3 && given < _meals; ++slot, ++given) {
        ASSERT_TRUE(KidReady(slot));
        ASSERT_TRUE(Until([&] { return Ui().m_clik; }, 3));
        if (round < 2) {
          Drag(Dish(slot, round), On(slot));
        } else {
          // The glass shows up once both dishes are eaten and can be caught only when fully grown,
          // hence this extra wait.
          ASSERT_TRUE(Until([&] { return Milk(slot).IsColliderOn(); }, 3));
          Drag(Milk(slot), On(slot));
        }
      }
    }
  }

  game::C_MG_Kitchen* kitchen = nullptr;
};

}  // namespace kg_test
