/*
 * Switches the room between silence and play according to how many children are on instruments.
 * Changes arrive through f_ActivInstrument and f_SwapInstrument; m_count holds the number and
 * m_play remembers whether the playing state is already on, so that the star routine is started
 * once per playing phase. f_StartGame and f_Diactiv both bring the count, the floor light, the
 * instruments and the loudspeakers back to rest. f_AutoplayMove reads the same instruments to
 * choose a plausible next drag or tap.
 */
#include "game/levels/music_room/c_mg_music.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/resources/field_reader.h"
#include "game/core/c_autoplay.h"
#include "game/core/c_button.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_help.h"
#include "game/core/c_progressbar.h"
#include "game/core/c_saund_controller.h"
#include "game/core/c_ui.h"
#include "game/levels/music_room/c_music_instrument.h"
#include "game/levels/music_room/c_speaker_work.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {
namespace {
constexpr float kStarPeriod = 5.0f;

// Where a child must be let go for its ray to find the instrument: its ray starts 0.1 above the
// child's feet, which follow the finger.
engine::Vec3 DropPoint(C_MusicInstrument& _instrument) {
  engine::Vec3 p = _instrument.GetTransform().Position();
  if (const engine::BoxCollider* box = _instrument.Collider()) {
    p = _instrument.GetTransform().TransformPoint(box->Center());
  }
  // Lowering by 0.1 cancels the ray's offset: for a collider centre at y 0.3 the child is let go
  // at 0.2 and its ray starts at 0.3.
  return {p.x, p.y - 0.1f, 0};
}
}  // namespace

void C_MG_Music::Load(const engine::FieldReader& fields) {
  fields.Components("c_musicInstrument", c_musicInstrument);
  fields.Components("c_speakerWork", c_speakerWork);
  if (c_musicInstrument.size() != 3 || c_speakerWork.size() != 2) {
    engine::Log::Error("game", "%s: C_MG_Music needs 3 c_musicInstrument and 2 c_speakerWork",
                       fields.Context().c_str());
  }
  fields.Object("mg_particleLightFloor", mg_particleLightFloor);
}

C_MG_Music* C_MG_Music::f_Current() {
  // Yields null both without a manager and while another kind of level runs, so callers have to
  // test the result.
  const C_GameMananger* manager = C_GameMananger::mc_this;
  return manager != nullptr ? dynamic_cast<C_MG_Music*>(manager->c_usedLevel) : nullptr;
}

bool C_MG_Music::IsWaitingProgress() const {
  return m_waitProgress.IsValid() && IsRoutineRunning(m_waitProgress);
}

void C_MG_Music::f_BackgroundSource(bool _enabled) {
  const C_SaundController* saund = C_SaundController::mc_this;
  if (saund != nullptr && saund->Bg() != nullptr) saund->Bg()->SetEnabled(_enabled);
}

void C_MG_Music::f_Speakers(bool _activ) {
  for (C_SpeakerWork* speaker : c_speakerWork) {
    if (speaker != nullptr) speaker->f_ActivSpeaker(_activ);
  }
}

void C_MG_Music::f_InitItems() {
  for (C_MusicInstrument* instrument : c_musicInstrument) {
    if (instrument != nullptr) instrument->f_Init();
  }
  for (C_SpeakerWork* speaker : c_speakerWork) {
    if (speaker != nullptr) speaker->f_Init();
  }
}

void C_MG_Music::f_StartGame() {
  // A background source left disabled would swallow the f_BG that starts the room's music.
  f_BackgroundSource(true);
  if (C_SaundController* saund = C_SaundController::mc_this) saund->f_StartMusikRoom();
  // Play state is cleared here so that the first child of this visit counts as 1 and starts the
  // star routine.
  m_play = false;
  m_count = 0;
  if (mg_particleLightFloor != nullptr) mg_particleLightFloor->SetActive(false);
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ResetBar();
  C_Level::f_StartGame();
  f_InitItems();
}

engine::Routine C_MG_Music::IEActiv() {
  C_UI::mc_this->f_ActivButton(5);
  if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_ActivBar(20);
  C_UI::mc_this->f_OpenLevelClik();
  const C_PlayerController* controller = C_PlayerController::mc_this;
  C_MusicInstrument* instrument = nullptr;
  // An empty list has no valid index to draw; instrument then stays null and the hint is left out.
  if (!c_musicInstrument.empty()) {
    instrument = c_musicInstrument[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(c_musicInstrument.size())))];
  }
  if (C_Help::mc_this != nullptr && controller != nullptr && instrument != nullptr) {
    // The hint leads to the same point f_AutoplayMove drops at, where a child's ray meets the
    // instrument.
    C_Help::mc_this->f_HelpMuve(controller->f_GetRandomPlayer(), DropPoint(*instrument).XY());
  }
  co_await engine::NextFrame{};
}

void C_MG_Music::f_ActivInstrument(int _add) {
  m_count += _add;
  // With three instruments a fourth player cannot count: 3 + 1 is put back to 3, and the sound,
  // lights and stars are left as they are.
  if (m_count >= 4) {
    m_count = 3;
    return;
  }
  C_SaundController* saund = C_SaundController::mc_this;
  // Reached when the last child leaves, and also if the sum drops below zero, which is raised to 0
  // so that the next child counts as 1.
  if (m_count <= 0) {
    m_count = 0;
    // The source first: f_StartMusikRoom's new background track plays only on an enabled one.
    f_BackgroundSource(true);
    if (saund != nullptr) saund->f_StartMusikRoom();
    m_play = false;
    // IEWaitProgress loops without end, so it has to be stopped through its handle; clearing the
    // handle makes IsWaitingProgress false.
    StopRoutine(m_waitProgress);
    m_waitProgress = {};
    f_Speakers(false);
    if (mg_particleLightFloor != nullptr) mg_particleLightFloor->SetActive(false);
    return;
  }
  f_BackgroundSource(false);
  // m_play still holds the state before this call. Testing it before it is set keeps a second or
  // third child from starting another star routine and overwriting the handle of the first.
  if (!m_play) m_waitProgress = StartRoutine(IEWaitProgress(), "IEWaitProgress");
  m_play = true;
  f_Speakers(true);
  if (mg_particleLightFloor != nullptr) mg_particleLightFloor->SetActive(true);
}

