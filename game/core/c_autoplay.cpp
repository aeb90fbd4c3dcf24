/*
 * Plays the game by itself by feeding presses of pointer 0 into the engine's input. Once
 * registered as an input source, it is polled with a frame number: while a press is down, Poll
 * carries it on to its release, otherwise it waits out the pause and has f_Start choose and begin
 * the next move. The two share the press state, so one press ends before another starts.
 */
#include "game/core/c_autoplay.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_capture.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/resources/field_reader.h"
#include "engine/runtime/runtime.h"
#include "game/core/c_button.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_level.h"
#include "game/core/c_touch.h"
#include "game/core/c_ui.h"

namespace game {

void C_Autoplay::Load(const engine::FieldReader& fields) {
  // The lower bounds matter later: m_dragFrames is a divisor in Poll, and an m_sdkEvery of 0 turns
  // the settings visits off.
  m_interval = std::max(2, fields.Int("interval", m_interval));
  m_hold = std::max(1, fields.Int("hold", m_hold));
  m_dragFrames = std::max(2, fields.Int("dragFrames", m_dragFrames));
  m_sdkEvery = std::max(0, fields.Int("sdkEvery", m_sdkEvery));
}

void C_Autoplay::Awake() {
  const engine::Runtime* runtime = engine::Runtime::Current();
  const bool on = ms_forced || (runtime != nullptr && runtime->Options().autoplay);
  m_input = engine::Input::CurrentOrNull();
  if (!on || m_input == nullptr) {
    // A null m_input also means "not registered", so the destructor removes only a source that was
    // added.
    m_input = nullptr;
    return;
  }
  m_input->AddSource(*this);
}

C_Autoplay::~C_Autoplay() {
  if (m_input != nullptr) m_input->RemoveSource(*this);
  m_input = nullptr;
}

C_Touch* C_Autoplay::f_Pick(const std::vector<C_Touch*>& _items) {
  if (_items.empty()) return nullptr;
  return _items[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(_items.size())))];
}

std::optional<engine::Vec2> C_Autoplay::f_ScreenPoint(engine::Vec3 _world) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  return camera->WorldToScreen(_world).XY();
}

engine::Vec3 C_Autoplay::f_WorldPoint(C_Touch& _item) {
  // The collider's centre is preferred because the object's origin may lie outside its touch area.
  if (const engine::BoxCollider* box = _item.Collider()) {
    return _item.GetTransform().TransformPoint(box->Center());
  }
  return _item.GetTransform().Position();
}

bool C_Autoplay::f_Start(engine::Input& input, std::uint64_t frame) {
  const C_GameMananger* manager = C_GameMananger::mc_this;
  const C_UI* ui = C_UI::mc_this;
  if (manager == nullptr || ui == nullptr || !ui->m_clik || manager->IsChanging()) return false;
  C_UI::mc_this->f_FitScreen();  // `next` at the screen's edge as it is now
  // An SDK screen is up: its taps are the SDK autoplay's.
  if (engine::InputCapture::IsCaptured()) return false;
  std::optional<S_AutoplayMove> move;
  // Now and then a visit to the settings, through the parental gate: due every so many moves
  // (the first one too), made when the settings button next shows.
  if (m_sdkEvery > 0 && m_moves++ % m_sdkEvery == 0) m_settingsDue = true;
  C_Button* settings = ui->Button(2);
  // The order is the priority: the next button, then a settings visit that is due, then the
  // level's own move.
  if (C_Button* next = ui->Button(6); next != nullptr && next->IsShown()) {
    move = S_AutoplayMove::Tap(next);
  } else if (m_settingsDue && settings != nullptr && settings->IsShown()) {
    m_settingsDue = false;
    move = S_AutoplayMove::Tap(settings);
  } else if (manager->c_usedLevel != nullptr) {
    move = manager->c_usedLevel->f_AutoplayMove();
  }
  if (!move || (move->m_item == nullptr && !move->m_pressAt)) return false;
  m_fromWorld = move->m_item != nullptr ? f_WorldPoint(*move->m_item) : *move->m_pressAt;
  const auto from = f_ScreenPoint(m_fromWorld);
  // Never onto an SDK overlay (the banner, the game-top widget): those lead out of the game.
  if (!from || engine::InputCapture::IsCapturedAt(*from)) return false;
  m_toWorld = move->m_dropAt;
  m_at = *from;
  input.FeedDown(0, m_at);
  m_down = true;
  m_downFrame = frame;
  const int travel = m_toWorld ? m_dragFrames : 0;
  // With 20 drag frames and a hold of 3, a drag begun at frame 100 arrives at 120 and lifts at
  // 123; a tap lifts at 103. The minimum of 1 keeps down and up in different frames.
  m_upFrame = frame + static_cast<std::uint64_t>(travel + std::max(1, move->m_holdFrames));
  if (m_toWorld) {
    ++m_drags;
  } else {
    ++m_taps;
  }
  return true;
}

void C_Autoplay::Poll(engine::Input& input, std::uint64_t frame) {
  if (m_down) {
    if (m_toWorld) {
      // Capped at 1 so that the pointer rests on the target during the hold. The point is
      // projected anew each poll, so a drag follows a moving camera; with no camera the last
      // position stays.
      const float t = std::min(
          1.0f, static_cast<float>(frame - m_downFrame) / static_cast<float>(m_dragFrames));
      if (const auto at = f_ScreenPoint(m_fromWorld + (*m_toWorld - m_fromWorld) * t)) m_at = *at;
      input.FeedMove(0, m_at);
    }
    if (frame >= m_upFrame) {
      input.FeedUp(0, m_at);
      m_down = false;
      m_nextFrame = frame + static_cast<std::uint64_t>(m_interval);
    }
    return;
  }
  // Checked only between presses, so one already down is still released if the object goes
  // inactive. When f_Start finds no move, m_nextFrame stays as it is and the next poll tries
  // again.
  if (frame < m_nextFrame || !Object().IsActiveInHierarchy()) return;
  f_Start(input, frame);
}

}  // namespace game
