#pragma once
// The language screen (IViewLanguages): a title and one button per offered language, built once
// at Init from the languages offered then. Choosing a language switches the localisation at once
// and re-texts this screen; the other SDK screens are re-texted when this one closes, and only if
// the language changed. Opening and closing pass through the fader. The buttons are laid out in
// as many columns as the screen needs (one in portrait and two in landscape while they fit).
//
// Template fields (besides AView's): mc_butQuit, mc_spRenFon, mh_transListButtonsLanguages,
// mc_buttonLanguage_OR (the resource path of the template of one button), mh_textTitle.

#include <string>
#include <vector>

#include "sdk/views/a_view.h"
#include "sdk/views/i_view_languages.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vemu {

class LanguagesButton;

class ViewLanguages final : public AView, public IViewLanguages {
 public:
  void Load(const engine::FieldReader& _fields) override;
  ~ViewLanguages() override;

  void Init() override;
  void Show(DL_OnDone _onPause, DL_OnDone _onFinish) override;
  void OnClick(AButton& _button) override;
  void SetLanguage() override { Relabel(); }
  void SetPortrait() override;
  void SetLandscape() override;
  [[nodiscard]] AButton* autoplayButton() const override { return mc_butQuit; }

  [[nodiscard]] const std::vector<LanguagesButton*>& buttons() const {
    return ml_buttonLanguageItems;
  }
  [[nodiscard]] LanguagesButton* activeButton() const { return mc_buttonLanguageActive; }

 private:
  void Relabel();
  void LayOut(bool _isPortrait);
  void Choose(LanguagesButton& _button);
  void Close();

  AButton* mc_butQuit = nullptr;
  engine::SpriteRenderer* mc_spRenFon = nullptr;
  engine::GameObject* mh_transListButtonsLanguages = nullptr;
  std::string mc_buttonLanguage_OR;
  std::vector<LanguagesButton*> ml_buttonLanguageItems;
  LanguagesButton* mc_buttonLanguageActive = nullptr;
  int m_languageIDDefault = -1;
  engine::TextMesh* mh_textTitle = nullptr;
  DL_OnDone mDL_onFinish;
  bool m_isInit = false;
  bool m_isPortrait = false;
};

}  // namespace Vemu
