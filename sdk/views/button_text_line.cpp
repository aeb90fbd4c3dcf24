/*
 * Sizes a text link's press area and underline from the measured width of its label. LayOut,
 * LimitWidth and SetLanguage change the text first and call Fit last, since Fit measures the mesh
 * as it stands. LayOut has to come before LimitWidth, which reuses the font size stored there.
 */
#include "sdk/views/button_text_line.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/text_fit.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

float ButtonTextLine::width() const {
  const IVemuViews* views = IVemuViews::_this();
  return mh_text != nullptr && views != nullptr ? views->GetWidthTextMesh(*mh_text) : 0.0f;
}

void ButtonTextLine::LayOut(engine::TextAnchor _anchor, int _fontSize, float _height) {
  m_anchor = _anchor;
  m_height = _height;
  m_fontSize = _fontSize;
  // A width of 0 drops an earlier limit; the lines below then put back the whole font size and the
  // unwrapped text.
  FitLabel(0.0f, _fontSize);
  if (mh_text != nullptr) {
    mh_text->SetAnchor(_anchor);
    mh_text->SetFontSize(_fontSize);
    if (!label().empty()) mh_text->SetText(label());
  }
  Fit();
}

void ButtonTextLine::LimitWidth(float _maxWidth) {
  FitLabel(_maxWidth, m_fontSize);
  if (_maxWidth <= 0.0f && mh_text != nullptr && m_fontSize > 0) {
    mh_text->SetFontSize(m_fontSize);
    if (!label().empty()) mh_text->SetText(label());
  }
  Fit();
}

void ButtonTextLine::SetLanguage(const std::string& _text) {
  AButton::SetLanguage(_text);
  Fit();
}

void ButtonTextLine::Fit() {
  const float w = width();
  float offsetX = 0.0f;
  if (m_anchor == engine::TextAnchor::MiddleLeft) offsetX = w / 2.0f;
  if (m_anchor == engine::TextAnchor::MiddleRight) offsetX = -w / 2.0f;
  // The press target is a little taller than the text, so that a finger finds it, and never
  // under 48 pixels either way.
  if (mh_boxCollider != nullptr) {
    const float least = TextFit::MinTap(GetTransform());
    const float cw = std::max(w, least);
    mh_boxCollider->SetSize({cw, std::max(m_height * 2.0f, least)});
    // Scaling by cw / w keeps the collider's edge at the anchor when it is wider than the text:
    // anchored left with w 0.1 and least 0.2, the offset grows from 0.05 to 0.1, half of cw. The
    // small floor avoids dividing by zero when the width is 0.
    mh_boxCollider->SetOffset({offsetX * cw / std::max(w, 1e-6f), 0.0f});
  }
  if (mh_spRen != nullptr) {
    if (const ViewResources* resources = ViewResources::_this()) {
      mh_spRen->SetSprite(resources->rect_180_angle_0_pivol_center());
    }
    mh_spRen->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_spRen->SetSize({w, m_height / 10.0f});
    mh_spRen->GetTransform().SetLocalPosition({offsetX, -m_height * 0.75f, -0.01f});
  }
}

}  // namespace Vemu
