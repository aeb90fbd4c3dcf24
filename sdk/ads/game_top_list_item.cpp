/*
 * Fills and lays out one row of the game list and opens the game's link on a click. Init takes the
 * game's data, SetPortrait or SetLandscape then place the parts through LayOut, and the icon may
 * arrive before or after that through OnLoadTexture. LayOut can run again for the other
 * orientation, since it sets title, sizes and icon afresh.
 */
#include "sdk/ads/game_top_list_item.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/text/text_mesh.h"
#include "sdk/ads/button_game_list_item.h"
#include "sdk/ads/link_out.h"
#include "sdk/ads/view_ad_units.h"
#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_price.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/net/net_request.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void GameTopListItem::Load(const engine::FieldReader& _fields) {
  _fields.Component("mc_buttonGameListItem", mc_buttonGameListItem);
  _fields.Component("mh_spRenRect", mh_spRenRect);
  _fields.Component("mh_spRenBg", mh_spRenBg);
  _fields.Component("mh_spRenIcon", mh_spRenIcon);
  _fields.Component("mh_textTitle", mh_textTitle);
  _fields.Component("mh_textDesc", mh_textDesc);
  _fields.Component("mh_textButInstall", mh_textButInstall);
  _fields.Object("mh_objIsPayed", mh_objIsPayed);
  _fields.Component("mh_textIsPayed", mh_textIsPayed);
  _fields.Object("mh_objIsBest", mh_objIsBest);
}

void GameTopListItem::Init(const RuleCrossData& _data, std::string _domenUrlClick) {
  m_data = _data;
  m_domenUrlClick = std::move(_domenUrlClick);
  // The callback captures this item, so the button must not call it after the item is gone.
  if (mc_buttonGameListItem != nullptr) mc_buttonGameListItem->SetCallBack([this] { OnClick(); });
  engine::Vec3 p = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({p.x, p.y, -0.1f});
  if (mh_textTitle != nullptr) mh_textTitle->SetText(m_data._title());
  if (mh_textDesc != nullptr) {
    mh_textDesc->SetText(m_data._description());
    mh_textDesc->Object().SetActive(false);
  }
  const bool paid = m_data._isPayed() > 0;
  if (mh_objIsPayed != nullptr) mh_objIsPayed->SetActive(paid);
  if (mh_spRenRect != nullptr) mh_spRenRect->Object().SetActive(paid);
  if (mh_objIsBest != nullptr) mh_objIsBest->SetActive(m_data._isBest() > 0);
}

// Scales the font by limit over width, taking the text width to grow in step with the size: a
// width of 1.04 against a limit of 0.52 turns size 30 into 15, unless kMinTitleFont is larger. A
// title that already fits keeps its size.
int GameTopListItem::FitFontSize(float _width, float _limit, int _fontSize) {
  // Written as negated comparisons so that a NaN width or limit also returns the size unchanged. A
  // zero limit and an infinite width do so too, which keeps unusable values out of the division
  // and the cast to int.
  if (!(_width > _limit) || !(_limit > 0.0f) || !std::isfinite(_width)) return _fontSize;
  // Halves to the even number, as the default rounding mode does.
  const int fitted =
      static_cast<int>(std::nearbyint(_limit / _width * static_cast<float>(_fontSize)));
  return fitted < kMinTitleFont ? kMinTitleFont : fitted;
}

void GameTopListItem::FitTitle(float _limit, int _fontSize) {
  const IVemuViews* views = IVemuViews::_this();
  if (mh_textTitle == nullptr || views == nullptr) return;
  // Starts from the full title at full size, because an earlier pass may have cut or shrunk it and
  // measuring that leftover would give a wrong scale.
  mh_textTitle->SetText(m_data._title());
  mh_textTitle->SetFontSize(_fontSize);
  const int fitted = FitFontSize(views->GetWidthTextMesh(*mh_textTitle), _limit, _fontSize);
  mh_textTitle->SetFontSize(fitted);
  // Still too wide at the smallest size: cut at a character boundary and end with "...".
  std::string text = m_data._title();
  // After the first cut, each round measures the text together with its dots, since they take up
  // width too. The loop stops at the latest when the text is empty and only the dots are left.
  while (!text.empty() && views->GetWidthTextMesh(*mh_textTitle) > _limit) {
    do {
      text.pop_back();
    } while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80);
    if (!text.empty()) text.pop_back();
    mh_textTitle->SetText(text + "...");
  }
}

