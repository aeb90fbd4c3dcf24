/*
 * Gives an SDK button its press animation and keeps its label fitted to a width. Click stores the
 * callback and starts IEClick, which scales the button frame by frame, restores the scale and
 * calls the callback through OnClick. One press runs at a time, and EndPress ignores a serial
 * older than the current press.
 */
#include "sdk/views/a_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/text_fit.h"

namespace Vemu {

void AButton::Load(const engine::FieldReader& _fields) {
  me_button = EButton::GetName(_fields.Int("me_button", 0));
  m_clickScaleHeight = _fields.Float("m_clickScaleHeight", m_clickScaleHeight);
  _fields.Component("mh_spRen", mh_spRen);
  _fields.Component("mh_boxCollider", mh_boxCollider);
  _fields.Component("mh_text", mh_text);
}

void AButton::Awake() {
  // References set by Load win; only those still null are looked up on the object.
  if (mh_spRen == nullptr) mh_spRen = Object().GetComponent<engine::SpriteRenderer>();
  if (mh_boxCollider == nullptr) mh_boxCollider = Object().GetComponent<engine::BoxCollider2D>();
  if (mh_text == nullptr) mh_text = Object().GetComponentInChildren<engine::TextMesh>(true);
}

void AButton::SetBgSprite(std::shared_ptr<const engine::Sprite> _sprite) {
  if (mh_spRen != nullptr) mh_spRen->SetSprite(std::move(_sprite));
}

void AButton::SetBgColliderSize(float _x, float _y) {
  // Never smaller than a finger's 48 pixels on the screen it is laid out for.
  const float least = TextFit::MinTap(GetTransform());
  if (mh_boxCollider != nullptr)
    mh_boxCollider->SetSize({std::max(_x, least), std::max(_y, least)});
}

void AButton::FitLabel(float _maxWidth, int _fontSize) {
  m_fitWidth = _maxWidth;
  m_fitFontSize = _fontSize;
  Refit();
}

void AButton::Refit() {
  // Without a positive width there is nothing to fit to, so SetLanguage and FitLabel may come in
  // either order.
  if (mh_text == nullptr || m_fitWidth <= 0.0f) return;
  TextFit::Fit(*mh_text, m_label.empty() ? mh_text->Text() : m_label, m_fitFontSize, m_fitWidth);
}

void AButton::Click(Vemu::OnClick _onClick) {
  // A click during a running press is dropped together with its callback.
  if (m_isPressing) return;
  mDL_onClick = std::move(_onClick);
  m_isPressing = true;
  // The pop is relative to the scale the screen laid the button out at, and ends there.
  m_restScale = GetTransform().LocalScale();
  ++m_pressSerial;
  m_press = StartRoutine(IEClick(), "IEClick");
  // A button on an inactive object cannot animate; the press is dropped.
  if (!m_press.IsValid()) EndPress(m_pressSerial);
}

void AButton::EndPress(std::uint64_t _serial) {
  if (_serial != m_pressSerial || !m_isPressing) return;
  m_isPressing = false;
  m_press = {};
  mDL_onClick = nullptr;
  GetTransform().SetLocalScale(m_restScale);
}

engine::Routine AButton::IEClick() {
  const PressGuard guard(*this);
  const IVemuViews* views = IVemuViews::_this();
  float t = 0.0f;
  // This wait keeps the press from finishing inside StartRoutine, before Click has stored the
  // handle.
  co_await engine::NextFrame{};
  while (true) {
    t += engine::Time::DeltaTime() * kClickSpeed;
    const float v = views != nullptr ? views->acButtonClick().Evaluate(t) : 0.0f;
    // With a curve value of 0.5 and a height of 0.2 the scale is 1.1 times the rest scale. Without
    // views the value is 0: the button keeps its size, but the callback still comes after the same
    // time.
    const float s = 1.0f + v * m_clickScaleHeight;
    GetTransform().SetLocalScale({m_restScale.x * s, m_restScale.y * s, m_restScale.z});
    if (t >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  GetTransform().SetLocalScale(m_restScale);
  OnClick();
}

void AButton::OnClick() {
  // Taken out first because EndPress clears the member. The press is over before the call, so the
  // callback may start a new one.
  Vemu::OnClick onClick = std::move(mDL_onClick);
  EndPress(m_pressSerial);
  if (onClick) onClick(*this);
}

void AButton::SetLanguage(const std::string& _text) {
  m_label = _text;
  if (mh_text != nullptr) mh_text->SetText(_text);
  Refit();
}

}  // namespace Vemu
