#pragma once
// The base of every SDK button: which button it is, its background sprite, its 2D collider and
// its label. A press (Click) plays a short pop of the button's scale along the views root's
// button curve (about 0.23 s) and then reports the button to the handler it was given. A press
// while one is running is ignored. The press ends for good when its routine ends or is stopped
// (the button's screen hidden mid-press): the button is then ready for the next press, its scale
// is back to the one it was laid out at and the unreported handler is dropped.
//
// Template fields: me_button (int), m_clickScaleHeight, mh_spRen (the background's object),
// mh_boxCollider, mh_text; parts left out are taken from the button's own object.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "sdk/views/i_a_button.h"

namespace engine {
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vemu {

class AButton : public engine::Component, public IAButton {
 public:
  static constexpr float kClickSpeed = 4.44f;

  void Load(const engine::FieldReader& _fields) override;
  void Awake() override;

  [[nodiscard]] EButton::E eButton() const { return me_button; }
  void SetEButton(EButton::E _eButton) { me_button = _eButton; }
  [[nodiscard]] engine::Transform& trans() const { return GetTransform(); }
  [[nodiscard]] engine::SpriteRenderer* spRen() const { return mh_spRen; }
  [[nodiscard]] engine::BoxCollider2D* boxCollider() const { return mh_boxCollider; }
  [[nodiscard]] engine::TextMesh* text() const { return mh_text; }
  [[nodiscard]] bool isPressing() const { return m_isPressing; }

  void SetBgSprite(std::shared_ptr<const engine::Sprite> _sprite);
  // At least 48 screen pixels each way, however small the sizes asked for.
  void SetBgColliderSize(float _x, float _y);
  // Keeps the label within `_maxWidth` (the button's units) from `_fontSize` down, wrapping when
  // it must (TextFit), now and on every later SetLanguage.
  void FitLabel(float _maxWidth, int _fontSize);
  // The label as last given, before any wrapping.
  [[nodiscard]] const std::string& label() const { return m_label; }

  void Click(OnClick _onClick) override;
  // Reports the finished press: the stored handler (if any) with this button; the press is over
  // before the handler runs, so the handler may hide the screen or press again.
  virtual void OnClick();
  // Sets the label.
  virtual void SetLanguage(const std::string& _text);

 protected:
  void Refit();
  // The press animation; ends by calling OnClick.
  virtual engine::Routine IEClick();
  // Marks the current press as over (also called when its routine is stopped).
  void EndPress(std::uint64_t _serial);
  // Held by every press routine: ends the press however the routine ends, by finishing or by
  // being stopped when the button's screen is hidden mid-press (its frame is destroyed then).
  class PressGuard {
   public:
    explicit PressGuard(AButton& _button) : m_button(_button), m_serial(_button.m_pressSerial) {}
    PressGuard(const PressGuard&) = delete;
    PressGuard& operator=(const PressGuard&) = delete;
    ~PressGuard() { m_button.EndPress(m_serial); }

   private:
    AButton& m_button;
    std::uint64_t m_serial;
  };

  EButton::E me_button = EButton::_NONE;
  float m_clickScaleHeight = 0.1f;
  engine::SpriteRenderer* mh_spRen = nullptr;
  engine::BoxCollider2D* mh_boxCollider = nullptr;
  engine::TextMesh* mh_text = nullptr;
  engine::RoutineHandle m_press;
  bool m_isPressing = false;
  std::uint64_t m_pressSerial = 0;
  engine::Vec3 m_restScale{1.0f, 1.0f, 1.0f};
  std::string m_label;
  float m_fitWidth = 0.0f;
  int m_fitFontSize = 0;
  Vemu::OnClick mDL_onClick;
};

}  // namespace Vemu