void GameTopListItem::LayOut(bool _isPortrait, std::shared_ptr<const engine::Sprite> _spriteBg,
                             engine::Vec2 _size, float _x, float _y) {
  // Stored first because SetIconSprite reads it, both below and when a texture arrives later.
  m_isPortrait = _isPortrait;
  const bool p = _isPortrait;
  GetTransform().SetLocalPosition({_x, _y, -0.1f});
  if (mh_spRenBg != nullptr) {
    mh_spRenBg->SetSprite(_spriteBg);
    mh_spRenBg->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_spRenBg->SetSize(_size);
  }
  if (mh_spRenRect != nullptr) {
    mh_spRenRect->SetSprite(_spriteBg);
    mh_spRenRect->SetDrawMode(engine::SpriteDrawMode::Sliced);
    // The frame is slightly larger than the background so that it reaches past its edges: in
    // portrait, a row of 1.0 by 0.4 gets a frame of 1.015 by 0.412.
    mh_spRenRect->SetSize({_size.x * 1.015f, _size.y * (p ? 1.03f : 1.032f)});
    engine::Transform& t = mh_spRenRect->GetTransform();
    t.SetLocalPosition({0.0f, p ? 0.005f : 0.007f, t.LocalPosition().z});
  }
  PlaceLocal(mh_spRenIcon, p ? -0.24f : -0.3f, p ? -0.153f : -0.23f);
  // Rebuilt here because the last value given to CreateSprite depends on the orientation; while
  // there is no texture yet, the call changes nothing.
  SetIconSprite();
  if (mc_buttonGameListItem != nullptr) {
    const ViewResources* resources = ViewResources::_this();
    const engine::Vec2 size = p ? engine::Vec2{0.48f, 0.12f} : engine::Vec2{0.58f, 0.18f};
    if (resources != nullptr) {
      mc_buttonGameListItem->SetBgSprite(
          ViewResources::CreateSprite(resources->butGreen(), {0.5f, 0.5f},
                                      engine::SpriteBorder{50, 0, 50, 0}, p ? 800.0f : 500.0f));
    }
    if (engine::SpriteRenderer* bg = mc_buttonGameListItem->spRen()) {
      bg->SetDrawMode(engine::SpriteDrawMode::Sliced);
      bg->SetSize(size);
    }
    // The collider takes the same size as the drawn background, so the touch area matches the
    // button in both orientations.
    mc_buttonGameListItem->SetBgColliderSize(size.x, size.y);
    PlaceLocal(mc_buttonGameListItem, p ? 0.138f : 0.1951f, p ? -0.206f : -0.297f);
  }
  if (mh_textButInstall != nullptr) mh_textButInstall->SetFontSize(p ? 22 : 34);
  PlaceLocal(mh_textTitle, p ? 0.1375f : 0.194f, p ? -0.097f : -0.139f);
  FitTitle(p ? 0.52f : 0.66f, p ? 30 : 36);
  PlaceLocal(mh_textDesc, 0.0f, p ? -0.36f : -0.488f);
  if (mh_textDesc != nullptr) mh_textDesc->SetFontSize(p ? 22 : 28);
  if (mh_textIsPayed != nullptr) mh_textIsPayed->SetFontSize(p ? 21 : 25);
  PlaceLocal(mh_objIsPayed, p ? -0.3f : -0.4014f, p ? -0.057f : -0.0759f);
  PlaceLocal(mh_objIsBest, p ? -0.3451f : -0.4599f, p ? -0.255f : -0.3858f);
  if (const ViewResources* resources = ViewResources::_this()) {
    if (mh_objIsPayed != nullptr) {
      if (auto* r = mh_objIsPayed->GetComponent<engine::SpriteRenderer>()) {
        r->SetSprite(resources->isPayedGame());
      }
    }
    if (mh_objIsBest != nullptr) {
      if (auto* r = mh_objIsBest->GetComponent<engine::SpriteRenderer>()) {
        r->SetSprite(resources->isBestGame());
      }
    }
  }
}

void GameTopListItem::SetPortrait(std::shared_ptr<const engine::Sprite> _spriteBg,
                                  engine::Vec2 _spRenSizeBg, float _x, float _y) {
  LayOut(true, std::move(_spriteBg), _spRenSizeBg, _x, _y);
}

void GameTopListItem::SetLandscape(std::shared_ptr<const engine::Sprite> _spriteBg,
                                   engine::Vec2 _spRenSizeBg, float _x, float _y) {
  LayOut(false, std::move(_spriteBg), _spRenSizeBg, _x, _y);
}

void GameTopListItem::SetLanguage(const std::string& _text) {
  if (mh_textButInstall != nullptr) mh_textButInstall->SetText(_text);
}

void GameTopListItem::SetIconSprite() {
  if (mh_spRenIcon == nullptr || !m_texture2DIcon) return;
  mh_spRenIcon->SetSprite(
      ViewResources::CreateSprite(m_texture2DIcon, {0.5f, 0.5f}, m_isPortrait ? 420.0f : 300.0f));
}

void GameTopListItem::SetPlaceholder(std::shared_ptr<const engine::Sprite> _sprite) {
  // A placeholder that comes after the real icon must not replace it.
  if (mh_spRenIcon != nullptr && !m_texture2DIcon) mh_spRenIcon->SetSprite(std::move(_sprite));
}

void GameTopListItem::OnLoadTexture(std::shared_ptr<engine::Texture> _texture2DIcon) {
  if (!_texture2DIcon) return;
  m_texture2DIcon = std::move(_texture2DIcon);
  SetIconSprite();
}

void GameTopListItem::OnClick() {
  if (INetRequest* net = NetRequest::_this()) {
    // Counted as a _GAME_LIST click, apart from the _GAME_TOP clicks that GameTopDriver sends.
    // Without a NetRequest the click goes unreported but the link still opens.
    net->SendEventClick(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_LIST, EAdUnitPrice::_LOW,
                        0, m_data._vemuAdId());
  }
  // The domain given to Init wins; the configured one is used only when that is empty.
  LinkOut::Open(m_domenUrlClick.empty() ? ViewAdUnits::_domenUrlClick() : m_domenUrlClick,
                m_data._urlClick());
}

}  // namespace Vemu
