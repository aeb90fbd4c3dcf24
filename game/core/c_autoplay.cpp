#include "game/core/c_autoplay.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/resources/field_reader.h"
#include "engine/runtime/runtime.h"
#include "game/core/c_button.h"
#include "game/core/c_game_mananger.h"
#include "game/core/c_ui.h"
#include "game/levels/game_room/c_game_room_item.h"
#include "game/levels/game_room/c_mg_game_room.h"
#include "game/levels/start/c_mg_start.h"
#include "game/players/c_player.h"
#include "game/players/c_player_controller.h"

namespace game {

void C_Autoplay::Load(const engine::FieldReader& fields) {
  m_interval = std::max(2, fields.Int("interval", m_interval));
  m_hold = std::max(1, fields.Int("hold", m_hold));
}

void C_Autoplay::Awake() {
  const engine::Runtime* runtime = engine::Runtime::Current();
  const bool on = ms_forced || (runtime != nullptr && runtime->Options().autoplay);
  m_input = engine::Input::CurrentOrNull();
  if (!on || m_input == nullptr) {
    m_input = nullptr;
    return;
  }
  m_input->AddSource(*this);
}

C_Autoplay::~C_Autoplay() {
  if (m_input != nullptr) m_input->RemoveSource(*this);
  m_input = nullptr;
}

std::optional<engine::Vec2> C_Autoplay::f_ScreenPoint(C_Touch& _item) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  engine::Vec3 world = _item.GetTransform().Position();
  if (const engine::BoxCollider* box = _item.Collider()) {
    world = _item.GetTransform().TransformPoint(box->Center());
  }
  return camera->WorldToScreen(world).XY();
}

C_Touch* C_Autoplay::f_Choose() const {
  const C_GameMananger* manager = C_GameMananger::mc_this;
  const C_UI* ui = C_UI::mc_this;
  if (manager == nullptr || ui == nullptr || !ui->m_clik || manager->IsChanging()) return nullptr;
  auto shown = [ui](int _id) -> C_Touch* {
    C_Button* button = ui->Button(_id);
    return button != nullptr && button->IsShown() ? button : nullptr;
  };
  if (C_Touch* next = shown(6)) return next;
  if (dynamic_cast<const C_MG_Start*>(manager->c_usedLevel) != nullptr) {
    if (C_Touch* play = shown(4)) return play;
    std::vector<C_Touch*> children;
    if (const C_PlayerController* controller = C_PlayerController::mc_this) {
      for (int slot = 0; slot < 3; ++slot) {
        C_Player* child = controller->PlayerInSlot(slot);
        if (child != nullptr && child->IsVisible() && child->IsColliderOn())
          children.push_back(child);
      }
    }
    if (!children.empty())
      return children[static_cast<std::size_t>(
          engine::Random::Range(0, static_cast<int>(children.size())))];
    return nullptr;
  }
  if (const auto* room = dynamic_cast<const C_MG_GameRoom*>(manager->c_usedLevel)) {
    std::vector<C_Touch*> toys;
    for (C_GameRoomItem* toy : room->Items()) {
      if (toy != nullptr && toy->IsColliderOn()) toys.push_back(toy);
    }
    if (!toys.empty())
      return toys[static_cast<std::size_t>(
          engine::Random::Range(0, static_cast<int>(toys.size())))];
  }
  return nullptr;
}

void C_Autoplay::Poll(engine::Input& input, std::uint64_t frame) {
  if (m_down) {
    if (frame >= m_upFrame) {
      input.FeedUp(0, m_at);
      m_down = false;
      m_nextFrame = frame + static_cast<std::uint64_t>(m_interval);
    }
    return;
  }
  if (frame < m_nextFrame || !Object().IsActiveInHierarchy()) return;
  C_Touch* target = f_Choose();
  if (target == nullptr) return;
  const auto at = f_ScreenPoint(*target);
  if (!at) return;
  m_at = *at;
  input.FeedDown(0, m_at);
  m_down = true;
  m_upFrame = frame + static_cast<std::uint64_t>(m_hold);
  ++m_taps;
}

}  // namespace game
