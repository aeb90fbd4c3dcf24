#pragma once
// Owns the day at kindergarten: the nine levels in chain order, the running level and the change
// from one level to the next behind the black fade. It starts once the SDK entry answers, then
// changes levels only on request: f_ChangeLevel (next) or f_Return (back to level 0).
//
// One change at a time: a change is in progress from its request until f_FaderDone, and further
// requests meanwhile are ignored, so a level's own timer, `back` and a late `next` bounce can
// never skip a level. The level index always stays within the levels of the scene.
//
// The header is core's, since every level and child reaches the services through mc_this; the
// source, which drives the levels and the children, is in game/top/.

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace game {

class C_Fader;
class C_Help;
class C_Level;
class C_Particle;
class C_PlayerController;
class C_Progressbar;
class C_SaundController;
class C_TouchController;
class C_UI;

class C_GameMananger : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Start() override;
  ~C_GameMananger() override;

  void OnVemuCreate();
  void f_ChangeLevel();
  void f_Return();
  void f_FaderActiv();
  void f_FaderDone();

  [[nodiscard]] bool IsChanging() const { return m_isChanging; }
  [[nodiscard]] bool IsStarted() const { return c_usedLevel != nullptr; }
  [[nodiscard]] int LevelCount() const { return static_cast<int>(c_levels.size()); }
  // Days played to their end (the ride home left) since the scene loaded.
  [[nodiscard]] int Days() const { return m_days; }

  std::vector<C_Level*> c_levels;
  C_UI* c_ui = nullptr;
  C_Fader* c_fader = nullptr;
  C_PlayerController* c_playerController = nullptr;
  C_Progressbar* c_progressbar = nullptr;
  C_Particle* c_particle = nullptr;
  C_Help* c_help = nullptr;
  C_TouchController* c_touchController = nullptr;
  C_SaundController* c_saundController = nullptr;
  int m_idWorkLevel = 0;
  C_Level* c_usedLevel = nullptr;
  bool m_game = false;

  static inline C_GameMananger* mc_this = nullptr;
  // The level the game opens at, in place of the program's --level (tests); -1 follows --level.
  static inline int ms_firstLevel = -1;

 private:
  engine::Routine IEChangeLevel(bool _return);
  [[nodiscard]] bool f_CanChange() const;
  [[nodiscard]] int f_FirstLevel() const;

  int m_days = 0;

  bool m_isChanging = false;
  bool m_vemuCreated = false;
  // Held only by this manager: the SDK's answer, which may come after the manager is gone (a
  // scene change during the SDK's start-up), checks it before calling in.
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace game
