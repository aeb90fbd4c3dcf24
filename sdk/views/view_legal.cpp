#include "sdk/views/view_legal.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/clip_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"
#include "engine/text/text_box.h"
#include "engine/text/text_mesh.h"
#include "sdk/views/a_button.h"
#include "sdk/views/i_locales.h"
#include "sdk/views/i_vemu_center_views.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/locales.h"
#include "sdk/views/scroll.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void ViewLegal::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Component("mc_scroll", mc_scroll);
  _fields.Component("mc_butQuit", mc_butQuit);
  _fields.Component("mh_boxColliderScroll", mh_boxColliderScroll);
  _fields.Component("mc_spRenFon", mc_spRenFon);
  _fields.Object("mh_transBody", mh_transBody);
  _fields.Component("mh_textBody", mh_textBody);
  _fields.Object("mh_transBodyLink", mh_transBodyLink);
  _fields.Component("mh_textBodyLink", mh_textBodyLink);
  _fields.Component("mh_spRenLine", mh_spRenLine);
}

ViewLegal::~ViewLegal() {
  if (IViewLegal::_this() == this) IViewLegal::Set_this(nullptr);
}

void ViewLegal::Init() {
  if (m_isInit) return;
  m_isInit = true;
  IViewLegal::Set_this(this);
  // Clicks that the scroll reports go to the same OnClick as the page's own buttons.
  if (mc_scroll != nullptr) mc_scroll->Init([this](AButton& _button) { OnClick(_button); });
  Hide();
}

void ViewLegal::OnUpdate() {
  // The page scrolls only while it is the topmost view, so a screen opened over it does not move
  // the text beneath.
  if (topmost() == this && mc_scroll != nullptr) mc_scroll->OnUpdater();
}

void ViewLegal::Show(EButton::E _eButton, DL_OnDone _onPause, DL_OnDone _onFinish) {
  me_buttonType = _eButton;
  mDL_onFinish = std::move(_onFinish);
  ThroughBlack([this, onPause = std::move(_onPause)] {
    if (onPause) onPause();
    LayOut(m_isPortrait);  // the close button's side follows the language
    LoadDocument();
    AView::Show();
  });
}

void ViewLegal::LoadDocument() {
  if (mh_textBody != nullptr) {
    // In the chosen language where the document is written in it ("_PRIVACY_POLICY.30"), else in
    // English.
    const std::string name = std::string(kFolder) + EButton::GetString(me_buttonType);
    const ILocales* locales = ILocales::_this();
    std::optional<std::string> text;
    if (locales != nullptr) {
      text = engine::Resources::ReadText(name + "." + std::to_string(locales->GetLanguage()),
                                         {".txt"});
    }
    if (!text) text = engine::Resources::ReadText(name, {".txt"});
    mh_textBody->SetText(text ? *text : "");
    if (locales != nullptr) {
      mh_textBody->SetLanguage(Locales::GetTextLanguage(locales->GetLanguage()));
    }
    // Lines start at the right for a language written right to left.
    mh_textBody->SetAlignment(isRightToLeft() ? engine::TextAlignment::Right
                                              : engine::TextAlignment::Left);
  }
  if (mh_textBodyLink != nullptr) mh_textBodyLink->SetText(Locale("linkToSite"));
  PlaceLink();
}

