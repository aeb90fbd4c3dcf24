/*
 * Keeps the full-screen views in one fixed order and passes initialisation, language and
 * orientation on to each. It also owns the shared blocking state: Activated and Deactivated switch
 * the backdrop and both colliders, then SetBlocking tells the listener. Init must run before other
 * code can reach the container through _this().
 */
#include "sdk/views/views_full_screens.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/field_reader.h"
#include "sdk/views/a_view.h"
#include "sdk/views/i_vemu_views.h"
#include "sdk/views/view_resources.h"

namespace Vemu {

void ViewsFullScreens::Load(const engine::FieldReader& _fields) {
  _fields.Component("mh_spRenBackground", mh_spRenBackground);
  _fields.Component("mh_collider_2D", mh_collider_2D);
  _fields.Component("mh_collider_3D", mh_collider_3D);
  _fields.Component("mc_viewInterstitial", mc_viewInterstitial);
  _fields.Component("mc_viewReward", mc_viewReward);
  _fields.Component("mc_viewRateApp", mc_viewRateApp);
  _fields.Component("mc_viewAppQuitTry", mc_viewAppQuitTry);
  _fields.Component("mc_viewLanguages", mc_viewLanguages);
  _fields.Component("mc_viewLegal", mc_viewLegal);
  _fields.Component("mc_viewParentControl", mc_viewParentControl);
  _fields.Component("mc_viewSettings", mc_viewSettings);
}

ViewsFullScreens::~ViewsFullScreens() {
  // Tells the listener that the block is over, as no Deactivated can follow.
  if (m_isBlocking) SetBlocking(false);
  if (_this() == this) Set_this(nullptr);
}

std::array<AView*, 8> ViewsFullScreens::Views() const {
  return {mc_viewInterstitial, mc_viewReward, mc_viewRateApp,       mc_viewAppQuitTry,
          mc_viewLanguages,    mc_viewLegal,  mc_viewParentControl, mc_viewSettings};
}

void ViewsFullScreens::Init() {
  if (m_isInit) return;
  m_isInit = true;
  // Registered before the views' Init, so a view can already find its container there.
  Set_this(this);
  for (AView* view : Views()) {
    if (view != nullptr) view->Init();
  }
  // The backdrop and colliders start switched off, whatever the template says, to match
  // m_isBlocking being false.
  if (mh_spRenBackground != nullptr) mh_spRenBackground->Object().SetActive(false);
  if (mh_collider_2D != nullptr) mh_collider_2D->SetEnabled(false);
  if (mh_collider_3D != nullptr) mh_collider_3D->SetEnabled(false);
}

void ViewsFullScreens::SetLanguage() {
  for (AView* view : Views()) {
    if (view != nullptr) view->SetLanguage();
  }
}

// Runs before the views are laid out. The backdrop and both colliders get the same full-screen
// size, so what is darkened and what is blocked cover the same area.
void ViewsFullScreens::Resize() {
  const IVemuViews* views = IVemuViews::_this();
  if (views == nullptr) return;
  const engine::Vec2 size = views->screenFullSize();
  if (mh_spRenBackground != nullptr) {
    if (const ViewResources* resources = ViewResources::_this()) {
      mh_spRenBackground->SetSprite(resources->rect_180_angle_0_pivol_center());
    }
    mh_spRenBackground->SetDrawMode(engine::SpriteDrawMode::Sliced);
    mh_spRenBackground->SetSize(size);
  }
  if (mh_collider_2D != nullptr) mh_collider_2D->SetSize(size);
  if (mh_collider_3D != nullptr) mh_collider_3D->SetSize({size.x, size.y, 0.1f});
}

void ViewsFullScreens::SetPortrait() {
  Resize();
  for (AView* view : Views()) {
    if (view != nullptr) view->SetPortrait();
  }
}

void ViewsFullScreens::SetLandscape() {
  Resize();
  for (AView* view : Views()) {
    if (view != nullptr) view->SetLandscape();
  }
}

// _isBackgroungActive decides on the backdrop alone; the colliders block either way. Calls aren't
// counted: after two Activated, one Deactivated lifts the block.
void ViewsFullScreens::Activated(bool _isBackgroungActive, float _alpha) {
  if (mh_spRenBackground != nullptr) {
    mh_spRenBackground->SetColor({0.0f, 0.0f, 0.0f, _alpha});
    mh_spRenBackground->Object().SetActive(_isBackgroungActive);
  }
  if (mh_collider_2D != nullptr) mh_collider_2D->SetEnabled(true);
  if (mh_collider_3D != nullptr) mh_collider_3D->SetEnabled(true);
  SetBlocking(true);
}

void ViewsFullScreens::Deactivated() {
  if (mh_spRenBackground != nullptr) mh_spRenBackground->Object().SetActive(false);
  if (mh_collider_2D != nullptr) mh_collider_2D->SetEnabled(false);
  if (mh_collider_3D != nullptr) mh_collider_3D->SetEnabled(false);
  SetBlocking(false);
}

void ViewsFullScreens::SetBlocking(bool _isBlocking) {
  // The listener hears changes only: a second Activated, say to add the backdrop, isn't reported.
  if (m_isBlocking == _isBlocking) return;
  // Stored before the call, so a listener that asks isBlocking() gets the new state.
  m_isBlocking = _isBlocking;
  if (const DL_OnBlock& listener = blockListener()) listener(_isBlocking);
}

}  // namespace Vemu
