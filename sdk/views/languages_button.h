#pragma once
// One button of the language screen (me_button _LANGUAGE): the language's flag and its name,
// in the active button colour for the active language and the disabled colour for the others.
//
// Template field (besides AButton's): mh_sprFlag.

#include "sdk/views/a_button.h"

namespace Vemu {

class LanguagesButton final : public AButton {
 public:
  void Load(const engine::FieldReader& _fields) override;

  [[nodiscard]] int languageID() const { return m_languageID; }
  // The position arguments are not used: the layout places the button.
  void Init(float _x, float _y, int _languageID, std::shared_ptr<const engine::Sprite> _flag);
  void SetActive();
  void SetDisabled();
  // Sets the label to the text of prefix + "lan" + the language's number.
  void SetLanguage(const std::string& _prefix) override;
  void SetPortrait(float _x, float _y) { LayOut(_x, _y); }
  void SetLandscape(float _x, float _y) { LayOut(_x, _y); }

 private:
  void LayOut(float _x, float _y);

  engine::SpriteRenderer* mh_sprFlag = nullptr;
  int m_languageID = 10;
};

}  // namespace Vemu
