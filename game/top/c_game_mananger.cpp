#include "game/core/c_game_mananger.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/field_reader.h"
#include "engine/runtime/runtime.h"
#include "game/core/c_fader.h"
#include "game/core/c_help.h"
#include "game/core/c_level.h"
#include "game/core/c_particle.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_touch_controller.h"
#include "game/core/c_ui.h"
#include "game/players/c_player_controller.h"
#include "sdk/seam/i_fader.h"
#include "sdk/seam/i_rodo_zor.h"
#include "sdk/seam/i_vemu_preloader.h"

namespace game {

void C_GameMananger::Load(const engine::FieldReader& fields) {
  fields.Components("c_levels", c_levels);
  fields.Component("c_ui", c_ui);
  fields.Component("c_fader", c_fader);
  fields.Component("c_playerController", c_playerController);
  fields.Component("c_progressbar", c_progressbar);
  fields.Component("c_particle", c_particle);
  fields.Component("c_help", c_help);
  fields.Component("c_touchController", c_touchController);
  fields.Component("c_saundController", c_saundController);
}

void C_GameMananger::Start() {
  if (mc_this == nullptr) mc_this = this;
  Vemu::IVemuPreloader::IsVemu([this, alive = std::weak_ptr<int>(m_alive)] {
    if (!alive.expired()) OnVemuCreate();
  });
}

C_GameMananger::~C_GameMananger() {
  if (mc_this == this) mc_this = nullptr;
}

void C_GameMananger::OnVemuCreate() {
  if (m_vemuCreated) return;
  m_vemuCreated = true;
  if (Vemu::IFader* fader = Vemu::IFader::_this()) {
    fader->StartingFrom50([] {
      if (Vemu::IRodoZor* ads = Vemu::IRodoZor::_this()) ads->BannerShow();
    });
  }
  const bool complete = c_ui != nullptr && c_fader != nullptr && c_playerController != nullptr &&
                        c_progressbar != nullptr && c_particle != nullptr && c_help != nullptr &&
                        c_touchController != nullptr && c_saundController != nullptr &&
                        !c_levels.empty();
  for (C_Level* level : c_levels) {
    if (level == nullptr) {
      engine::Log::Error("game", "C_GameMananger: a level of c_levels is missing");
      return;
    }
    level->f_Init();
  }
  if (!complete) {
    engine::Log::Error("game", "C_GameMananger: the scene lacks a game component or its levels");
    return;
  }
  c_saundController->f_Init();
  c_playerController->f_Init();
  c_fader->f_Init();
  c_ui->f_Init();
  c_progressbar->f_Init();
  c_particle->f_Init();
  c_help->f_Init();
  c_touchController->f_Init();

  m_idWorkLevel = f_FirstLevel();
  c_usedLevel = c_levels[static_cast<std::size_t>(m_idWorkLevel)];
  c_usedLevel->f_StartGame();
  c_saundController->f_BG(m_idWorkLevel);
  // The start screen brings its children by bus; any other level has them in place at once.
  if (m_idWorkLevel > 0) {
    c_playerController->f_ActivPlayer(m_idWorkLevel);
    m_game = true;
  }
  c_usedLevel->StartRoutine(c_usedLevel->IEActiv(), "IEActiv");
}

int C_GameMananger::f_FirstLevel() const {
  int level = ms_firstLevel;
  if (level < 0) {
    const engine::Runtime* runtime = engine::Runtime::Current();
    level = runtime != nullptr ? runtime->Options().level : 0;
  }
  if (level < 0 || level >= LevelCount()) {
    engine::Log::Warning("game", "C_GameMananger: no level %d; opening at the start screen", level);
    return 0;
  }
  return level;
}

bool C_GameMananger::f_CanChange() const {
  return c_usedLevel != nullptr && !m_isChanging;
}

void C_GameMananger::f_ChangeLevel() {
  // A level's timer that ends while `back` or `next` bounces yields: the press was accepted
  // first, and it alone makes the one change.
  if (!f_CanChange() || c_ui->IsChangePressed()) return;
  m_isChanging = true;
  m_game = false;
  c_ui->f_HoldClik();
  StartRoutine(IEChangeLevel(false), "IEChangeLevel");
}

void C_GameMananger::f_Return() {
  if (!f_CanChange()) return;
  m_isChanging = true;
  m_game = false;
  c_ui->f_HoldClik();
  m_idWorkLevel = -1;
  StartRoutine(IEChangeLevel(true), "IEChangeLevel");
}

engine::Routine C_GameMananger::IEChangeLevel(bool _return) {
  c_help->f_OffHelp();
  const engine::RoutineHandle closing =
      c_usedLevel->StartRoutine(c_usedLevel->IEDiactiv(), "IEDiactiv");
  if (!_return) co_await closing;
  // Leaving the ride home ends the day, whichever way (its bus, `back`, or `next` while it has
  // none of its own); the next day begins at the start screen.
  const bool dayOver = !c_levels.empty() && c_usedLevel == c_levels.back();
  ++m_idWorkLevel;
  // After the ride home the chain starts again; nothing may index past the levels.
  if (m_idWorkLevel < 0 || m_idWorkLevel >= LevelCount()) m_idWorkLevel = 0;
  if (dayOver) {
    ++m_days;
    engine::Log::Info("game", "day %d is over", m_days);
  }
  c_fader->f_Show([this] { f_FaderActiv(); }, [this] { f_FaderDone(); });
}

void C_GameMananger::f_FaderActiv() {
  // A finger still down lets go of what it held: nothing it carried reaches the next level.
  c_touchController->f_DoneTouch();
  c_playerController->f_ReloadedPlayer();
  c_usedLevel->f_Diactiv();
  // Whatever the level left behind, the buttons of a level never outlive it.
  c_ui->f_HideButton(5);
  c_ui->f_HideButton(6);
  c_usedLevel = c_levels[static_cast<std::size_t>(m_idWorkLevel)];
  c_usedLevel->f_StartGame();
  c_saundController->f_BG(m_idWorkLevel);
  c_playerController->f_ActivPlayer(m_idWorkLevel);
}

void C_GameMananger::f_FaderDone() {
  c_usedLevel->StartRoutine(c_usedLevel->IEActiv(), "IEActiv");
  engine::Log::Info("game", "level %d at %.1f s", m_idWorkLevel, engine::Time::Elapsed());
  m_game = true;
  m_isChanging = false;
}

}  // namespace game
