/*
 * Chains two legs of movement, each set by f_ChangePos before its IEMuve; the x scale of -1
 * mirrors the robot for the way back.
 */
#include "game/levels/game_room/c_robot.h"

#include "engine/core/transform.h"

namespace game {

void C_Robot::f_Activ() {
  f_ChangePos(f_Here(), {-2, -0.2f});
  StartRoutine(IEActiv(), "IEActiv");
}

engine::Routine C_Robot::IEActiv() {
  co_await StartRoutine(IEMuve(-1));
  GetTransform().SetLocalScale({-1, 1, 1});
  f_ChangePos(f_Here(), {0, -0.2f});
  co_await StartRoutine(IEMuve(-1));
  GetTransform().SetLocalScale({1, 1, 1});
  f_Silence();
  f_Cheer();
  f_ResetRoom();
}

}  // namespace game