void C_MG_Music::f_SwapInstrument() {
  // Leaves m_play and the star routine alone even when the count reaches 0. With one child
  // playing, a swap goes 1, 0, then 1 again on the drop's +1, and since m_play stayed true no
  // second star routine starts.
  --m_count;
}

engine::Routine C_MG_Music::IEWaitProgress() {
  for (;;) {
    // The wait comes first, so a playing phase shorter than kStarPeriod earns no star, and a new
    // phase starts its wait from zero.
    co_await engine::WaitSeconds{kStarPeriod};
    const engine::Vec2 at{engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.1f, 0.3f)};
    if (C_Progressbar::mc_this != nullptr) C_Progressbar::mc_this->f_AddProgress(at);
  }
}

engine::Routine C_MG_Music::IEDiactiv() {
  // Stops the stars before the bar is closed, so none is added while the level is ending.
  StopRoutine(m_waitProgress);
  m_waitProgress = {};
  C_UI::mc_this->f_DiactivButton(5);
  // The bar's answer decides the ending: only on true is button 6 taken away and the win routine
  // awaited.
  if (C_Progressbar::mc_this != nullptr && C_Progressbar::mc_this->f_DiactivBar()) {
    C_UI::mc_this->f_DiactivButton(6);
    if (C_PlayerController* controller = C_PlayerController::mc_this) {
      // The win routine is started on the controller and so belongs to it; this routine merely
      // waits for it to end.
      co_await controller->StartRoutine(controller->IEWinLevel(), "IEWinLevel");
    }
  }
}

void C_MG_Music::f_Diactiv() {
  // Here and not at the end of IEDiactiv: leaving by `back` does not wait for IEDiactiv, and
  // hiding the level ends it before it gets that far.
  StopRoutine(m_waitProgress);
  m_waitProgress = {};
  if (C_SaundController* saund = C_SaundController::mc_this) saund->f_StopMusikRoom();
  f_BackgroundSource(true);
  // Resetting the instruments ends their motion and clears their c_usedPlayer, so the next visit
  // finds them all unoccupied.
  f_InitItems();
  if (mg_particleLightFloor != nullptr) mg_particleLightFloor->SetActive(false);
  m_play = false;
  m_count = 0;
  C_Level::f_Diactiv();
}

// Offers a move only while the click gate is open. One roll from 0 to 99 settles the kind: with
// both free and playing children, 80 and up takes a player off, below 12 drops a free child on the
// wall, and the rest carry a free child to an instrument. When nobody plays, rolls of 80 and up
// are ordinary drops too.
std::optional<S_AutoplayMove> C_MG_Music::f_AutoplayMove() {
  if (C_UI::mc_this == nullptr || !C_UI::mc_this->m_clik) return std::nullopt;
  std::vector<C_Touch*> free;
  if (const C_PlayerController* controller = C_PlayerController::mc_this) {
    for (int slot = 0; slot < 3; ++slot) {
      C_Player* child = controller->PlayerInSlot(slot);
      // A child whose collider is off or who is still walking is not offered for a drag.
      if (child != nullptr && child->IsColliderOn() && !child->IsWalking()) free.push_back(child);
    }
  }
  std::vector<C_MusicInstrument*> playing;
  std::vector<C_MusicInstrument*> all;
  for (C_MusicInstrument* instrument : c_musicInstrument) {
    if (instrument == nullptr) continue;
    all.push_back(instrument);
    if (instrument->UsedPlayer() != nullptr) playing.push_back(instrument);
  }
  // The random index into all below needs at least one entry.
  if (all.empty()) return std::nullopt;
  // Now and then a child presses `back`, as children do: about one visit in ten of the room's
  // fifty-odd moves.
  if (engine::Random::Range(0, 500) == 0) {
    // If `back` is not on show, the choice falls through to an ordinary drag.
    if (C_Button* back = C_UI::mc_this->Button(5); back != nullptr && back->IsShown()) {
      return S_AutoplayMove::Tap(back);
    }
  }
  const int roll = engine::Random::Range(0, 100);
  // A wrong drop: the child let go over the wall, where no instrument is, and walks back.
  const engine::Vec3 wall{engine::Random::Range(-1.6f, 1.6f), 0.75f, 0};
  // The target may already be occupied; dropping a free child there exercises the swap in
  // C_MusicInstrument::f_Used.
  C_MusicInstrument* target =
      all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
  // Taking a child off and carrying it elsewhere: when all play, and sometimes before.
  if (!playing.empty() && (free.empty() || roll >= 80)) {
    C_MusicInstrument* from = playing[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(playing.size())))];
    // The roll is reused to pick the destination: 84 divides by 3 and goes to the wall, while 85
    // goes to the target unless that is the instrument the child is leaving.
    return S_AutoplayMove::Drag(from, target == from || roll % 3 == 0 ? wall : DropPoint(*target));
  }
  C_Touch* child = C_Autoplay::f_Pick(free);
  if (child == nullptr) return std::nullopt;
  if (roll < 12) return S_AutoplayMove::Drag(child, wall);
  return S_AutoplayMove::Drag(child, DropPoint(*target));
}

}  // namespace game
