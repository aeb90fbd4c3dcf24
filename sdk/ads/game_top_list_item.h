#pragma once
// One card of the game list: the game's icon, title, paid and best badges, and its install
// button. The card keeps its own copy of the game's creative. The install button reports one
// click event at once and opens the store page only through the parental gate (LinkOut). A title
// too wide for the card gets a smaller font, down to kMinTitleFont, and is then cut with "...".
//
// Template fields: mc_buttonGameListItem, mh_spRenRect, mh_spRenBg, mh_spRenIcon, mh_textTitle,
// mh_textDesc, mh_textButInstall, mh_objIsPayed, mh_textIsPayed, mh_objIsBest.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "sdk/base/rule_cross_data.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class TextMesh;
class Texture;
}  // namespace engine

namespace Vemu {

class ButtonGameListItem;

class GameTopListItem final : public engine::Component {
 public:
  static constexpr int kMinTitleFont = 12;

  void Load(const engine::FieldReader& _fields) override;

  // _domenUrlClick: the domain of the click path ("" for the configured one).
  void Init(const RuleCrossData& _data, std::string _domenUrlClick);
  void SetPortrait(std::shared_ptr<const engine::Sprite> _spriteBg, engine::Vec2 _spRenSizeBg,
                   float _x, float _y);
  void SetLandscape(std::shared_ptr<const engine::Sprite> _spriteBg, engine::Vec2 _spRenSizeBg,
                    float _x, float _y);
  void SetLanguage(const std::string& _text);
  [[nodiscard]] const std::string& GetUrlIcon() const { return m_data._urlIcon(); }
  [[nodiscard]] bool IsLoadingTexture() const { return m_texture2DIcon != nullptr; }
  // The downloaded icon (null: a failed try; the placeholder stays).
  void OnLoadTexture(std::shared_ptr<engine::Texture> _texture2DIcon);
  // The picture shown until (or instead of) the icon.
  void SetPlaceholder(std::shared_ptr<const engine::Sprite> _sprite);
  // The install button's press.
  void OnClick();

  [[nodiscard]] const RuleCrossData& data() const { return m_data; }
  [[nodiscard]] ButtonGameListItem* button() const { return mc_buttonGameListItem; }
  [[nodiscard]] engine::TextMesh* title() const { return mh_textTitle; }

  // The font size that fits a title of `_width` (at `_fontSize`) into `_limit`: limit / width ×
  // size, rounded half to even; at least kMinTitleFont. Unchanged when it fits or has no width.
  [[nodiscard]] static int FitFontSize(float _width, float _limit, int _fontSize);

 private:
  void LayOut(bool _isPortrait, std::shared_ptr<const engine::Sprite> _spriteBg, engine::Vec2 _size,
              float _x, float _y);
  void FitTitle(float _limit, int _fontSize);
  void SetIconSprite();

  ButtonGameListItem* mc_buttonGameListItem = nullptr;
  engine::SpriteRenderer* mh_spRenRect = nullptr;
  engine::SpriteRenderer* mh_spRenBg = nullptr;
  engine::SpriteRenderer* mh_spRenIcon = nullptr;
  engine::TextMesh* mh_textTitle = nullptr;
  engine::TextMesh* mh_textDesc = nullptr;
  engine::TextMesh* mh_textButInstall = nullptr;
  engine::GameObject* mh_objIsPayed = nullptr;
  engine::TextMesh* mh_textIsPayed = nullptr;
  engine::GameObject* mh_objIsBest = nullptr;
  RuleCrossData m_data;
  std::string m_domenUrlClick;
  std::shared_ptr<engine::Texture> m_texture2DIcon;
  bool m_isPortrait = true;
};

}  // namespace Vemu
