#pragma once
// What an in-game button is, and the click sound of each; `on` and `off` are not buttons but the
// sounds of a button appearing and disappearing.

namespace game {

enum class E_Buttons : int {
  quit = 0,
  rate = 1,
  vemu = 2,
  play = 3,
  back = 4,
  next = 5,
  swim = 6,
  saund = 7,
  on = 8,
  off = 9,
};

}  // namespace game
