/*
 * Keeps the list of shown screens and turns pointer and back-key input into button presses on the
 * last one. Enabling a screen appends it to the list and disabling removes it, so topmost is the
 * list's end. On that screen OnUpdate either handles the back key or hit-tests the press and hands
 * the collider to ClickCollider, which starts the button's Click with a handler that forwards to
 * the screen's OnClick. The remaining helpers fade between pages and lay out a full-screen frame.
 */
#include "sdk/views/a_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "sdk/seam/i_fader.h"
#include "sdk/views/a_button.h"
#include "sdk/views/i_locales.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/locales.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

std::vector<AView*>& AView::Shown() {
  static std::vector<AView*> shown;
  return shown;
}

void AView::Load(const engine::FieldReader& _fields) {
  m_keyCategory = _fields.String("m_keyCategory", m_keyCategory);
}

void AView::OnEnable() {
  auto& shown = Shown();
  // Removing first keeps a screen in the list once and moves one enabled again to the end: A, B
  // becomes B, A when A is enabled again, and A takes the taps.
  shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
  shown.push_back(this);
}

void AView::OnDisable() {
  auto& shown = Shown();
  shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
}

AView::~AView() {
  // Takes the raw pointer out of the static list even if the screen is destroyed while still
  // listed; inside a destructor the call resolves to this class's own OnDisable.
  OnDisable();
}

bool AView::isRightToLeft() {
  const ILocales* locales = ILocales::_this();
  return locales != nullptr && Locales::IsRightToLeft(locales->GetLanguage());
}

AView* AView::topmost() {
  const auto& shown = Shown();
  return shown.empty() ? nullptr : shown.back();
}

void AView::Show() {
  Object().SetActive(true);
}

void AView::Hide() {
  Object().SetActive(false);
}

bool AView::isShown() const {
  return Object().IsActiveInHierarchy();
}

engine::Vec2 AView::ScreenToWorld(engine::Vec2 _pixels) {
  const IVemuViews* views = IVemuViews::_this();
  const engine::Camera* camera = views != nullptr ? views->camera() : nullptr;
  if (camera == nullptr) return _pixels;
  const engine::Vec3 world = camera->ScreenToWorld(engine::Vec3(_pixels.x, _pixels.y, 10.0f));
  return {world.x, world.y};
}

engine::BoxCollider2D* AView::ColliderUnderPress() {
  const engine::Input* input = engine::Input::CurrentOrNull();
  if (input == nullptr || !input->PointerDown()) return nullptr;
  const IVemuViews* views = IVemuViews::_this();
  if (views == nullptr || views->camera() == nullptr) return nullptr;
  return engine::Physics2D::OverlapPoint(ScreenToWorld(input->PointerDownPosition()), 1u << kLayer);
}

void AView::OnUpdate() {
  if (topmost() != this) return;
  const engine::Input* input = engine::Input::CurrentOrNull();
  // The back key wins over a tap in the same frame, so one frame starts at most one press here.
  if (input != nullptr && input->BackPressed()) {
    OnBack();
    return;
  }
  ClickCollider(ColliderUnderPress());
}

void AView::OnBack() {
  PressFirst({EButton::_QUIT, EButton::_CANCEL});
}

// The order of the children decides, not the order of _kinds: given {_QUIT, _CANCEL}, a _CANCEL
// button found before a _QUIT one is the one pressed.
void AView::PressFirst(std::initializer_list<EButton::E> _kinds) {
  std::vector<AButton*> buttons;
  Object().GetComponentsInChildren(buttons);
  for (AButton* button : buttons) {
    if (std::find(_kinds.begin(), _kinds.end(), button->eButton()) == _kinds.end()) continue;
    button->Click([this](AButton& _button) { OnClick(_button); });
    return;
  }
}

void AView::ClickCollider(engine::BoxCollider2D* _collider) {
  if (_collider == nullptr) return;
  // The hit test covers the whole layer, so a collider that is neither on this object nor below it
  // belongs elsewhere and is dropped.
  if (!_collider->GetTransform().IsChildOf(GetTransform()) && &_collider->Object() != &Object()) {
    return;
  }
  auto* button = _collider->Object().GetComponent<AButton>();
  if (button == nullptr || isPressing()) return;
  button->Click([this](AButton& _button) { OnClick(_button); });
}

bool AView::isPressing() const {
  std::vector<AButton*> buttons;
  Object().GetComponentsInChildren<AButton>(buttons);
  return std::any_of(buttons.begin(), buttons.end(),
                     [](const AButton* _button) { return _button->isPressing(); });
}

std::string AView::Locale(const std::string& _key) const {
  const ILocales* locales = ILocales::_this();
  return locales != nullptr ? locales->GetLocale(m_keyCategory + _key) : m_keyCategory + _key;
}

void AView::ThroughBlack(std::function<void()> _atBlack) {
  IFader* fader = IFader::_this();
  if (fader == nullptr) {
    if (_atBlack) _atBlack();
    return;
  }
  fader->StartingTo50([atBlack = std::move(_atBlack)] {
    if (atBlack) atBlack();
    // Asked for after atBlack has run, so the page is swapped before the picture returns. The
    // fader is fetched again because atBlack may have changed the instance.
    if (IFader* fadeIn = IFader::_this()) fadeIn->StartingFrom50(nullptr);
  });
}

void AView::LayOutFullScreenPage(engine::SpriteRenderer* _back, AButton* _quit, bool _isPortrait,
                                 float _quitZ) {
  const ViewResources* resources = ViewResources::_this();
  const IVemuViews* views = IVemuViews::_this();
  if (resources == nullptr || views == nullptr) return;
  if (_back != nullptr) {
    _back->SetSprite(resources->rect_180_angle_0_pivol_center());
    _back->SetDrawMode(engine::SpriteDrawMode::Sliced);
    _back->SetSize(views->screenFullSize());
  }
  if (_quit != nullptr) {
    // The edge the close button sits at, with inward as the sign that moves it toward the middle:
    // with xLeft -1.5 in portrait, left to right gives 1.5 - 0.08 = 1.42 and right to left -1.5 +
    // 0.08 = -1.42.
    const float right = isRightToLeft() ? views->xLeft() : -views->xLeft();
    const float inward = isRightToLeft() ? -1.0f : 1.0f;
    _quit->SetBgSprite(resources->closed_full());
    const engine::Vec2 s =
        resources->closed_full() ? resources->closed_full()->Size() : engine::Vec2{0.1f, 0.1f};
    _quit->SetBgColliderSize(s.x * 1.3f, s.y * 1.3f);
    _quit->trans().SetLocalPosition(_isPortrait
                                        ? engine::Vec3{right - inward * 0.08f, 0.88f, _quitZ}
                                        : engine::Vec3{right - inward * 0.21f, 0.8f, _quitZ});
  }
}

}  // namespace Vemu
