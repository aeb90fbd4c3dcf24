/*
 * Runs a sliding on/off switch: the state picks the knob's side and the colour, and a press slides
 * the knob over before flipping the state. SetStatus brings state, knob and colours into
 * agreement, so LayOut and SetDirection end with it and IEClick calls it when the slide is done.
 * m_direction, 1 or -1, mirrors the knob's sides, and m_posXFinish holds the distance the next
 * slide has to cover.
 */
#include "sdk/views/button_setting_switch.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/i_vemu_center_views.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void ButtonSettingSwitch::Load(const engine::FieldReader& _fields) {
  AButton::Load(_fields);
  _fields.Component("mh_spRenIcon", mh_spRenIcon);
  _fields.Component("mh_spRenSwitchPoint", mh_spRenSwitchPoint);
}

engine::Color ButtonSettingSwitch::ColorOf(bool _status) {
  // Both at least 3:1 against the page, as icons need to be.
  return _status ? engine::Color{0.114f, 0.541f, 0.29f, 1.0f}
                 : engine::Color{0.42f, 0.478f, 0.561f, 1.0f};
}

void ButtonSettingSwitch::SetKnobX(float _x) {
  if (mh_spRenSwitchPoint == nullptr) return;
  engine::Vec3 p = mh_spRenSwitchPoint->GetTransform().LocalPosition();
  p.x = _x;
  mh_spRenSwitchPoint->GetTransform().SetLocalPosition(p);
}

void ButtonSettingSwitch::SetColor(const engine::Color& _color) {
  if (mh_spRen != nullptr) mh_spRen->SetColor(_color);
  if (mh_spRenIcon != nullptr) mh_spRenIcon->SetColor(_color);
}

void ButtonSettingSwitch::SetStatus(bool _status) {
  m_status = _status;
  const float x = (_status ? kKnobX : -kKnobX) * m_direction;
  SetKnobX(x);
  // The next press carries the knob to the opposite side: on and left to right gives x = 0.04 and
  // a travel of -0.08, ending at -0.04.
  m_posXFinish = -2.0f * x;
  SetColor(ColorOf(_status));
}

void ButtonSettingSwitch::SetLanguage(const std::string& _text) {
  AButton::SetLanguage(_text + ":");
}

engine::Routine ButtonSettingSwitch::IEClick() {
  const PressGuard guard(*this);
  const engine::Color from = ColorOf(m_status);
  const engine::Color to = ColorOf(!m_status);
  const float x0 =
      mh_spRenSwitchPoint != nullptr ? mh_spRenSwitchPoint->GetTransform().LocalPosition().x : 0.0f;
  float t = 0.0f;
  // At 60 frames a second each step adds about 0.148, so the slide takes seven frames; t ends near
  // 1.04 and std::min keeps the knob from overshooting.
  while (t < 1.0f) {
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime() * kSpeed;
    SetKnobX(x0 + std::min(t, 1.0f) * m_posXFinish);
    const engine::Color c = engine::Color::Lerp(from, to, std::min(t, 1.0f));
    if (mh_spRen != nullptr) mh_spRen->SetColor(c);
  }
  // The state flips only after the loop, so a press stopped mid-slide changes no setting. This
  // call also gives the icon its new colour, which the loop leaves alone.
  SetStatus(!m_status);
  if (IVemuCenterViews* center = IVemuCenterViews::_this()) {
    if (me_button == EButton::_SOUND) center->SetSound(m_status);
    if (me_button == EButton::_MUSIC) center->SetMusic(m_status);
  }
  EndPress(m_pressSerial);
}

void ButtonSettingSwitch::SetDirection(bool _isRightToLeft) {
  const auto x = [](const engine::Component* _c) {
    return _c != nullptr ? _c->GetTransform().LocalPosition().x : 0.0f;
  };
  // The template's positions are read before the first mirroring and each call works from them, so
  // repeated calls do not flip the row back: an icon at -0.3 goes to 0.3 for right to left,
  // however often that is asked.
  if (!m_hasLtr) {
    m_hasLtr = true;
    m_iconX = x(mh_spRenIcon);
    m_labelX = x(mh_text);
    m_offsetX = mh_boxCollider != nullptr ? mh_boxCollider->Offset().x : 0.0f;
  }
  m_direction = _isRightToLeft ? -1.0f : 1.0f;
  const auto place = [](engine::Component* _c, float _x) {
    if (_c == nullptr) return;
    engine::Vec3 p = _c->GetTransform().LocalPosition();
    p.x = _x;
    _c->GetTransform().SetLocalPosition(p);
  };
  place(mh_spRenIcon, m_iconX * m_direction);
  place(mh_text, m_labelX * m_direction);
  if (mh_text != nullptr) {
    mh_text->SetAnchor(_isRightToLeft ? engine::TextAnchor::MiddleRight
                                      : engine::TextAnchor::MiddleLeft);
  }
  if (mh_boxCollider != nullptr) {
    engine::Vec2 offset = mh_boxCollider->Offset();
    offset.x = m_offsetX * m_direction;
    mh_boxCollider->SetOffset(offset);
  }
  SetStatus(m_status);
}

void ButtonSettingSwitch::LayOut() {
  const ViewResources* resources = ViewResources::_this();
  if (resources == nullptr) return;
  SetBgSprite(resources->switchBg());
  if (mh_spRenSwitchPoint != nullptr) mh_spRenSwitchPoint->SetSprite(resources->switchPoint());
  if (mh_spRenIcon != nullptr) {
    // A button of a kind other than _SOUND gets the music icon.
    mh_spRenIcon->SetSprite(me_button == EButton::_SOUND ? resources->sound() : resources->music());
  }
  if (mh_text != nullptr) mh_text->SetFontSize(64);
  SetStatus(m_status);
}

}  // namespace Vemu
