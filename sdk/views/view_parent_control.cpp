/*
 * Asks a small arithmetic question as a gate and tells the caller how it ended. Show stores the
 * caller's callback and starts the slide in, which also deals a new problem. A press then goes
 * through OnClick to OnAnswer, which picks the closing routine, and each of those ends in IEHide
 * and Finish. The outcome is not passed along: Finish works it out from the text in the answer
 * slot and the m_isMissed flag. m_animation holds the routine in charge, and OnAnswer ignores
 * presses while it runs.
 */
#include "sdk/views/view_parent_control.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/curve_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/parent_control_button.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

namespace {

// Speeds are progress per second: a slide from 0 to 1 takes 1 / 1.33, about 0.75 s, and the pop 1
// / 1.44, about 0.69 s. The waits are in seconds.
constexpr float kSlideSpeed = 1.33f;
constexpr float kBackdropAlpha = 0.69f;
constexpr float kHitSpeed = 1.44f;
constexpr float kHitWait = 0.61f;
constexpr float kMissWait = 0.377f;
// Degrees per second: 2160 / 360 makes six full swings a second.
constexpr float kShakeSpeed = 2160.0f;
constexpr float kShakeWidth = 0.05f;

}  // namespace

void ViewParentControl::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Object("mh_trans", mh_trans);
  _fields.Component("mc_spRenFon", mc_spRenFon);
  _fields.Component("mh_collider", mh_collider);
  _fields.Component("mc_spRenFrameBg", mc_spRenFrameBg);
  _fields.Component("mc_butClosed", mc_butClosed);
  _fields.Object("mh_transScale", mh_transScale);
  mac_scaleHit =
      engine::ReadCurve(_fields, "mac_scaleHit", engine::AnimationCurve::Linear(0, 0, 1, 1));
  // The curve gives the panel's offset as a negated share of StartY: -1 is fully out, 0 is at
  // rest. A curve from the template needs the same ends, or the panel jumps where a slide starts
  // or stops.
  mac_hideng =
      engine::ReadCurve(_fields, "mac_hideng", engine::AnimationCurve::Linear(0, -1, 1, 0));
  _fields.Object("mh_transNumbers", mh_transNumbers);
  _fields.Component("mh_textNumber_1", mh_textNumber_1);
  _fields.Component("mh_textNumber_2", mh_textNumber_2);
  _fields.Component("mh_textNumber_answer", mh_textNumber_answer);
  _fields.Components("ml_butParentControl", ml_butParentControl);
  _fields.Component("mh_textTitle1", mh_textTitle1);
  _fields.Component("mh_textTitle2", mh_textTitle2);
}

ViewParentControl::~ViewParentControl() {
  // Another instance may have taken the slot since, so it is cleared only while it still points
  // here.
  if (IViewParentControl::_this() == this) IViewParentControl::Set_this(nullptr);
}

void ViewParentControl::Init() {
  if (m_isInit) return;
  m_isInit = true;
  IViewParentControl::Set_this(this);
  Hide();
}

// True through the closing slide as well, because IEHit and IEMiss keep running until the IEHide
// they wait for has ended.
bool ViewParentControl::isAnimating() const {
  return IsRoutineRunning(m_animation);
}

AButton* ViewParentControl::autoplayButton() const {
  if (isAnimating()) return nullptr;
  // With isLinkOut set, the close button is offered instead of the right answer, so the gate ends
  // without a _YES.
  if (IViewParentControl::isLinkOut()) return mc_butClosed;
  for (ParentControlButton* button : ml_butParentControl) {
    if (button != nullptr && button->number() == m_rndAnswer) return button;
  }
  return nullptr;
}

void ViewParentControl::OnUpdate() {
  // No button reacts at all while the gate moves; the answer handler checks again, for presses
  // that began just before.
  if (isAnimating()) return;
  AView::OnUpdate();
}

