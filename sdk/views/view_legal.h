#pragma once
// The legal screen (IViewLegal): one document (the privacy policy or the terms of use, read from
// "Vemu/Views/Legal/" + the document's EButton name) as scrolling text, and under it a link that
// opens the same document on the developer's site. The documents are not translated; the link's
// text is. Opening and closing pass through the fader; every opening starts at the top.
//
// Template fields (besides AView's): mc_scroll, mc_butQuit, mh_boxColliderScroll, mc_spRenFon,
// mh_transBody, mh_textBody, mh_transBodyLink, mh_textBodyLink, mh_spRenLine.

#include <string>

#include "sdk/views/a_view.h"
#include "sdk/views/i_view_legal.h"

namespace engine {
class SpriteRenderer;
class TextBox;
class TextMesh;
}  // namespace engine

namespace Vemu {

class Scroll;

class ViewLegal final : public AView, public IViewLegal {
 public:
  static constexpr const char* kFolder = "Vemu/Views/Legal/";

  void Load(const engine::FieldReader& _fields) override;
  ~ViewLegal() override;

  void Init() override;
  void OnUpdate() override;
  void Show(EButton::E _eButton, DL_OnDone _onPause, DL_OnDone _onFinish) override;
  void OnClick(AButton& _button) override;
  void SetLanguage() override {}
  void SetPortrait() override;
  void SetLandscape() override;
  [[nodiscard]] AButton* autoplayButton() const override { return mc_butQuit; }

  [[nodiscard]] EButton::E buttonType() const { return me_buttonType; }
  [[nodiscard]] Scroll* scroll() const { return mc_scroll; }
  // The page of the shown document on the developer's site.
  [[nodiscard]] std::string LinkUrl() const;

 private:
  void LoadDocument();
  void PlaceLink();
  void LayOut(bool _isPortrait);

  Scroll* mc_scroll = nullptr;
  AButton* mc_butQuit = nullptr;
  engine::BoxCollider2D* mh_boxColliderScroll = nullptr;
  engine::SpriteRenderer* mc_spRenFon = nullptr;
  engine::GameObject* mh_transBody = nullptr;
  engine::TextBox* mh_textBody = nullptr;
  engine::GameObject* mh_transBodyLink = nullptr;
  engine::TextMesh* mh_textBodyLink = nullptr;
  engine::SpriteRenderer* mh_spRenLine = nullptr;
  EButton::E me_buttonType = EButton::_NONE;
  DL_OnDone mDL_onFinish;
  bool m_isInit = false;
  bool m_isPortrait = false;
};

}  // namespace Vemu
