#pragma once
// The rate-the-app panel (IViewRateApp): a built-in title per language and five stars. Choosing a
// star lights the stars up to it and, after a short look, answers once: _YES when the rating
// reaches the least worth taking to the store (the server's, 4 until it has said), and the store
// page opens if a grown-up then passes the parental gate; _NO below it. The close button answers
// _ESC. The answer goes to the caller and, as the rate-app result, to the servers. While the panel
// is up the full-screen touch blockers are.
//
// Template fields (besides AView's): mh_spRenBG, mh_spRenTitle, mh_textTitle, mh_transObjStars,
// mhl_spRenStars (each star's object carries a button), mc_butCancel.

#include <string>
#include <vector>

#include "sdk/views/a_view.h"
#include "sdk/views/i_view_rate_app.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vemu {

class ViewRateApp final : public AView, public IViewRateApp {
 public:
  static constexpr int kMinStarsDefault = 4;
  static constexpr float kBackdropAlpha = 0.55f;

  struct Title {
    const char* text;
    float portrait;
    float landscape;
  };
  // The title of a language identifier ("Rate now!" for one without its own).
  [[nodiscard]] static Title GetTitleSize(int _languageID);

  void Load(const engine::FieldReader& _fields) override;
  ~ViewRateApp() override;

  void Init() override;
  void Show(DL_OnButtonResponce _onButtonResponce) override;
  void OnClick(AButton& _button) override;
  void SetLanguage() override {}
  void SetPortrait() override;
  void SetLandscape() override;
  [[nodiscard]] AButton* autoplayButton() const override { return mc_butCancel; }

  [[nodiscard]] int starsChosen() const { return m_starsChosen; }
  [[nodiscard]] engine::TextMesh* textTitle() const { return mh_textTitle; }

 private:
  void LayOut(bool _isPortrait);
  void LightStars(int _count);
  engine::Routine IEChosen(int _stars);
  void Finish(EButtonResponse _response);

  engine::SpriteRenderer* mh_spRenBG = nullptr;
  engine::SpriteRenderer* mh_spRenTitle = nullptr;
  engine::TextMesh* mh_textTitle = nullptr;
  engine::GameObject* mh_transObjStars = nullptr;
  std::vector<engine::SpriteRenderer*> mhl_spRenStars;
  AButton* mc_butCancel = nullptr;
  DL_OnButtonResponce mDL_onButtonResponce_RateApp;
  bool m_isPortrait = true;
  int m_systemLanguage = 10;
  int m_starsChosen = 0;
  bool m_isInit = false;
};

}  // namespace Vemu
