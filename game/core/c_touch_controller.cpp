/*
 * Turns the frame's touch records into calls on one held item. Update passes a new press to
 * f_Down, which casts a ray into the scene and stores the item it hits in c_touch; the finger's id
 * is stored after that, once f_Down has returned true. Moves and releases are matched against this
 * id, with -1 standing for no finger, while f_Drag and f_Up also need c_touch to be set.
 */
#include "game/core/c_touch_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_capture.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/c_touch.h"
#include "game/core/c_ui.h"

namespace game {
namespace {
constexpr float kRayLength = 20.0f;

bool IsTouchTag(const engine::GameObject& _object) {
  return _object.CompareTag("Player") || _object.CompareTag("Input") || _object.CompareTag("Items");
}
}  // namespace

void C_TouchController::f_Init() {
  if (mc_this == nullptr) mc_this = this;
}

C_TouchController::~C_TouchController() {
  if (mc_this == this) mc_this = nullptr;
}

std::optional<engine::Vec3> C_TouchController::ScreenToWorld(engine::Vec2 _screen) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  engine::Vec3 p = camera->ScreenToWorld(engine::Vec3(_screen));
  // The camera's own depth replaces the converted z, so the ray in f_Down starts level with the
  // camera: from z = -10 it reaches z = 10.
  p.z = camera->GetTransform().Position().z;
  return p;
}

void C_TouchController::Update() {
  engine::Input* input = engine::Input::CurrentOrNull();
  if (input == nullptr) return;
  // The buttons at the screen's edges stand where the screen is now before a press looks for
  // them (a press in the frame of a resize).
  if (C_UI::mc_this != nullptr) C_UI::mc_this->f_FitScreen();
  for (const engine::Touch& touch : input->Touches()) {
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        if (m_isWork && f_Down(touch)) m_fingerId = touch.fingerId;
        break;
      case engine::TouchPhase::Moved:
        if (m_isWork && touch.fingerId == m_fingerId) f_Drag(touch);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Cancelled:
        // Another finger's release must not drop the held item, so it leaves both c_touch and the
        // id alone.
        if (touch.fingerId != m_fingerId) break;
        if (m_isWork && touch.phase == engine::TouchPhase::Ended) {
          f_Up(touch);
        } else {
          c_touch = nullptr;
        }
        m_fingerId = -1;
        break;
      case engine::TouchPhase::Stationary:
        break;
    }
  }
}

bool C_TouchController::f_Down(const engine::Touch& _item) {
  // An SDK screen's touch blockers are up, or an SDK overlay (the banner, the game-top widget)
  // lies under the finger: the tap is the SDK's, never the game's.
  if (engine::InputCapture::IsCapturedAt(_item.position)) return false;
  const auto world = ScreenToWorld(_item.position);
  if (!world) return false;
  const auto hit = engine::Physics::Raycast(*world, {0, 0, 1}, kRayLength);
  // While an item is held, a second finger is refused here and m_fingerId keeps its value.
  if (!hit || hit->object == nullptr || !IsTouchTag(*hit->object) || c_touch != nullptr) {
    return false;
  }
  C_Touch* touch = hit->object->GetComponent<C_Touch>();
  if (touch == nullptr) return false;
  // Stored before the call, so Held() already returns the item inside its own f_Down.
  c_touch = touch;
  c_touch->f_Down(world->XY());
  return true;
}

void C_TouchController::f_Drag(const engine::Touch& _item) {
  if (c_touch == nullptr) return;
  if (const auto world = ScreenToWorld(_item.position)) c_touch->f_Drag(world->XY());
}

void C_TouchController::f_Up(const engine::Touch& _item) {
  if (c_touch == nullptr) return;
  C_Touch* held = c_touch;
  // Cleared before the call, so an item that f_Up puts into c_touch is not wiped afterwards.
  c_touch = nullptr;
  if (const auto world = ScreenToWorld(_item.position)) held->f_Up(world->XY());
}

// m_fingerId stays as it is, so the finger already tracked drives the new item; null just lets go
// of the old one.
void C_TouchController::f_SetTouch(C_Touch* _touch) {
  c_touch = nullptr;
  if (_touch == nullptr) return;
  c_touch = _touch;
  c_touch->f_Down(_touch->GetTransform().Position().XY());
}

void C_TouchController::f_SetTouch() {
  engine::Input* input = engine::Input::CurrentOrNull();
  if (input == nullptr) return;
  for (const engine::Touch& touch : input->Touches()) {
    // Only a finger that moved this frame can take hold here, without a new press; f_Down still
    // applies its usual checks.
    if (touch.phase == engine::TouchPhase::Moved && f_Down(touch)) m_fingerId = touch.fingerId;
  }
}

void C_TouchController::f_DoneTouch() {
  c_touch = nullptr;
  m_fingerId = -1;
}

}  // namespace game
