#pragma once
// The SDK screens' shared pictures: the source textures named on the views template (mr_ fields,
// resource paths) and the sprites made from them on every layout, at a density that depends on
// the orientation, so one picture suits both layouts. Screens take the sprites in their own
// SetPortrait / SetLandscape, which run after the hub's; before the first layout every sprite is
// null. A member of the views root, not a scene object. Main thread only.

#include <memory>
#include <string>

#include "engine/core/vec.h"
#include "engine/render/sprite.h"

namespace engine {
class FieldReader;
class Texture;
}  // namespace engine

namespace Vemu {

class ViewResources {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;
  using TexturePtr = std::shared_ptr<engine::Texture>;

  // Reads the texture paths of the record and loads them (a missing one is logged and stays null).
  void Load(const engine::FieldReader& _fields);
  // Sets the slot, the first time only.
  void Init();
  void SetPortrait() { CreateSprites(true); }
  void SetLandscape() { CreateSprites(false); }

  [[nodiscard]] static ViewResources* _this() { return mi_this; }
  static void Set_this(ViewResources* _resources) { mi_this = _resources; }

  // A sprite of the whole texture; ppu = the texture's height unless given. Null without texture.
  [[nodiscard]] static SpritePtr CreateSprite(const TexturePtr& _texture, engine::Vec2 _pivot);
  [[nodiscard]] static SpritePtr CreateSprite(const TexturePtr& _texture, engine::Vec2 _pivot,
                                              float _pixelsPerUnit);
  [[nodiscard]] static SpritePtr CreateSprite(const TexturePtr& _texture, engine::Vec2 _pivot,
                                              engine::SpriteBorder _border);
  [[nodiscard]] static SpritePtr CreateSprite(const TexturePtr& _texture, engine::Vec2 _pivot,
                                              engine::SpriteBorder _border, float _pixelsPerUnit);

  [[nodiscard]] const SpritePtr& closed_bg() const { return m_closed_bg; }
  [[nodiscard]] const SpritePtr& closed_icon() const { return m_closed_icon; }
  [[nodiscard]] const SpritePtr& closed_full() const { return m_closed_full; }
  [[nodiscard]] const SpritePtr& rect_180_angle_0_pivol_center() const {
    return m_rect_180_angle_0_pivol_center;
  }
  [[nodiscard]] const SpritePtr& rect_180_angle_0_pivol_topLeft() const {
    return m_rect_180_angle_0_pivol_topLeft;
  }
  [[nodiscard]] const SpritePtr& rect_180_angle_0_pivol_topCenter() const {
    return m_rect_180_angle_0_pivol_topCenter;
  }
  [[nodiscard]] const SpritePtr& rect_180_angle_0_pivol_bottonCenter() const {
    return m_rect_180_angle_0_pivol_bottonCenter;
  }
  [[nodiscard]] const SpritePtr& rect_180_angle_34_pivol_center() const {
    return m_rect_180_angle_34_pivol_center;
  }
  [[nodiscard]] const TexturePtr& rect_180_angle_34_texture() const {
    return mr_rect_180_angle_34_texture;
  }
  // The ad views' and cross-promotion views' raw textures.
  [[nodiscard]] const TexturePtr& bannerInstall() const { return mr_bannerInstall; }
  [[nodiscard]] const TexturePtr& rodoZor() const { return mr_rodoZor; }
  [[nodiscard]] const TexturePtr& interStar() const { return mr_interStar; }
  [[nodiscard]] const TexturePtr& interInstallPortrait() const { return mr_interInstallPortrait; }
  [[nodiscard]] const TexturePtr& gameTopBg() const { return mr_gameTopBg; }
  [[nodiscard]] const TexturePtr& gameTopFon() const { return mr_gameTopFon; }
  // The settings switches.
  [[nodiscard]] const SpritePtr& switchBg() const { return m_switchBg; }
  [[nodiscard]] const SpritePtr& switchPoint() const { return m_switchPoint; }
  [[nodiscard]] const SpritePtr& music() const { return m_music; }
  [[nodiscard]] const SpritePtr& sound() const { return m_sound; }
  // The parental gate's buttons (raw textures).
  [[nodiscard]] const TexturePtr& butYellow() const { return mr_butYellow; }
  [[nodiscard]] const TexturePtr& butPink() const { return mr_butPink; }
  [[nodiscard]] const TexturePtr& butGreen() const { return mr_butGreen; }
  [[nodiscard]] const TexturePtr& butClosed() const { return mr_butClosed; }
  // The game-top badges.
  [[nodiscard]] const SpritePtr& isPayedGame() const { return m_isPayedGame; }
  [[nodiscard]] const SpritePtr& isBestGame() const { return m_isBestGame; }

 private:
  void CreateSprites(bool _isPortrait);

  static inline ViewResources* mi_this = nullptr;

  TexturePtr mr_closed_bg, mr_closed_icon, mr_closed_full, mr_rect_180_angle_0_texture,
      mr_rect_180_angle_34_texture, mr_bannerInstall, mr_rodoZor, mr_interStar,
      mr_interInstallPortrait, mr_gameTopBg, mr_gameTopFon, mr_butClosed, mr_butYellow, mr_butPink,
      mr_butGreen, mr_switchBg, mr_switchPoint, mr_music, mr_sound, mr_isPayedGame, mr_isBestGame;
  SpritePtr m_closed_bg, m_closed_icon, m_closed_full, m_rect_180_angle_0_pivol_center,
      m_rect_180_angle_0_pivol_topLeft, m_rect_180_angle_0_pivol_topCenter,
      m_rect_180_angle_0_pivol_bottonCenter, m_rect_180_angle_34_pivol_center, m_switchBg,
      m_switchPoint, m_music, m_sound, m_isPayedGame, m_isBestGame;
};

}  // namespace Vemu
