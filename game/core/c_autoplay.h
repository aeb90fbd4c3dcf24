#pragma once
// The game playing itself as a child would, through the touches a finger makes: it presses play,
// taps the children and the toys, and presses `next` when it appears, level after level, for as
// long as the program runs. It reads the scene only to know where things are, and feeds the
// engine's input as scripted touches (a press, then the release a few frames later). It runs when
// the program was started with --autoplay, or when a test switches it on.

#include <optional>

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

 private:
  // The next thing a child would press now, or null when nothing is to be pressed.
  [[nodiscard]] C_Touch* f_Choose() const;
  [[nodiscard]] static std::optional<engine::Vec2> f_ScreenPoint(C_Touch& _item);

  int m_interval = 24;  // frames between taps
  int m_hold = 3;       // frames a finger stays down
  engine::Input* m_input = nullptr;
  std::uint64_t m_nextFrame = 0;
  std::uint64_t m_upFrame = 0;
  bool m_down = false;
  engine::Vec2 m_at{};
  int m_taps = 0;

  static inline bool ms_forced = false;
};

}  // namespace game
