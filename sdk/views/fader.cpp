/*
 * Fades a black sprite in and out, one fade at a time, and runs a callback when a fade ends. The
 * public requests go through Ask, which begins them, queues them in m_waiting or, while a callback
 * runs, collects them in m_continuations. Begin turns a request into a step function and a finish
 * callback; Update calls the step until it returns true, then runs the callback and starts what
 * waits. m_step is the progress, 0 to 1, that mac_color turns into alpha.
 */
#include "sdk/views/fader.h"

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void Fader::Load(const engine::FieldReader& _fields) {
  _fields.Component("mh_sprite", mh_sprite);
  _fields.Component("mh_boxCollider", mh_boxCollider);
  mac_color = engine::ReadCurve(_fields, "mac_color", mac_color);
}

void Fader::Awake() {
  if (mh_sprite == nullptr) mh_sprite = Object().GetComponent<engine::SpriteRenderer>();
  if (mh_boxCollider == nullptr) mh_boxCollider = Object().GetComponent<engine::BoxCollider2D>();
}

Fader::~Fader() {
  if (IFader::_this() == this) IFader::Set_this(nullptr);
}

void Fader::Init() {
  if (!m_isInit) {
    m_isInit = true;
    IFader::Set_this(this);
  }
  // Called by hand because SetAlpha below needs the sprite; parts already found are kept.
  Awake();
  SetAlpha(0.0f);
  Object().SetActive(false);
}

void Fader::SetOrientation(float _width, float _height) {
  if (mh_sprite != nullptr) {
    if (const ViewResources* resources = ViewResources::_this()) {
      mh_sprite->SetSprite(resources->rect_180_angle_0_pivol_center());
    }
    mh_sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_sprite->SetSize({_width, _height});
  }
  if (mh_boxCollider != nullptr) mh_boxCollider->SetSize({_width, _height});
}

float Fader::alpha() const {
  return mh_sprite != nullptr ? mh_sprite->GetColor().a : 0.0f;
}

void Fader::SetAlpha(float _alpha) {
  if (mh_sprite != nullptr) mh_sprite->SetColor({0.0f, 0.0f, 0.0f, _alpha});
}

void Fader::Prepair(float _alpha) {
  SetAlpha(_alpha);
  m_step = _alpha;
}

void Fader::SetCallBack(FaderActionType _step, OnFader _onFinish, float _alpha) {
  mDL_faderActionType = std::move(_step);
  mDL_faderActionFinish = std::move(_onFinish);
  Prepair(_alpha);
  Object().SetActive(true);
}

void Fader::Update() {
  if (!mDL_faderActionType || !mDL_faderActionType()) return;
  mDL_faderActionType = nullptr;
  // Taken out first: the callback may ask for the next fade, which stores its own.
  OnFader onFinish = std::move(mDL_faderActionFinish);
  mDL_faderActionFinish = nullptr;
  Finish(std::move(onFinish));
  RunWaiting();
}

void Fader::Finish(OnFader _onFinish) {
  m_isFinishing = true;
  if (_onFinish) _onFinish();
  m_isFinishing = false;
  // Walking backwards with push_front keeps the order asked: continuations A, B and a waiting C
  // become A, B, C. A fade in asked for at black thus runs ahead of requests that were already
  // waiting.
  for (auto it = m_continuations.rbegin(); it != m_continuations.rend(); ++it) {
    m_waiting.push_front(std::move(*it));
  }
  m_continuations.clear();
}

void Fader::RunWaiting() {
  // Loops because Begin may complete a BlackToClear at once without starting a fade, and the
  // request behind it would then be left waiting.
  while (!isFading() && !m_waiting.empty()) {
    Request next = std::move(m_waiting.front());
    m_waiting.pop_front();
    Begin(std::move(next), true);
  }
}

void Fader::Ask(Request _request) {
  if (m_isFinishing) {
    m_continuations.push_back(std::move(_request));
  } else if (isFading() || !m_waiting.empty()) {
    m_waiting.push_back(std::move(_request));
  } else {
    Begin(std::move(_request), false);
    RunWaiting();
  }
}

// _isChained marks a request taken from the queue: To50, From50 and To100 then start at the m_step
// the last fade left, so the alpha does not jump. Begun from idle, they start at 0 going up or 1
// going down.
void Fader::Begin(Request _request, bool _isChained) {
  switch (_request.kind) {
    case Kind::To50:
      SetCallBack([this] { return FaderActionUp(); }, std::move(_request.first),
                  _isChained ? m_step : 0.0f);
      break;
    case Kind::From50:
      SetCallBack([this] { return FaderActionDown(); }, std::move(_request.first),
                  _isChained ? m_step : 1.0f);
      break;
    case Kind::To100:
      SetCallBack([this] { return FaderActionUp(); },
                  [this, onFader50 = std::move(_request.first),
                   onFader100 = std::move(_request.second)]() mutable {
                    Prepair(1.0f);
                    OnFader end = std::move(onFader100);
                    if (onFader50) onFader50();
                    // Stored directly instead of through Ask, so the fade down starts before any
                    // request made inside onFader50, which waits in m_continuations.
                    SetCallBack([this] { return FaderActionDown(); }, std::move(end), 1.0f);
                  },
                  _isChained ? m_step : 0.0f);
      break;
    case Kind::BlackToClear:
      if (m_isFaderBlack) {
        SetCallBack([this] { return FaderActionDown(); }, std::move(_request.first), 1.0f);
      } else {
        // There is nothing to clear, so the callback runs at once; going through Finish still
        // collects the fades it asks for.
        Finish(std::move(_request.first));
      }
      break;
  }
}

bool Fader::FaderActionUp() {
  // The end is noticed on the update after m_step reaches 1, and the overshoot is then snapped to
  // exactly 1, where a chained fade picks up.
  if (m_step < 1.0f) {
    m_step += engine::Time::DeltaTime() * kSpeed;
    SetAlpha(mac_color.Evaluate(m_step));
    return false;
  }
  m_step = 1.0f;
  SetAlpha(mac_color.Evaluate(1.0f));
  m_isFaderBlack = true;
  return true;
}

bool Fader::FaderActionDown() {
  if (m_step > 0.0f) {
    m_step -= engine::Time::DeltaTime() * kSpeed;
    SetAlpha(mac_color.Evaluate(m_step));
    return false;
  }
  m_step = 0.0f;
  SetAlpha(mac_color.Evaluate(0.0f));
  m_isFaderBlack = false;
  // Switched off before Update goes on to the next request, whose SetCallBack activates the object
  // again; done later, it would stop that new fade.
  Object().SetActive(false);
  return true;
}

void Fader::StartingTo50(OnFader _onFader50) {
  Ask({Kind::To50, std::move(_onFader50), nullptr});
}

void Fader::StartingFrom50(OnFader _onFader100) {
  Ask({Kind::From50, std::move(_onFader100), nullptr});
}

void Fader::StartingTo100(OnFader _onFader50, OnFader _onFader100) {
  Ask({Kind::To100, std::move(_onFader50), std::move(_onFader100)});
}

void Fader::BlackToTransparent(OnFader _onFader) {
  // Decided when its turn comes: a fade to black still running makes the fader black.
  Ask({Kind::BlackToClear, std::move(_onFader), nullptr});
}

}  // namespace Vemu
