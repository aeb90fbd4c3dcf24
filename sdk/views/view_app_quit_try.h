#pragma once
// The quit confirmation (IViewAppQuitTry): two title lines and the text buttons "quit" and
// "later" on a panel over a half-dark backdrop. Either button takes the backdrop down, hides the
// panel and answers once: _YES for quit, _LAITER for later.
//
// Template fields (besides AView's): mh_spRenBg, mh_textTitle1, mh_textTitle2, mh_butQuit,
// mh_butLaiter.

#include <string>

#include "sdk/views/a_view.h"
#include "sdk/views/i_view_app_quit_try.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vemu {

class ViewAppQuitTry final : public AView, public IViewAppQuitTry {
 public:
  static constexpr float kBackdropAlpha = 0.55f;

  void Load(const engine::FieldReader& _fields) override;
  ~ViewAppQuitTry() override;

  void Init() override;
  void Show(DL_OnButtonResponce _onButtonResponce) override;
  void Hide() override;
  void OnClick(AButton& _button) override;
  // The back key stays in the game ("later"); its _QUIT button would leave it.
  void OnBack() override { PressFirst({EButton::_LAITER}); }
  void SetLanguage() override;
  void SetPortrait() override;
  void SetLandscape() override;
  [[nodiscard]] AButton* autoplayButton() const override { return mh_butLaiter; }

 private:
  void LayOut(bool _isPortrait);
  void Answer(EButtonResponse _response);

  DL_OnButtonResponce mDL_onButtonResponce;
  engine::SpriteRenderer* mh_spRenBg = nullptr;
  engine::TextMesh* mh_textTitle1 = nullptr;
  engine::TextMesh* mh_textTitle2 = nullptr;
  AButton* mh_butQuit = nullptr;
  AButton* mh_butLaiter = nullptr;
  std::string m_title1;
  std::string m_title2;
  bool m_isInit = false;
  bool m_isPortrait = false;
};

}  // namespace Vemu