void ViewParentControl::InitLocal() {
  // The upper bound is left out: this draws 5 to 9, and the addend below is drawn from 0 to the
  // sum less 1.
  m_rndAnswer = engine::Random::Range(5, 10);
  // Equal addends are drawn again: for a sum of 6 a draw of 3 is refused, while 0 and 6 may stand.
  // An odd sum has no equal halves and passes at once.
  do {
    m_addend1 = engine::Random::Range(0, m_rndAnswer);
  } while (m_addend1 == m_rndAnswer - m_addend1);
  m_addend2 = m_rndAnswer - m_addend1;
  if (mh_textNumber_1 != nullptr) mh_textNumber_1->SetText(std::to_string(m_addend1));
  if (mh_textNumber_2 != nullptr) mh_textNumber_2->SetText(std::to_string(m_addend2));
  // The question mark also matters to Finish, which could otherwise take a number left from an
  // earlier opening for an answer.
  if (mh_textNumber_answer != nullptr) mh_textNumber_answer->SetText("?");

  const int count = static_cast<int>(ml_butParentControl.size());
  if (count == 0) return;
  // One random place gets the sum. The other buttons draw from the nine remaining digits, and a
  // drawn digit leaves the pool so that it cannot show twice. For a sum of 7 at place 1, three
  // buttons could read 2, 7, 0.
  const int place = engine::Random::Range(0, count);
  std::vector<int> digits;
  for (int d = 0; d <= 9; ++d) {
    if (d != m_rndAnswer) digits.push_back(d);
  }
  for (int i = 0; i < count; ++i) {
    int number = m_rndAnswer;
    if (i != place && !digits.empty()) {
      const auto pick =
          static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(digits.size())));
      number = digits[pick];
      digits.erase(digits.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (ml_butParentControl[static_cast<std::size_t>(i)] != nullptr) {
      ml_butParentControl[static_cast<std::size_t>(i)]->SetNumber(number);
    }
  }
}

