/*
 * Feeds finger presses into the engine's input to answer the topmost SDK screen. Awake adds it as
 * an input source only when autoplay is on; from then on Poll alternates between holding a finger
 * down and waiting for the next press. With the default values, a press at frame 100 is lifted at
 * 103, and the next comes at 143 at the earliest.
 */
#include "sdk/views/views_autoplay.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/resources/field_reader.h"
#include "engine/runtime/runtime.h"
#include "sdk/views/a_button.h"
#include "sdk/views/a_view.h"
#include "sdk/views/fader.h"
#include "sdk/views/i_vemu_views.h"

namespace Vemu {

void ViewsAutoplay::Load(const engine::FieldReader& _fields) {
  m_interval = std::max(2, _fields.Int("interval", m_interval));
  m_hold = std::max(1, _fields.Int("hold", m_hold));
}

void ViewsAutoplay::Awake() {
  const engine::Runtime* runtime = engine::Runtime::Current();
  const bool on = ms_forced || (runtime != nullptr && runtime->Options().autoplay);
  // Also records whether the source was added: the destructor removes it only when this isn't
  // null.
  m_input = on ? engine::Input::CurrentOrNull() : nullptr;
  if (m_input != nullptr) m_input->AddSource(*this);
}

ViewsAutoplay::~ViewsAutoplay() {
  if (m_input != nullptr) m_input->RemoveSource(*this);
  m_input = nullptr;
}

void ViewsAutoplay::Poll(engine::Input& _input, std::uint64_t _frame) {
  // Handled before the view is looked at, so the finger is lifted even if its press closed the
  // screen.
  if (m_down) {
    if (_frame >= m_upFrame) {
      _input.FeedUp(0, m_at);
      m_down = false;
      m_nextFrame = _frame + static_cast<std::uint64_t>(m_interval);
    }
    return;
  }
  const AView* view = AView::topmost();
  if (view != m_lastView) {
    // A screen that comes up (or comes back on top) gets a look before its first press.
    m_lastView = view;
    m_nextFrame = std::max(m_nextFrame, _frame + static_cast<std::uint64_t>(m_interval));
  }
  if (view == nullptr || _frame < m_nextFrame) return;
  // Nothing is pressed while a screen fades in or out: the press would only be ignored.
  if (const auto* fader = dynamic_cast<const Fader*>(IFader::_this());
      fader != nullptr && (fader->isFading() || fader->isFaderBlack())) {
    // m_nextFrame stays as it is, so a wait that ran out during the fade leads to a press as soon
    // as the fade is over.
    return;
  }
  const AButton* button = view->autoplayButton();
  const IVemuViews* views = IVemuViews::_this();
  const engine::Camera* camera = views != nullptr ? views->camera() : nullptr;
  if (button == nullptr || camera == nullptr) return;
  engine::Vec3 world = button->trans().Position();
  // Aims at the collider's centre, which its offset may move away from the button's own position.
  if (const engine::BoxCollider2D* box = button->boxCollider()) {
    const engine::Vec2 offset = box->Offset();
    world = box->GetTransform().TransformPoint(engine::Vec3(offset.x, offset.y, 0.0f));
  }
  m_at = camera->WorldToScreen(world).XY();
  _input.FeedDown(0, m_at);
  m_down = true;
  m_upFrame = _frame + static_cast<std::uint64_t>(m_hold);
  ++m_presses;
  engine::Log::Info("vemu", "autoplay: %s on the screen %s", EButton::GetString(button->eButton()),
                    view->category().c_str());
}

}  // namespace Vemu
