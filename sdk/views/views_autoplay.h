#pragma once
// The SDK's half of the program's autoplay: while one of the SDK's screens is up, a finger
// answers it as a tester would, after a short look: the parental gate's right answer, then the
// button that leads back to the game (settings, languages, legal texts), `later` on the quit
// confirmation and cancel on the rate screen, so an autoplayed session passes through the SDK's
// screens and always comes back. It never presses anything of the game: the game's autoplay
// stops while the SDK's touch blockers are up, and this one acts only then.
//
// It runs when the program was started with --autoplay, or when a test switches it on. Template
// fields: interval (frames between presses, at least 2), hold (frames a finger stays down).

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/input/input_source.h"

namespace Vemu {

class AView;

class ViewsAutoplay final : public engine::Component, public engine::InputSource {
 public:
  void Load(const engine::FieldReader& _fields) override;
  void Awake() override;
  ~ViewsAutoplay() override;
  void Poll(engine::Input& _input, std::uint64_t _frame) override;

  // Switches the autoplay on for every ViewsAutoplay that wakes from now on (tests).
  static void SetForced(bool _on) { ms_forced = _on; }
  [[nodiscard]] int presses() const { return m_presses; }

 private:
  int m_interval = 40;
  int m_hold = 3;
  engine::Input* m_input = nullptr;
  std::uint64_t m_nextFrame = 0;
  std::uint64_t m_upFrame = 0;
  bool m_down = false;
  engine::Vec2 m_at{};
  const AView* m_lastView = nullptr;
  int m_presses = 0;

  static inline bool ms_forced = false;
};

}  // namespace Vemu