// Needs the body's text, font size and wrap width to be final. With the body at y = -0.2 and a
// needed height of 3.0, the link goes to -0.2 - 0.21 - 3.0 = -3.41 and the scroll is given -3.59.
void ViewLegal::PlaceLink() {
  const float bodyY =
      mh_transBody != nullptr ? mh_transBody->GetTransform().LocalPosition().y : 0.0f;
  const float needed = mh_textBody != nullptr ? mh_textBody->NeededHeight() : 0.0f;
  const float linkY = bodyY - 0.21f - needed;
  if (mh_transBodyLink != nullptr) {
    engine::Vec3 p = mh_transBodyLink->GetTransform().LocalPosition();
    p.y = linkY;
    mh_transBodyLink->GetTransform().SetLocalPosition(p);
  }
  const IVemuViews* views = IVemuViews::_this();
  // One measured width serves both the click area and the underline, so they match the link's text
  // in the current language. It is 0 when the text or the views are absent.
  const float width = mh_textBodyLink != nullptr && views != nullptr
                          ? views->GetWidthTextMesh(*mh_textBodyLink)
                          : 0.0f;
  if (auto* button =
          mh_transBodyLink != nullptr ? mh_transBodyLink->GetComponent<AButton>() : nullptr) {
    button->SetBgColliderSize(width, 0.12f);
  }
  if (mh_spRenLine != nullptr) {
    if (const ViewResources* resources = ViewResources::_this()) {
      mh_spRenLine->SetSprite(resources->rect_180_angle_0_pivol_center());
    }
    mh_spRenLine->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_spRenLine->SetSize({width, m_isPortrait ? 0.004f : 0.006f});
  }
  if (mc_scroll != nullptr) mc_scroll->SetPositionStart(linkY - 0.18f);
}

// Every type other than _TERMS_OF_USE leads to the policy page, _NONE included. The base address
// must not end in a slash, or the result would contain two in a row.
std::string ViewLegal::LinkUrl() const {
  const IVemuCenterViews* center = IVemuCenterViews::_this();
  if (center == nullptr) return {};
  return center->urlYourSite() + (me_buttonType == EButton::_TERMS_OF_USE ? "/terms" : "/policy");
}

void ViewLegal::OnClick(AButton& _button) {
  switch (_button.eButton()) {
    case EButton::_LEGAL_TO_LINK:
      // Nothing on this machine opens pages: the link says so instead of doing nothing.
      if (IVemuCenterViews* center = IVemuCenterViews::_this();
          center != nullptr && !center->OpenUrl(LinkUrl()) && mh_textBodyLink != nullptr) {
        mh_textBodyLink->SetText(Locale("linkNotOpened"));
        PlaceLink();
      }
      break;
    case EButton::_QUIT:
      ThroughBlack([this] {
        me_buttonType = EButton::_NONE;
        DL_OnDone onFinish = std::move(mDL_onFinish);
        mDL_onFinish = nullptr;
        if (onFinish) onFinish();
        Hide();
      });
      break;
    default:
      break;
  }
}

void ViewLegal::LayOut(bool _isPortrait) {
  m_isPortrait = _isPortrait;
  const IVemuViews* views = IVemuViews::_this();
  if (ViewResources::_this() == nullptr || views == nullptr) return;
  const engine::Vec2 size = views->screenFullSize();
  LayOutFullScreenPage(mc_spRenFon, mc_butQuit, _isPortrait, -0.3f);
  if (mh_textBody != nullptr) {
    mh_textBody->SetFontSize(_isPortrait ? 0.42f : 0.68f);
    // On a screen 1.125 wide the text wraps at 0.945, leaving equal room at both sides if the body
    // is centred.
    mh_textBody->SetWrapWidth(0.84f * size.x);
  }
  if (mh_textBodyLink != nullptr) mh_textBodyLink->SetFontSize(_isPortrait ? 22 : 33);
  if (mc_scroll != nullptr) {
    mc_scroll->GetTransform().SetLocalPosition({0.0f, 1.0f, -0.05f});
    // The scroll's origin is at the top edge, so a centre of -1.0 brings the collider and the clip
    // mask back to the middle of a view 2 units high.
    mc_scroll->SetColliderSize(size.x, size.y, 0.0f, -1.0f);
    if (auto* mask = mc_scroll->Object().GetComponent<engine::ClipMask>()) {
      mask->SetSize(size);
      mask->SetCenter({0.0f, -1.0f});
    }
  }
  if (mh_boxColliderScroll != nullptr && mc_scroll == nullptr) mh_boxColliderScroll->SetSize(size);
  // Comes last, as it measures the body with the font size and wrap width set above.
  PlaceLink();
}

void ViewLegal::SetPortrait() {
  LayOut(true);
}

void ViewLegal::SetLandscape() {
  LayOut(false);
}

}  // namespace Vemu
