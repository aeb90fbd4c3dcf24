#pragma once
// The SDK's settings screen (IViewSettings) behind the parental gate: a top bar with three tabs
// (settings, legal, support), the three pages and a button back to the game. Opening and closing
// pass through the fader; every opening starts on the main page. While it is up the full-screen
// touch blockers are, so the game takes no taps.
//
// Template fields (besides AView's): mh_transLeft, mh_transRight, mc_spRenFon, mc_spRenTopFon,
// mh_transLineCenter, mc_spRenLineCenter, mc_butPlay, mc_subViewSettingMain,
// mc_subViewSettingLegal, mc_subViewSettingSuport, ml_buttonSubViewType, mh_transTop (the node
// that holds the top bar, the tabs and the play button; at the screen's top edge).

#include <vector>

#include "sdk/views/a_view.h"
#include "sdk/views/i_view_settings.h"

namespace engine {
class SpriteRenderer;
}

namespace Vemu {

class ASubViewSetting;
class ButtonTextLine;

class ViewSettings final : public AView, public IViewSettings {
 public:
  void Load(const engine::FieldReader& _fields) override;
  ~ViewSettings() override;

  void Init() override;
  void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) override;
  void SetPause(bool _isPause) override;
  void OnClick(AButton& _button) override;
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;
  [[nodiscard]] AButton* autoplayButton() const override { return mc_butPlay; }

  [[nodiscard]] ASubViewSetting* activePage() const { return mi_subViewSettingActive; }

 private:
  void LayOut(bool _isPortrait);
  void PlaceTabs();
  void SetActive(ASubViewSetting* _page);
  void Close();
  void Finish();

  engine::GameObject* mh_transLeft = nullptr;
  engine::GameObject* mh_transRight = nullptr;
  engine::GameObject* mh_transTop = nullptr;
  engine::SpriteRenderer* mc_spRenFon = nullptr;
  engine::SpriteRenderer* mc_spRenTopFon = nullptr;
  engine::GameObject* mh_transLineCenter = nullptr;
  engine::SpriteRenderer* mc_spRenLineCenter = nullptr;
  AButton* mc_butPlay = nullptr;
  ASubViewSetting* mc_subViewSettingMain = nullptr;
  ASubViewSetting* mc_subViewSettingLegal = nullptr;
  ASubViewSetting* mc_subViewSettingSuport = nullptr;
  std::vector<ButtonTextLine*> ml_buttonSubViewType;
  ASubViewSetting* mi_subViewSettingActive = nullptr;
  DL_OnBeforeShowing mDl_onBeforeShowing;
  DL_OnDone mDL_onFinish;
  bool m_isPortrait = false;
  bool m_isInit = false;
  bool m_isClosing = false;
};

}  // namespace Vemu
