/*
 * Opens a full-screen scroll list of games, builds its cards once and fills in their icons one at
 * a time. Show does its work inside the fader's callback: cards are built, laid out and given
 * their text before the view appears, and the icon downloads start after that. Each answer goes to
 * OnIcon, which releases the single download slot and looks for the next icon, while OnUpdate
 * restarts the search for retries that have come due. ml_items and ml_iconStates are parallel, so
 * one index serves both.
 */
#include "sdk/ads/view_game_list.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/clip_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/scene_loader.h"
#include "sdk/ads/button_game_list_item.h"
#include "sdk/ads/game_top_list.h"
#include "sdk/ads/game_top_list_item.h"
#include "sdk/ads/house_downloads.h"
#include "sdk/ads/loader_ad_unit.h"
#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_price.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/net/net_request.h"
#include "sdk/views/a_button.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/scroll.h"
#include "sdk/views/vemu_views.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void ViewGameList::Load(const engine::FieldReader& _fields) {
  AView::Load(_fields);
  _fields.Component("mc_spRenFon", mc_spRenFon);
  _fields.Component("mh_butClosed", mh_butClosed);
  _fields.Object("mh_transParentScroll", mh_transParentScroll);
  _fields.Component("mc_scroll", mc_scroll);
  mc_gameTopListItemOR = _fields.String("mc_gameTopListItemOR", mc_gameTopListItemOR);
}

ViewGameList::~ViewGameList() = default;

void ViewGameList::Init() {
  if (m_isInit) return;
  m_isInit = true;
  // Clicks that the scroll list reports are routed to this view's own OnClick.
  if (mc_scroll != nullptr) mc_scroll->Init([this](AButton& _button) { OnClick(_button); });
  Hide();
}

// The finish callback is stored at once and waits for the quit button, while the pause callback
// travels with the fader's callback and runs there first.
void ViewGameList::Show(DL_OnDone _onPause, DL_OnDone _onFinish) {
  mDL_onFinish = std::move(_onFinish);
  if (const DL_OnBeforeShowing& before = GameTopList::Current().mDL_onBeforeShowing) before(true);
  ThroughBlack([this, onPause = std::move(_onPause)] {
    if (onPause) onPause();
    // The order matters: LayOut and SetLanguage walk the cards that Build makes, and
    // LoaderTextures returns at once unless the view is already shown.
    Build();
    LayOut(VemuViews::isScreenPortrait());
    SetLanguage();
    AView::Show();
    if (INetRequest* net = NetRequest::_this()) {
      net->SendEventShowing(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_LIST,
                            EAdUnitPrice::_LOW, 0, "");
    }
    LoaderTextures();
  });
}

void ViewGameList::Build() {
  // The cards are a snapshot of the first opening; a game list that changes later does not alter
  // them.
  if (m_isBuilt) return;
  m_isBuilt = true;
  const GameTopList& list = GameTopList::Current();
  m_domenUrlImage = list.m_domenUrlImage;
  engine::Transform* parent =
      mh_transParentScroll != nullptr ? &mh_transParentScroll->GetTransform() : &GetTransform();
  const ViewResources* resources = ViewResources::_this();
  for (const RuleCrossData& game : list.ml_games) {
    engine::GameObject* object = engine::SceneLoader::Instantiate(mc_gameTopListItemOR, parent);
    auto* item = object != nullptr ? object->GetComponent<GameTopListItem>() : nullptr;
    // A game whose card cannot be made is skipped, so an index into ml_items need not match the
    // one in ml_games.
    if (item == nullptr) continue;
    object->SetLayer(Object().Layer(), true);
    if (ButtonGameListItem* button = item->button()) button->Awake();
    item->Init(game, list.m_domenUrlClick);
    if (resources != nullptr) {
      item->SetPlaceholder(
          ViewResources::CreateSprite(resources->gameTopFon(), {0.5f, 0.5f}, 1400.0f));
    }
    ml_items.push_back(item);
    // Pushed together with the card to keep the two vectors the same length.
    ml_iconStates.emplace_back();
  }
}

void ViewGameList::OnUpdate() {
  // Retry times are measured on this clock, which advances only with this view's updates.
  m_clock += engine::Time::DeltaTime();
  // Needed on each update because a retry may come due when no finishing download would trigger
  // the search.
  LoaderTextures();
  // The list scrolls only while no other view is above it.
  if (topmost() == this && mc_scroll != nullptr) mc_scroll->OnUpdater();
}

void ViewGameList::LoaderTextures() {
  if (m_isLoading || !isShown()) return;
  for (std::size_t i = 0; i < ml_items.size(); ++i) {
    GameTopListItem* item = ml_items[i];
    IconState& state = ml_iconStates[i];
    if (item->IsLoadingTexture() || item->GetUrlIcon().empty()) continue;
    // Skips a card that has used up its tries or is still waiting, so later cards get their turn.
    if (state.tries >= kMaxIconTries || state.nextTry > m_clock) continue;
    // Flag and count are set before the request, so an answer arriving within the call would find
    // both up to date. OnIcon's shift also needs tries to be at least 1.
    m_isLoading = true;
    ++state.tries;
    // The list's own image domain is preferred, with the loader's as the fallback when it is
    // empty. The callback carries an index, which stays valid because cards are only ever added,
    // in Build.
    HouseDownloads::LoadTexture(
        m_domenUrlImage.empty() ? LoaderAdUnit::_domenUrlImage() : m_domenUrlImage,
        item->GetUrlIcon(),
        [alive = std::weak_ptr<int>(m_alive), this, i](std::shared_ptr<engine::Texture> _t) {
          if (alive.expired()) return;  // the list is gone: `this` is not touched
          OnIcon(i, std::move(_t));
        });
    return;
  }
}

