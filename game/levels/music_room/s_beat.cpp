/*
 * Turns frame time into the step of one beat; the last step handed out can exceed 1.
 */
#include "game/levels/music_room/s_beat.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {

S_Beat::S_Beat() : m_speed(engine::Random::Range(0.8f, 1.0f)) {}

bool S_Beat::f_Next() {
  if (m_step >= 1) return false;
  m_step += m_speed * engine::Time::DeltaTime();
  return true;
}

}  // namespace game