void ViewParentControl::Show(DL_OnButtonResponce _onFinish) {
  // A gate already up loses its caller: that caller is answered as if the gate had been closed,
  // so that every caller hears back once.
  if (DL_OnButtonResponce previous = std::move(mDl_onFinish)) previous(EButtonResponse::_ESC);
  mDl_onFinish = std::move(_onFinish);
  m_isMissed = false;
  // IEHit leaves the slot enlarged, so its scale is put back for the new question mark.
  if (mh_textNumber_answer != nullptr) {
    mh_textNumber_answer->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  AView::Show();
  StartAnimation(IEShow(), "IEShow");
}

void ViewParentControl::OnClick(AButton& _button) {
  switch (_button.eButton()) {
    case EButton::_QUIT:
      OnAnswer(kClose);
      break;
    case EButton::_YES:
      // The number comes from the button itself; a _YES button of another type is ignored.
      if (auto* number = dynamic_cast<ParentControlButton*>(&_button)) OnAnswer(number->number());
      break;
    default:
      break;
  }
}

// kClose is negative, so it cannot be mistaken for a button's digit. Closing changes neither the
// slot nor m_isMissed, and Finish reads that as _ESC.
void ViewParentControl::OnAnswer(int _number) {
  if (isAnimating()) return;
  if (_number == kClose) {
    StartAnimation(IEHide(), "IEHide");
  } else if (_number == m_rndAnswer) {
    // Finish reads this text back to recognise a right answer, so it must be in place before the
    // gate slides out.
    if (mh_textNumber_answer != nullptr) mh_textNumber_answer->SetText(std::to_string(_number));
    StartAnimation(IEHit(), "IEHit");
  } else {
    m_isMissed = true;
    StartAnimation(IEMiss(), "IEMiss");
  }
}

void ViewParentControl::StartAnimation(engine::Routine _routine, const char* _name) {
  m_animation = StartRoutine(std::move(_routine), _name);
}

// The panel's resting place off screen: half the frame's height plus one unit below the centre.
// The world scale is included, so a frame 1.5 high at scale 0.48 counts as 0.72 and gives -1.36.
// Without a frame the height is taken as 1, giving -1.5.
float ViewParentControl::StartY() const {
  const float frameHeight =
      mc_spRenFrameBg != nullptr
          ? mc_spRenFrameBg->Size().y * std::abs(mc_spRenFrameBg->GetTransform().LossyScale().y)
          : 1.0f;
  return -(frameHeight / 2.0f) - 1.0f;
}

void ViewParentControl::SetPanelY(float _y) {
  if (mh_trans == nullptr) return;
  engine::Vec3 p = mh_trans->GetTransform().LocalPosition();
  p.y = _y;
  mh_trans->GetTransform().SetLocalPosition(p);
}

void ViewParentControl::SetBackdropAlpha(float _alpha) {
  if (mc_spRenFon == nullptr) return;
  engine::Color c = mc_spRenFon->GetColor();
  c.a = _alpha;
  mc_spRenFon->SetColor(c);
}

engine::Routine ViewParentControl::IEShow() {
  const float startY = StartY();
  SetBackdropAlpha(0.0f);
  SetPanelY(startY);
  if (mc_spRenFon != nullptr) mc_spRenFon->Object().SetActive(true);
  InitLocal();
  float t = 0.0f;
  while (true) {
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime() * kSlideSpeed;
    if (t >= 1.0f) break;
    SetBackdropAlpha(t * kBackdropAlpha);
    // With a StartY of -1.5 and the default curve, t = 0.5 gives -1.5 * 0.5 = -0.75, halfway up.
    SetPanelY(startY * -mac_hideng.Evaluate(t));
  }
  // The loop leaves before drawing t = 1, so the end values are set exactly here.
  SetBackdropAlpha(kBackdropAlpha);
  SetPanelY(0.0f);
}

engine::Routine ViewParentControl::IEHit() {
  float t = 0.0f;
  engine::Transform* slot =
      mh_textNumber_answer != nullptr ? &mh_textNumber_answer->GetTransform() : nullptr;
  if (slot != nullptr) slot->SetLocalScale({0.0f, 0.0f, 1.0f});
  while (t < 1.0f) {
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime() * kHitSpeed;
    // The slot grows past its normal size: a curve value of 1 shows the digit at 1.3 times.
    const float s = mac_scaleHit.Evaluate(t) * 1.3f;
    if (slot != nullptr) slot->SetLocalScale({s, s, 1.0f});
  }
  co_await engine::WaitSeconds{kHitWait};
  // Started with StartRoutine and not StartAnimation, so m_animation still names this routine, and
  // waiting for the slide keeps isAnimating true to the end.
  co_await engine::WaitRoutine{StartRoutine(IEHide(), "IEHide")};
}

engine::Routine ViewParentControl::IEMiss() {
  // Starting at 0.5 with t counting plain seconds makes the shake last half a second, about three
  // swings of 0.05 to either side.
  float t = 0.5f;
  const float x0 =
      mh_transNumbers != nullptr ? mh_transNumbers->GetTransform().LocalPosition().x : 0.0f;
  const auto setX = [this](float _x) {
    if (mh_transNumbers == nullptr) return;
    engine::Vec3 p = mh_transNumbers->GetTransform().LocalPosition();
    p.x = _x;
    mh_transNumbers->GetTransform().SetLocalPosition(p);
  };
  while (t < 1.0f) {
    co_await engine::NextFrame{};
    t += engine::Time::DeltaTime();
    m_angle += engine::Time::DeltaTime() * kShakeSpeed;
    setX(x0 + std::sin(m_angle * std::numbers::pi_v<float> / 180.0f) * kShakeWidth);
  }
  // Without this the last frame's offset would stay, and the next shake would take it as its
  // centre.
  setX(x0);
  co_await engine::WaitSeconds{kMissWait};
  // One try per opening: guessing among three buttons with endless retries lets a child through.
  co_await engine::WaitRoutine{StartRoutine(IEHide(), "IEHide")};
}

// Plays IEShow's path backwards, with t falling from 1 to 0. StartY is worked out again because
// the layout, and with it the frame's scale, may have changed since the opening.
engine::Routine ViewParentControl::IEHide() {
  const float startY = StartY();
  float t = 1.0f;
  while (true) {
    co_await engine::NextFrame{};
    t -= engine::Time::DeltaTime() * kSlideSpeed;
    if (t <= 0.0f) break;
    SetBackdropAlpha(t * kBackdropAlpha);
    SetPanelY(startY * -mac_hideng.Evaluate(t));
  }
  SetBackdropAlpha(0.0f);
  SetPanelY(startY);
  Finish();
}

// Turns the final state into one answer. For a sum of 7, a slot reading "7" gives _YES; a slot
// still at "?" gives _NO after a miss and _ESC otherwise.
void ViewParentControl::Finish() {
  EButtonResponse answer = EButtonResponse::_ESC;
  const std::string slot = mh_textNumber_answer != nullptr ? mh_textNumber_answer->Text() : "";
  int value = 0;
  const auto parsed = std::from_chars(slot.data(), slot.data() + slot.size(), value);
  if (!slot.empty() && slot != "?" && parsed.ec == std::errc() && value == m_rndAnswer) {
    answer = EButtonResponse::_YES;
  } else if (m_isMissed) {
    answer = EButtonResponse::_NO;
  }
  // The callback is taken out and the member cleared before the call, so a caller that opens the
  // gate again from inside it is not answered a second time with _ESC.
  DL_OnButtonResponce onFinish = std::move(mDl_onFinish);
  mDl_onFinish = nullptr;
  // Hidden before the caller hears the answer, so that what the caller opens next is on top.
  Hide();
  if (onFinish) onFinish(answer);
}

void ViewParentControl::SetLanguage() {
  if (mh_textTitle1 != nullptr) mh_textTitle1->SetText(Locale("title1"));
  if (mh_textTitle2 != nullptr) mh_textTitle2->SetText(Locale("title2"));
  // The close button changes sides with the writing direction, so a new language needs a new
  // layout.
  LayOut(m_scale);
}

void ViewParentControl::LayOut(float _scale) {
  const ViewResources* resources = ViewResources::_this();
  const IVemuViews* views = IVemuViews::_this();
  if (resources == nullptr || views == nullptr) return;
  const engine::Vec2 size = views->screenFullSize();
  // Scaled first: the buttons' least tap size depends on it.
  if (mh_transScale != nullptr) mh_transScale->GetTransform().SetLocalScale({_scale, _scale, 1.0f});
  if (mc_spRenFon != nullptr) {
    mc_spRenFon->SetSprite(resources->rect_180_angle_0_pivol_center());
    mc_spRenFon->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mc_spRenFon->SetSize(size);
  }
  if (mh_collider != nullptr) mh_collider->SetSize(size);
  if (mc_spRenFrameBg != nullptr) {
    // The size is read before the sprite and draw mode change and written back after, so the frame
    // keeps its own dimensions. StartY depends on them.
    const engine::Vec2 frame = mc_spRenFrameBg->Size();
    mc_spRenFrameBg->SetSprite(resources->rect_180_angle_34_pivol_center());
    mc_spRenFrameBg->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mc_spRenFrameBg->SetSize(frame);
  }
  if (mc_butClosed != nullptr) {
    auto sprite = ViewResources::CreateSprite(resources->butClosed(), {0.5f, 0.5f}, 600.0f);
    // The size is taken before the sprite is moved away. The fallback still gives the button an
    // area to press when there is no picture.
    const engine::Vec2 s = sprite ? sprite->Size() : engine::Vec2{0.2f, 0.2f};
    mc_butClosed->SetBgSprite(std::move(sprite));
    mc_butClosed->SetBgColliderSize(s.x, s.y);
    // In the panel's top right corner, or its top left one for a language written right to left.
    engine::Vec3 p = mc_butClosed->trans().LocalPosition();
    // Taking the absolute value first lets the layout run any number of times without the button
    // swapping sides: 0.8 and -0.8 both become -0.8 for right to left.
    p.x = std::abs(p.x) * (isRightToLeft() ? -1.0f : 1.0f);
    mc_butClosed->trans().SetLocalPosition(p);
  }
  const ViewResources::TexturePtr textures[] = {resources->butYellow(), resources->butPink(),
                                                resources->butGreen()};
  for (std::size_t i = 0; i < ml_butParentControl.size(); ++i) {
    if (ml_butParentControl[i] == nullptr) continue;
    // The three colours repeat by index, and at 420 pixels per unit a texture 168 pixels wide
    // becomes 0.4 units.
    auto sprite = ViewResources::CreateSprite(textures[i % 3], {0.5f, 0.5f}, 420.0f);
    const engine::Vec2 s = sprite ? sprite->Size() : engine::Vec2{0.4f, 0.4f};
    ml_butParentControl[i]->SetSprite(std::move(sprite), s.x, s.y);
  }
  // A resting panel is put back at the centre; during an animation the position is left to the
  // routine that moves it.
  if (!isAnimating() && isShown()) SetPanelY(0.0f);
}

void ViewParentControl::SetPortrait() {
  // Kept in m_scale so that SetLanguage can repeat the layout without knowing the orientation.
  m_scale = 0.48f;
  LayOut(m_scale);
}

void ViewParentControl::SetLandscape() {
  m_scale = 1.0f;
  LayOut(m_scale);
}

}  // namespace Vemu
