#pragma once
// The house interstitial (IViewInterstitial): the creative's picture across the top, its icon,
// title, five stars and description, an install button, the SDK's logo, and a close button that
// counts the close delay down ("5", "4", ...) before its cross appears and it can be pressed.
// The delay is at most kMaxCloseDelay seconds, whatever the server asks for. The picture, the
// icon and the install buttons lead to the advertised app, through the parental gate.
//
// Show always ends the request: a creative that cannot be drawn reports a show error and closes
// at once, so the game is never left on a blank screen; closing reports OnClosed, then
// OnDestroy, once (a second close, or one after Destroy, does nothing).
//
// Template fields (besides AView's): mh_objLeft, mh_spRenFon, mh_butQuit, mh_butQuitIcon,
// mh_spRenRodoZor, mh_spRenScreen, mh_spRenIcon, mh_objCenter, mh_textTitle, mmh_spRenStars
// (five), mh_textDesc, mh_spRenFonBotton, mh_spRenButtonInstallPortrait,
// mh_textButtonInstallPortrait, mh_spRenButtonInstallLandscape.

#include <array>

#include "sdk/ads/i_view_interstitial.h"
#include "sdk/ads/view_ad_units.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vemu {

class ViewInterstitial : public ViewAdUnits, public IViewInterstitial {
 public:
  static constexpr int kMaxCloseDelay = 5;

  void Load(const engine::FieldReader& _fields) override;
  ~ViewInterstitial() override;

  void Init() override;
  void OnUpdate() override;
  void SetLanguage() override;
  void SetPortrait() override { LayOut(true); }
  void SetLandscape() override { LayOut(false); }
  bool SetSprites() override;
  void Show(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
            std::string _urlClick, int _timeShow) override;
  void Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) override;
  // Only the close button, once it can be pressed: the autoplay never leads out of the game.
  [[nodiscard]] AButton* autoplayButton() const override;

  [[nodiscard]] bool isClosable() const { return m_isClosable; }
  // The close button's text now ("" once the cross shows).
  [[nodiscard]] std::string closeText() const;

 protected:
  void OnClosing() override;
  // The count has run out (the reward view rewards here).
  virtual void OnCountdownEnd() {}
  // The count the view runs for a Show of `_timeShow` seconds.
  [[nodiscard]] virtual int CountFor(int _timeShow) const;
  void Register(bool _isReward);

 private:
  void LayOut(bool _isPortrait);
  void SetCloseText(int _seconds);
  void EndCountdown();
  [[nodiscard]] float NominalOr(float _nominal, float _actual) const;

  engine::GameObject* mh_objLeft = nullptr;
  engine::SpriteRenderer* mh_spRenFon = nullptr;
  AButton* mh_butQuit = nullptr;
  engine::SpriteRenderer* mh_butQuitIcon = nullptr;
  engine::SpriteRenderer* mh_spRenRodoZor = nullptr;
  engine::SpriteRenderer* mh_spRenScreen = nullptr;
  engine::SpriteRenderer* mh_spRenIcon = nullptr;
  engine::GameObject* mh_objCenter = nullptr;
  engine::TextMesh* mh_textTitle = nullptr;
  std::array<engine::SpriteRenderer*, 5> mmh_spRenStars{};
  engine::TextMesh* mh_textDesc = nullptr;
  engine::SpriteRenderer* mh_spRenFonBotton = nullptr;
  engine::SpriteRenderer* mh_spRenButtonInstallPortrait = nullptr;
  engine::TextMesh* mh_textButtonInstallPortrait = nullptr;
  engine::SpriteRenderer* mh_spRenButtonInstallLandscape = nullptr;
  float m_iconHeightUnit = 100.0f;
  float m_screenHeightUnit = 100.0f;
  float m_countdown = 0.0f;
  int m_shownSeconds = 0;
  bool m_isClosable = false;
  bool m_isPortrait = true;
  bool m_isInit = false;
  bool m_isReward = false;
};

}  // namespace Vemu
