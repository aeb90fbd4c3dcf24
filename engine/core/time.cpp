/*
 * Forwards each call to the world that is current at that moment, so a World must exist before
 * these are used.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {

float Time::DeltaTime() {
  return World::Current().DeltaTime();
}
double Time::Elapsed() {
  return World::Current().Elapsed();
}
std::uint64_t Time::FrameCount() {
  return World::Current().FrameCount();
}
int Time::TargetFrameRate() {
  return World::Current().TargetFrameRate();
}
void Time::SetTargetFrameRate(int fps) {
  World::Current().SetTargetFrameRate(fps);
}

}  // namespace engine
