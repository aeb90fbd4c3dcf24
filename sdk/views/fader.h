#pragma once
// The SDK's full-screen fader (IFader): a black sprite over everything the SDK camera draws, whose
// alpha follows the curve mac_color of the fade position, which moves 1.233 per second (a full
// fade takes about 0.81 s plus a frame). While it is shown its collider covers the screen, so no
// SDK button takes a tap during a fade. Fades to black start from alpha 0, fades from black from
// alpha 1.
//
// Every fade asked for is run and every callback given is called once: a fade asked for while
// another runs waits for it and then goes on from where the picture is (a fade to black after a
// fade to black ends at once, without a flash). Fades asked for from inside an end callback are
// that fade's continuation and run before the ones already waiting.
//
// Template fields: mh_sprite (the renderer), mac_color (curve), mh_boxCollider; the renderer and
// the collider default to the fader's own object's.

#include <deque>
#include <functional>
#include <vector>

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
  // Fades asked for that wait for the running one.
  [[nodiscard]] std::size_t waiting() const { return m_waiting.size(); }
  [[nodiscard]] float step() const { return m_step; }
  [[nodiscard]] float alpha() const;

 private:
  enum class Kind { To50, From50, To100, BlackToClear };
  struct Request {
    Kind kind;
    OnFader first;
    OnFader second;
  };
  // Runs the fade now, or keeps it for when the running one has ended.
  void Ask(Request _request);
  // `_isChained`: the fade waited for another and goes on from the current position.
  void Begin(Request _request, bool _isChained);
  // Starts the waiting fades in turn until one runs.
  void RunWaiting();
  // Calls an end callback; the fades it asks for go first in the line.
  void Finish(OnFader _onFinish);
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
  bool m_isFinishing = false;
  std::deque<Request> m_waiting;
  std::vector<Request> m_continuations;
};

}  // namespace Vemu
