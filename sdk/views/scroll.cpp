/*
 * Turns pointer and wheel input into the local y of a list's content. OnUpdater works as a state
 * machine run once a frame: a spring-back in progress comes first, then the wheel, a new press, a
 * drag and the release, which ends in Tap or CheckEffect. CheckEffect hands over either to
 * GlueStep, driven by OnUpdater, or to the coroutine IEAutoScrollY, which runs by itself while
 * m_isMoving is false. SetPositionStart has to give the content's length before the scroll limits
 * mean anything.
 */
#include "sdk/views/scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/resources/field_reader.h"
#include "sdk/views/a_button.h"
#include "sdk/views/a_view.h"
#include "sdk/views/i_vemu_views.h"

namespace Vemu {

namespace {

constexpr std::uint32_t kMask = 1u << AView::kLayer;

// Without the SDK's views the progress is used as it is, which makes the motion linear.
float Curve(float _t) {
  const IVemuViews* views = IVemuViews::_this();
  return views != nullptr ? views->acLerpScroll().Evaluate(_t) : _t;
}

}  // namespace

void Scroll::Load(const engine::FieldReader& _fields) {
  m_isVertical = _fields.Bool("m_isVertical", true);
  _fields.Component("mh_colliderScroll", mh_colliderScroll);
  _fields.Object("mh_transParentPoint", mh_transParentPoint);
  _fields.Object("mh_transPointTopLeft", mh_transPointTopLeft);
  _fields.Object("mh_transPointBottonRight", mh_transPointBottonRight);
}

void Scroll::Awake() {
  if (mh_colliderScroll == nullptr)
    mh_colliderScroll = Object().GetComponent<engine::BoxCollider2D>();
}

float Scroll::windowHeight() const {
  return mh_colliderScroll != nullptr ? std::fabs(mh_colliderScroll->Size().y) : 0.0f;
}

float Scroll::contentY() const {
  return mh_transParentPoint != nullptr ? mh_transParentPoint->GetTransform().LocalPosition().y
                                        : 0.0f;
}

float Scroll::maxY() const {
  return std::max(0.0f, -m_pointEnd - windowHeight());
}

void Scroll::SetContentY(float _y) {
  if (mh_transParentPoint == nullptr) return;
  engine::Vec3 p = mh_transParentPoint->GetTransform().LocalPosition();
  p.y = _y;
  mh_transParentPoint->GetTransform().SetLocalPosition(p);
}

void Scroll::SetPositionStart(float _pointEnd) {
  m_pointStart = 0.0f;
  m_pointEnd = _pointEnd;
  // A coast left running would go on moving the newly measured list.
  StopRoutine(m_coast);
  m_isMoving = m_isMovingAuto = m_hasGlue = false;
  SetContentY(0.0f);
  if (mh_transPointTopLeft != nullptr) {
    engine::Vec3 p = mh_transPointTopLeft->GetTransform().LocalPosition();
    p.y = 0.0f;
    mh_transPointTopLeft->GetTransform().SetLocalPosition(p);
    if (mh_transPointBottonRight != nullptr) {
      mh_transPointBottonRight->GetTransform().SetLocalPosition({p.x, _pointEnd, p.z});
    }
  }
}

void Scroll::SetColliderSize(float _sizeX, float _sizeY, float _offsetX, float _offsetY) {
  if (mh_colliderScroll == nullptr) return;
  mh_colliderScroll->SetSize({_sizeX, _sizeY});
  mh_colliderScroll->SetOffset({_offsetX, _offsetY});
}

void Scroll::OnUpdater() {
  const engine::Input* input = engine::Input::CurrentOrNull();
  if (input == nullptr) return;
  // Input is not read during the spring-back. A finger put down meanwhile leaves m_collider2D
  // null, so it neither drags nor taps until it is pressed again.
  if (m_isMovingAuto) {
    if (!m_hasGlue || GlueStep()) {
      m_isMoving = m_isMovingAuto = m_hasGlue = false;
      m_collider2D = nullptr;
    }
    return;
  }
  const engine::Vec2 point = AView::ScreenToWorld(input->PointerPosition());
  if (input->WheelDelta() != 0.0f && !m_isMoving) {
    Wheel(point, input->WheelDelta());
    return;
  }
  if (input->PointerDown() && !m_isMoving) {
    m_scrollDown = AView::ScreenToWorld(input->PointerDownPosition());
    m_collider2D = engine::Physics2D::OverlapPoint(m_scrollDown, kMask);
    // A tap inside one frame goes down and up together.
    if (!input->PointerUp()) return;
  }
  if (input->PointerHeld() && !input->PointerUp() && m_collider2D != nullptr) {
    m_scrollPress = point;
    if (!m_isMoving) {
      // An item may lie over the window, so the window is looked for among all colliders under the
      // press point.
      const auto under = engine::Physics2D::OverlapPointAll(m_scrollDown, kMask);
      const bool onWindow = std::find(under.begin(), under.end(), mh_colliderScroll) != under.end();
      if (onWindow && std::fabs(point.y - m_scrollDown.y) > kDragStart) {
        // The coast has to stop before contentY() is taken as the drag's base, or both would move
        // the content.
        StopRoutine(m_coast);
        m_downPoint = m_scrollDown;
        m_parentPointDown = {0.0f, contentY()};
        m_isMoving = true;
      }
    }
    if (m_isMoving) {
      m_touchDelta = 0.0f;
      if (input->TouchCount() > 0) {
        const float dt = engine::Time::DeltaTime();
        const engine::Vec2 d = input->GetTouch(0).deltaPosition;
        // Speed of the first touch in pixels a second: a delta of (3, 4) in 0.02 s gives 250.
        // Without touches it stays 0, and the coast after the release has no speed.
        m_touchDelta = dt > 0.0f ? std::sqrt(d.x * d.x + d.y * d.y) / dt : 0.0f;
      }
      Move(point);
    }
    return;
  }
  if (input->PointerUp()) {
    if (!m_isMoving) {
      if (m_collider2D != nullptr) Tap(point);
      m_collider2D = nullptr;
      return;
    }
    Move(point);
    CheckEffect(m_touchDelta);
    if (m_hasGlue) {
      m_isMovingAuto = true;
    } else {
      m_isMoving = false;
      m_collider2D = nullptr;
    }
  }
}

void Scroll::Wheel(engine::Vec2 _point, float _notches) {
  // The wheel scrolls the window under the pointer, a notch a fifth of the window, within the
  // text's ends (no glue: a wheel has no overscroll to spring back from).
  const auto under = engine::Physics2D::OverlapPointAll(_point, kMask);
  if (std::find(under.begin(), under.end(), mh_colliderScroll) == under.end()) return;
  StopRoutine(m_coast);
  const float y = contentY() - _notches * windowHeight() * 0.2f;
  // std::clamp needs a lower bound that is not above the upper one, hence the inner max.
  SetContentY(std::clamp(y, m_pointStart, std::max(m_pointStart, maxY())));
}

void Scroll::Move(engine::Vec2 _point) {
  // The coast's direction comes from the whole drag, not its last move: pressed at 0.2 and now at
  // 0.5, the content is 0.3 higher and will coast upwards.
  m_forceImpulseForward = _point.y < m_downPoint.y ? -1.0f : 1.0f;
  SetContentY(m_parentPointDown.y + (_point.y - m_downPoint.y));
}

void Scroll::Tap(engine::Vec2 _point) {
  m_scrollPress = _point;
  const engine::Vec2 d = _point - m_scrollDown;
  // Drags start on vertical movement alone, so a sideways slide also arrives here: 0.05 units
  // still presses, 0.2 does not.
  if (std::sqrt(d.x * d.x + d.y * d.y) >= kTapDistance) return;
  engine::BoxCollider2D* collider = engine::Physics2D::OverlapPoint(_point, kMask);
  if (collider == nullptr) return;
  auto* button = collider->Object().GetComponent<AButton>();
  if (button == nullptr || !m_onClick) return;
  // One press at a time on the screen that holds the list.
  for (const engine::GameObject* up = Object().Parent(); up != nullptr; up = up->Parent()) {
    if (const auto* view = up->GetComponent<AView>(); view != nullptr && view->isPressing()) return;
  }
  button->Click(m_onClick);
}

void Scroll::CheckEffect(float _touchDelta) {
  m_hasGlue = false;
  const float y = contentY();
  // Both ends are tested before coasting. For content shorter than the window both limits are 0,
  // so it springs back from either side.
  if (y < m_pointStart) {
    m_effectTime = 0.0f;
    m_effectPointStart = y;
    m_effectPointEnd = m_pointStart;
    m_hasGlue = true;
  } else if (y > maxY()) {
    m_effectTime = 0.0f;
    m_effectPointStart = y;
    m_effectPointEnd = maxY();
    m_hasGlue = true;
  } else {
    m_coast = StartRoutine(IEAutoScrollY(_touchDelta), "IEAutoScrollY");
  }
}

bool Scroll::GlueStep() {
  // At 3.4 a second the spring-back lasts about 0.3 s.
  m_effectTime += engine::Time::DeltaTime() * kGlueSpeed;
  const float k = std::clamp(Curve(m_effectTime), 0.0f, 1.0f);
  SetContentY(m_effectPointStart + (m_effectPointEnd - m_effectPointStart) * k);
  if (m_effectTime > 1.0f) {
    SetContentY(m_effectPointEnd);
    return true;
  }
  return false;
}

engine::Routine Scroll::IEAutoScrollY(float _touchDelta) {
  const engine::Input* input = engine::Input::CurrentOrNull();
  const float screenHeight = input != nullptr && input->ScreenHeight() > 0
                                 ? static_cast<float>(input->ScreenHeight())
                                 : 1.0f;
  // The largest step per frame: 8000 pixels a second on a screen 1000 high gives 0.1 units.
  const float k = _touchDelta / screenHeight / 80.0f;
  float time = 1.0f;
  float force = 1.0f;
  co_await engine::NextFrame{};
  while (true) {
    time -= engine::Time::DeltaTime() * 1.22f;
    force -= engine::Time::DeltaTime();
    // Two factors slow the coast. With a linear curve, after 0.41 s time is 0.5 and force 0.59,
    // leaving about 0.3 of the first step; time runs out after about 0.82 s.
    const float y = contentY() + m_forceImpulseForward * force * k * Curve(time);
    // A coast stops dead at either end, so it never needs the spring-back.
    if (y > maxY()) {
      SetContentY(maxY());
      co_return;
    }
    if (y < 0.0f) {
      SetContentY(0.0f);
      co_return;
    }
    SetContentY(y);
    if (time <= 0.0f) co_return;
    co_await engine::NextFrame{};
  }
}

}  // namespace Vemu
