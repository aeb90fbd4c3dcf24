/*
 * Works in two stages: Load fetches the textures once, and each layout call builds a fresh set of
 * sprites from them at the densities of that orientation. A screen that holds an earlier sprite
 * keeps it alive through its shared pointer, but has to ask again to get the new one. A texture
 * that is absent gives a null sprite, so users must check for null. Load has to come before the
 * first layout.
 */
#include "sdk/views/view_resources.h"

#include "engine/render/texture.h"
#include "engine/resources/field_reader.h"

namespace Vemu {

namespace {

ViewResources::TexturePtr LoadTexture(const engine::FieldReader& _fields, std::string_view _name) {
  const std::string path = _fields.String(_name);
  // A field with no path means no picture and makes no load attempt.
  return path.empty() ? nullptr : engine::Texture::Load(path);
}

constexpr engine::Vec2 kCenter{0.5f, 0.5f};
// The border that sliced drawing keeps unstretched, so the frames can take any size without
// distorting their corners. At a density of 600 it is 0.1 units wide.
constexpr engine::SpriteBorder kBorder60{60.0f, 60.0f, 60.0f, 60.0f};

}  // namespace

void ViewResources::Load(const engine::FieldReader& _fields) {
  mr_closed_bg = LoadTexture(_fields, "mr_closed_bg");
  mr_closed_icon = LoadTexture(_fields, "mr_closed_icon");
  mr_closed_full = LoadTexture(_fields, "mr_closed_full");
  mr_rect_180_angle_0_texture = LoadTexture(_fields, "mr_rect_180_angle_0_texture");
  mr_rect_180_angle_34_texture = LoadTexture(_fields, "mr_rect_180_angle_34_texture");
  mr_bannerInstall = LoadTexture(_fields, "mr_bannerInstall");
  mr_rodoZor = LoadTexture(_fields, "mr_rodoZor");
  mr_interStar = LoadTexture(_fields, "mr_interStar");
  mr_interInstallPortrait = LoadTexture(_fields, "mr_interInstallPortrait");
  mr_gameTopBg = LoadTexture(_fields, "mr_gameTopBg");
  mr_gameTopFon = LoadTexture(_fields, "mr_gameTopFon");
  mr_butClosed = LoadTexture(_fields, "mr_butClosed");
  mr_butYellow = LoadTexture(_fields, "mr_butYellow");
  mr_butPink = LoadTexture(_fields, "mr_butPink");
  mr_butGreen = LoadTexture(_fields, "mr_butGreen");
  mr_switchBg = LoadTexture(_fields, "mr_switchBg");
  mr_switchPoint = LoadTexture(_fields, "mr_switchPoint");
  mr_music = LoadTexture(_fields, "mr_music");
  mr_sound = LoadTexture(_fields, "mr_sound");
  mr_isPayedGame = LoadTexture(_fields, "mr_isPayedGame");
  mr_isBestGame = LoadTexture(_fields, "mr_isBestGame");
}

void ViewResources::Init() {
  // The first instance keeps the slot and later ones leave it alone; Set_this is the way to
  // replace it.
  if (mi_this == nullptr) mi_this = this;
}

// With the height as density the sprite is exactly 1 unit high and as wide as its proportions: 300
// by 150 pixels become 2 by 1. The 1.0 for a null texture only avoids reading its height, since
// the result is null anyway.
ViewResources::SpritePtr ViewResources::CreateSprite(const TexturePtr& _texture,
                                                     engine::Vec2 _pivot) {
  return CreateSprite(_texture, _pivot, engine::SpriteBorder{},
                      _texture ? static_cast<float>(_texture->Height()) : 1.0f);
}

ViewResources::SpritePtr ViewResources::CreateSprite(const TexturePtr& _texture,
                                                     engine::Vec2 _pivot, float _pixelsPerUnit) {
  return CreateSprite(_texture, _pivot, engine::SpriteBorder{}, _pixelsPerUnit);
}

ViewResources::SpritePtr ViewResources::CreateSprite(const TexturePtr& _texture,
                                                     engine::Vec2 _pivot,
                                                     engine::SpriteBorder _border) {
  return CreateSprite(_texture, _pivot, _border,
                      _texture ? static_cast<float>(_texture->Height()) : 1.0f);
}

ViewResources::SpritePtr ViewResources::CreateSprite(const TexturePtr& _texture,
                                                     engine::Vec2 _pivot,
                                                     engine::SpriteBorder _border,
                                                     float _pixelsPerUnit) {
  // The other overloads end here, so this one check covers a null texture for all of them.
  if (!_texture) return nullptr;
  return engine::Sprite::Create(_texture, _pivot, _pixelsPerUnit, _border);
}

void ViewResources::CreateSprites(bool _isPortrait) {
  // A higher density gives a smaller sprite: 150 pixels are about 0.11 units at 1400 and 0.2 at
  // 750.
  const auto ppu = [_isPortrait](float _portrait, float _landscape) {
    return _isPortrait ? _portrait : _landscape;
  };
  m_closed_bg = CreateSprite(mr_closed_bg, kCenter, ppu(1400, 750));
  m_closed_icon = CreateSprite(mr_closed_icon, kCenter, ppu(1400, 750));
  m_closed_full = CreateSprite(mr_closed_full, kCenter, ppu(1400, 750));
  // The frames have one density for both orientations, so their corners keep the same size; the
  // screens stretch them with SetSize.
  m_rect_180_angle_0_pivol_center =
      CreateSprite(mr_rect_180_angle_0_texture, kCenter, kBorder60, 600);
  // The pivot is the top left corner, with y counted upwards. At 180 instead of 600 the border is
  // about 0.33 units, more than three times that of the other frames.
  m_rect_180_angle_0_pivol_topLeft =
      CreateSprite(mr_rect_180_angle_0_texture, {0.0f, 1.0f}, kBorder60, 180);
  m_rect_180_angle_0_pivol_topCenter =
      CreateSprite(mr_rect_180_angle_0_texture, {0.5f, 1.0f}, kBorder60, 600);
  m_rect_180_angle_0_pivol_bottonCenter =
      CreateSprite(mr_rect_180_angle_0_texture, {0.5f, 0.0f}, kBorder60, 600);
  m_rect_180_angle_34_pivol_center =
      CreateSprite(mr_rect_180_angle_34_texture, kCenter, kBorder60, 600);
  // Unlike the close pictures, the switches and sound icons have the lower density in portrait and
  // so come out slightly larger there.
  m_switchBg = CreateSprite(mr_switchBg, kCenter, ppu(500, 540));
  m_switchPoint = CreateSprite(mr_switchPoint, kCenter, ppu(1100, 1200));
  m_music = CreateSprite(mr_music, kCenter, ppu(400, 440));
  m_sound = CreateSprite(mr_sound, kCenter, ppu(400, 440));
  m_isPayedGame = CreateSprite(mr_isPayedGame, kCenter, ppu(500, 400));
  m_isBestGame = CreateSprite(mr_isBestGame, kCenter, ppu(500, 400));
}

}  // namespace Vemu
