#pragma once
// The game-top widget (IViewGameTop): in a bottom corner, one game's icon and the localised
// title "ourGames" on a small card, revealed from the bottom up (3.4 per second) and hidden the
// same way. A tap on it reports one click to its ad unit and opens the full-screen game list.
//
// Show is accepted once: a second one while showing is ignored. A paused widget (the settings
// screen or the quit confirmation is up) keeps its state but stays off screen; it reports its
// showing to the ad unit when it really becomes visible, and Hide clears the showing state also
// while paused. While visible it takes the taps on its own area (an input region), so a tap on
// it never reaches the game; it takes none while a full-screen screen is up.
//
// Template fields (besides AView's): mh_reveal (the node that grows from the bottom),
// mh_textTitle, mh_spRenBg, mh_spRenFon, mh_spRenIcon, mh_coll2DRedirect (with its _REDIRECT
// button), mc_viewGameList.

#include "sdk/ads/view_ad_units.h"
#include "sdk/base/e_gravity.h"
#include "sdk/base/i_view_game_top.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vemu {

class ViewGameList;

class ViewGameTop final : public ViewAdUnits, public IViewGameTop {
 public:
  static constexpr float kRevealSpeed = 3.4f;

  void Load(const engine::FieldReader& _fields) override;
  ~ViewGameTop() override;

  void Init() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnClick(AButton& _button) override;
  void SetLanguage() override;
  void SetPortrait() override { LayOut(true); }
  void SetLandscape() override { LayOut(false); }
  bool SetSprites() override;

  // IViewGameTop.
  [[nodiscard]] bool _isShowing() const override { return m_isShowing; }
  void SetGravity(EGravity _eGravity) override;
  void Show(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
            std::string _urlClick) override;
  void Hide() override;
  void SetPause(bool _isPause) override;
  void Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) override;

  [[nodiscard]] bool isPause() const { return m_isPause; }
  [[nodiscard]] float reveal() const { return m_reveal; }
  [[nodiscard]] bool isTapEnabled() const { return m_isTapEnabled; }
  [[nodiscard]] ViewGameList* viewGameList() const { return mc_viewGameList; }
  [[nodiscard]] engine::BoxCollider2D* tapArea() const { return mh_coll2DRedirect; }
  [[nodiscard]] AButton* autoplayButton() const override { return nullptr; }

 private:
  // Makes the widget visible and starts the reveal; reports the showing.
  void Reveal();
  void ApplyReveal();
  void UpdateInputRegion();
  void LayOut(bool _isPortrait);
  void Place();

  engine::GameObject* mh_reveal = nullptr;
  engine::TextMesh* mh_textTitle = nullptr;
  engine::SpriteRenderer* mh_spRenBg = nullptr;
  engine::SpriteRenderer* mh_spRenFon = nullptr;
  engine::SpriteRenderer* mh_spRenIcon = nullptr;
  engine::BoxCollider2D* mh_coll2DRedirect = nullptr;
  ViewGameList* mc_viewGameList = nullptr;
  float m_iconPixelPerUnit = 100.0f;
  EGravity me_gravity = EGravity::BOTTOM_RIGHT;
  bool m_isShowing = false;
  bool m_isPause = false;
  bool m_isListOpen = false;
  bool m_isInit = false;
  bool m_isPortrait = true;
  bool m_isTapEnabled = false;
  float m_reveal = 0.0f;     // 0 hidden .. 1 shown
  float m_direction = 0.0f;  // +1 revealing, -1 hiding, 0 still
};

}  // namespace Vemu