void ViewGameList::OnIcon(std::size_t _index, std::shared_ptr<engine::Texture> _texture) {
  m_isLoading = false;
  if (_index >= ml_items.size()) return;
  if (_texture) {
    ml_items[_index]->OnLoadTexture(std::move(_texture));
  } else {
    IconState& state = ml_iconStates[_index];
    // The pause doubles with each failure: 2 seconds after the first, 4 after the second. After
    // the third, the limit on tries stops the card for good.
    state.nextTry = m_clock + kFirstRetrySeconds * static_cast<float>(1 << (state.tries - 1));
  }
  // Goes straight on to the next due icon instead of waiting for an update.
  LoaderTextures();
}

void ViewGameList::OnClick(AButton& _button) {
  if (_button.eButton() != EButton::_QUIT) return;
  ThroughBlack([this] {
    // The callback is moved out and the member cleared before the call, so it runs once per Show
    // and anything stored during the call is not wiped.
    DL_OnDone onFinish = std::move(mDL_onFinish);
    mDL_onFinish = nullptr;
    if (onFinish) onFinish();
    if (const DL_OnBeforeShowing& before = GameTopList::Current().mDL_onBeforeShowing) {
      before(false);
    }
    Hide();
  });
}

void ViewGameList::SetLanguage() {
  const std::string text = Locale("itemButInstall");
  for (GameTopListItem* item : ml_items) item->SetLanguage(text);
}

void ViewGameList::LayOut(bool _isPortrait) {
  m_isPortrait = _isPortrait;
  const ViewResources* resources = ViewResources::_this();
  const IVemuViews* views = IVemuViews::_this();
  // Without resources or views nothing is placed, and the scroll end keeps its previous value.
  if (resources == nullptr || views == nullptr) return;
  const engine::Vec2 size = views->screenFullSize();
  if (mc_spRenFon != nullptr) {
    mc_spRenFon->SetSprite(resources->rect_180_angle_0_pivol_center());
    mc_spRenFon->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mc_spRenFon->SetSize(size);
  }
  if (mh_butClosed != nullptr) {
    // More pixels per unit make a smaller button: a 120-pixel picture is 0.1 wide in portrait and
    // 0.15 in landscape.
    mh_butClosed->SetBgSprite(ViewResources::CreateSprite(resources->butClosed(), {0.5f, 0.5f},
                                                          _isPortrait ? 1200.0f : 800.0f));
    if (engine::SpriteRenderer* r = mh_butClosed->spRen()) {
      // The touch area is taken from the sprite just set, so it follows the size drawn in each
      // orientation.
      if (const auto& s = r->GetSprite()) mh_butClosed->SetBgColliderSize(s->Size().x, s->Size().y);
    }
    engine::Transform& t = mh_butClosed->trans();
    t.SetLocalPosition(_isPortrait
                           ? engine::Vec3{views->xLeft() + 0.08f, 0.92f, t.LocalPosition().z}
                           : engine::Vec3{views->xLeft() + 0.16f, 0.84f, t.LocalPosition().z});
  }
  if (mc_scroll != nullptr) {
    // Cards run downward from y = 0, so the touch area and the clip mask are centred one unit
    // below the scroll's origin.
    mc_scroll->SetColliderSize(size.x, size.y, 0.0f, -1.0f);
    if (auto* mask = mc_scroll->Object().GetComponent<engine::ClipMask>()) {
      mask->SetSize(size);
      mask->SetCenter({0.0f, -1.0f});
    }
  }
  // One sliced sprite serves all cards. Its pivot is the top centre, so the y values below are the
  // cards' top edges.
  const auto cardBg =
      ViewResources::CreateSprite(resources->rect_180_angle_34_texture(), {0.5f, 1.0f},
                                  engine::SpriteBorder{60, 60, 60, 60}, 500.0f);
  float lastY = 0.0f;
  for (std::size_t i = 0; i < ml_items.size(); ++i) {
    const float index = static_cast<float>(i);
    if (_isPortrait) {
      // One column: cards 0.3 tall at steps of 0.355 leave gaps of 0.055. The third card, index 2,
      // starts at -0.854.
      lastY = -0.144f - 0.355f * index;
      ml_items[i]->SetPortrait(cardBg, {0.8f, 0.3f}, 0.0f, lastY);
    } else {
      // Two columns: the integer division gives both cards of a pair the same row. Index 3 lands
      // in row 1, at x = 0.57 and y = -0.6.
      lastY = -0.08f - 0.52f * static_cast<float>(i / 2);
      ml_items[i]->SetLandscape(cardBg, {1.06f, 0.44f}, i % 2 == 0 ? -0.57f : 0.57f, lastY);
    }
  }
  // Adds the last card's height and a margin below its top edge: three portrait cards end at
  // -0.854 - 0.41 = -1.264. With no cards lastY is 0, so the end is just -0.41 or -0.6.
  m_scrollEnd = lastY - (_isPortrait ? 0.41f : 0.6f);
  if (mc_scroll != nullptr) mc_scroll->SetPositionStart(m_scrollEnd);
}

}  // namespace Vemu
