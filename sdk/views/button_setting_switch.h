#pragma once
// The music or the sound switch of the settings (me_button _MUSIC or _SOUND): an icon, a label
// with ":" and a sliding knob. A press slides the knob across while the colour changes, then
// stores the new state through the SDK centre at once; the screen is not told.
//
// Template fields (besides AButton's): mh_spRenIcon, mh_spRenSwitchPoint.

#include "engine/core/color.h"
#include "sdk/views/a_button.h"

namespace Vemu {

class ButtonSettingSwitch final : public AButton {
 public:
  static constexpr float kSpeed = 8.9f;
  static constexpr float kKnobX = 0.04f;

  void Load(const engine::FieldReader& _fields) override;

  [[nodiscard]] bool status() const { return m_status; }
  void SetStatus(bool _status);
  void SetLanguage(const std::string& _text) override;
  void LayOut();
  // Mirrors the row for a language written right to left: the switch first, then the label and
  // the icon, and "on" to the left.
  void SetDirection(bool _isRightToLeft);

 protected:
  engine::Routine IEClick() override;

 private:
  [[nodiscard]] static engine::Color ColorOf(bool _status);
  void SetKnobX(float _x);
  void SetColor(const engine::Color& _color);

  engine::SpriteRenderer* mh_spRenIcon = nullptr;
  engine::SpriteRenderer* mh_spRenSwitchPoint = nullptr;
  float m_posXFinish = 0.0f;
  float m_direction = 1.0f;
  // The row's parts as the template lays them out left to right, read once.
  bool m_hasLtr = false;
  float m_iconX = 0.0f;
  float m_labelX = 0.0f;
  float m_offsetX = 0.0f;
  bool m_status = true;
};

}  // namespace Vemu
