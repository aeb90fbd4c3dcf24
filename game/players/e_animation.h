#pragma once
// The children's animation states. Each request names one; C_PlayerAnimation turns it into an
// animator trigger and the voice that goes with it.

#include <cstdint>

namespace game {

enum class E_Animation : std::int32_t {
  idle = 0,
  joy = 1,
  jump = 2,
  walk_back = 3,
  walk_side = 4,
  trambling = 5,
  sleep = 6,
  sad = 7,
  swing = 8,
  car = 9,
  hil = 10,
  bal = 11,
  jumpPlaygraund = 12,
  goToSlide = 13,
  jump_rope_left_hand = 14,
  jump_rope_right_hand = 15,
  jumpRope = 16,
  bubble = 17,
  drawPaper = 18,
  reads_books_letters = 19,
  looking_leaves = 20,
  fold_paper = 21,
  reads_books_numbers = 22,
  idleSwim = 23,
  swim = 24,
  drink = 25,
  eat = 26,
  drums = 27,
  sing = 28,
  syntesizer = 29,
  wait = 30,
  joySwim = 31,
  joyEat = 32,
  jumpEat = 33,
  waiting_for_food = 34,
  joy_sleep = 35,
  sleepDone = 36,
  joyWin = 37,
  idleSitting = 38,
};

}  // namespace game
