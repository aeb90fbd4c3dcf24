#pragma once
// The SDK's full-screen fader (IFader): a black sprite over everything the SDK camera draws, whose
// alpha follows the curve mac_color of the fade position, which moves 1.233 per second (a full
// fade takes about 0.81 s plus a frame). While it is shown its collider covers the screen, so no
// SDK button takes a tap during a fade. Starting a fade replaces a running one, whose end callback
// is then never called. Fades to black start from alpha 0, fades from black from alpha 1.
//
// Template fields: mh_sprite (the renderer), mac_color (curve), mh_boxCollider; the renderer and
// the collider default to the fader's own object's.

#include <functional>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "sdk/seam/i_fader.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Vemu {

class Fader final : public engine::Component, public IFader {
 public:
  static constexpr float kSpeed = 1.233f;
  // A step run every frame while a fade runs; true when the fade has finished.
  using FaderActionType = std::function<bool()>;

  void Load(const engine::FieldReader& _fields) override;
  void Awake() override;
  void Update() override;
  ~Fader() override;

  // Sets the slot (the first time), black at alpha 0, hidden.
  void Init();
  // Draws the fader and sizes its collider to the screen.
  void SetOrientation(float _width, float _height);

  void StartingTo50(OnFader _onFader50) override;
  void StartingFrom50(OnFader _onFader100) override;
  void StartingTo100(OnFader _onFader50, OnFader _onFader100) override;
  void BlackToTransparent(OnFader _onFader) override;

  [[nodiscard]] bool isFaderBlack() const { return m_isFaderBlack; }
  [[nodiscard]] bool isFading() const { return static_cast<bool>(mDL_faderActionType); }
  [[nodiscard]] float step() const { return m_step; }
  [[nodiscard]] float alpha() const;

 private:
  void SetCallBack(FaderActionType _step, OnFader _onFinish, float _alpha);
  void Prepair(float _alpha);
  void SetAlpha(float _alpha);
  bool FaderActionUp();
  bool FaderActionDown();

  engine::SpriteRenderer* mh_sprite = nullptr;
  engine::AnimationCurve mac_color = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  engine::BoxCollider2D* mh_boxCollider = nullptr;
  FaderActionType mDL_faderActionType;
  OnFader mDL_faderActionFinish;
  bool m_isFaderBlack = false;
  float m_step = 0.0f;
  bool m_isInit = false;
};

}  // namespace Vemu
