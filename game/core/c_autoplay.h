#pragma once
// The game playing itself as a child would, through the touches a finger makes: it presses play,
// taps or drags what the running level offers (C_Level::f_AutoplayMove), presses `next` when it
// appears, level after level, for as long as the program runs, and now and then opens the
// settings (the SDK's own autoplay answers the SDK's screens; this one waits while they are up). It
// reads the scene only to know where things are, and feeds the engine's input as scripted touches:
// a press, a drag in small steps when the move has a drop point, then the release. It runs when the
// program was started with --autoplay, or when a test switches it on.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/input/input_source.h"

namespace game {

class C_Touch;

class C_Autoplay : public engine::Component, public engine::InputSource {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Awake() override;
  ~C_Autoplay() override;
  void Poll(engine::Input& input, std::uint64_t frame) override;

  // Switches autoplay on for every C_Autoplay that wakes from now on (tests).
  static void SetForced(bool _on) { ms_forced = _on; }
  [[nodiscard]] int Taps() const { return m_taps; }
  [[nodiscard]] int Drags() const { return m_drags; }

  // One of the items, chosen at random; null when there are none.
  [[nodiscard]] static C_Touch* f_Pick(const std::vector<C_Touch*>& _items);
  // Where a world point is on the screen, through the main camera.
  [[nodiscard]] static std::optional<engine::Vec2> f_ScreenPoint(engine::Vec3 _world);
  [[nodiscard]] static engine::Vec3 f_WorldPoint(C_Touch& _item);

 private:
  // Starts the next move a child would make now; false when there is nothing to do.
  bool f_Start(engine::Input& input, std::uint64_t frame);

  int m_interval = 24;    // frames between moves
  int m_hold = 3;         // frames a finger stays down on a tap
  int m_dragFrames = 20;  // frames a drag takes from press to drop
  int m_sdkEvery = 0;     // every so many moves, the settings button when it shows; 0: never
  int m_moves = 0;
  bool m_settingsDue = false;
  engine::Input* m_input = nullptr;
  std::uint64_t m_nextFrame = 0;
  std::uint64_t m_upFrame = 0;
  bool m_down = false;
  engine::Vec2 m_at{};
  // The finger's path in world points, turned into pixels each frame: a window resized while the
  // finger is down keeps it on its way rather than on whatever the old pixels now show.
  engine::Vec3 m_fromWorld{};
  std::optional<engine::Vec3> m_toWorld;
  std::uint64_t m_downFrame = 0;
  int m_taps = 0;
  int m_drags = 0;

  static inline bool ms_forced = false;
};

}  // namespace game
