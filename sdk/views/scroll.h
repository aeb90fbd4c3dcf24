#pragma once
// A vertical scroll list: content taller than its window moves with a finger, coasts after a
// release and snaps back with an elastic move when pulled past its top or bottom. A tap that did
// not move (less than 0.1 units between press and release) presses the button under it, so the
// items of the list (and the owner's other buttons) stay clickable; a drag never presses one. A
// drag starts once the finger has moved more than 0.013 units vertically from a press on the
// window (also a press on an item inside it). The owner runs OnUpdater every frame while shown.
//
// The window's origin is its top; the content (mh_transParentPoint, a child of the window) has
// local y 0 when its top is at the window's top, and grows upwards as it scrolls.
//
// Template fields: m_isVertical, mh_colliderScroll (the window's collider; its height is the
// window's), mh_transParentPoint, mh_transPointTopLeft, mh_transPointBottonRight.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "sdk/views/e_button.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace Vemu {

class Scroll final : public engine::Component {
 public:
  static constexpr float kDragStart = 0.013f;
  static constexpr float kTapDistance = 0.1f;
  static constexpr float kGlueSpeed = 3.4f;

  void Load(const engine::FieldReader& _fields) override;
  void Awake() override;

  // The handler of taps on buttons.
  void Init(Vemu::OnClick _onClick) { m_onClick = std::move(_onClick); }
  // The content's length (_pointEnd < 0, local to the content); puts the content at its top.
  void SetPositionStart(float _pointEnd);
  void SetColliderSize(float _sizeX, float _sizeY, float _offsetX, float _offsetY);
  void OnUpdater();

  [[nodiscard]] bool isVertical() const { return m_isVertical; }
  [[nodiscard]] bool isMoving() const { return m_isMoving; }
  [[nodiscard]] bool isMovingAuto() const { return m_isMovingAuto; }
  // The content's local y (0 at the top).
  [[nodiscard]] float contentY() const;
  // The largest content y: the content's length minus the window's height, never below 0.
  [[nodiscard]] float maxY() const;

 private:
  [[nodiscard]] float windowHeight() const;
  void SetContentY(float _y);
  void Move(engine::Vec2 _point);
  void Wheel(engine::Vec2 _point, float _notches);
  void Tap(engine::Vec2 _point);
  void CheckEffect(float _touchDelta);
  bool GlueStep();
  engine::Routine IEAutoScrollY(float _touchDelta);

  bool m_isVertical = true;
  engine::BoxCollider2D* mh_colliderScroll = nullptr;
  engine::GameObject* mh_transParentPoint = nullptr;
  engine::GameObject* mh_transPointTopLeft = nullptr;
  engine::GameObject* mh_transPointBottonRight = nullptr;
  float m_pointStart = 0.0f;
  float m_pointEnd = 0.0f;
  engine::Vec2 m_downPoint;
  engine::Vec2 m_parentPointDown;
  engine::BoxCollider2D* m_collider2D = nullptr;
  engine::Vec2 m_scrollDown;
  engine::Vec2 m_scrollPress;
  bool m_isMoving = false;
  bool m_isMovingAuto = false;
  bool m_hasGlue = false;
  Vemu::OnClick m_onClick;
  float m_touchDelta = 0.0f;
  float m_forceImpulseForward = 1.0f;
  float m_effectPointStart = 0.0f;
  float m_effectPointEnd = 0.0f;
  float m_effectTime = 0.0f;
  engine::RoutineHandle m_coast;
};

}  // namespace Vemu
