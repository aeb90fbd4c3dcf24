#pragma once
// A rectangle of a texture with a pivot, a density and an optional nine-slice border: what a
// SpriteRenderer draws. All measures are in the texture's source pixels with the origin at the
// lower left and y up (as pivots and borders are given), so a sprite of an SVG texture keeps its
// size whatever density the texture is rasterized at. Immutable once made; shared.

#include <memory>

#include "engine/core/vec.h"
#include "engine/render/draw_context.h"

namespace engine {

class Texture;

// Source-pixel rectangle, origin lower left of the texture.
struct SpriteRect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const SpriteRect&) const = default;
};

// Nine-slice border widths in source pixels: the corners keep their size, edges and centre stretch.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  [[nodiscard]] constexpr bool IsZero() const {
    return left == 0 && bottom == 0 && right == 0 && top == 0;
  }
};

class Sprite {
 public:
  // The authoring density: SVG art is drawn at 200 px per world unit.
  static constexpr float kDefaultPixelsPerUnit = 200.0f;

  // A sprite of `rect` of `texture`. The rectangle is cut to the texture, a pivot is any point
  // (0..1 is inside the rectangle), a density of 0 or less falls back to the default and the
  // border is cut to fit the rectangle (each side >= 0, left + right <= width, ...). Null (logged)
  // without a texture or when the rectangle lies outside it.
  [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                                      SpriteRect rect, Vec2 pivot = {0.5f, 0.5f},
                                                      float pixelsPerUnit = kDefaultPixelsPerUnit,
                                                      SpriteBorder border = {});
  // The whole texture.
  [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                                      Vec2 pivot = {0.5f, 0.5f},
                                                      float pixelsPerUnit = kDefaultPixelsPerUnit,
                                                      SpriteBorder border = {});

  [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  [[nodiscard]] const SpriteRect& Rect() const { return m_rect; }
  [[nodiscard]] Vec2 Pivot() const { return m_pivot; }
  [[nodiscard]] float PixelsPerUnit() const { return m_pixelsPerUnit; }
  [[nodiscard]] const SpriteBorder& Border() const { return m_border; }
  [[nodiscard]] bool HasBorder() const { return !m_border.IsZero(); }

  // World size at scale 1: the rectangle divided by the density.
  [[nodiscard]] Vec2 Size() const {
    return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit};
  }
  // The rectangle's texture coordinates (v0 the top edge, as devices take them).
  [[nodiscard]] const UvRect& Uv() const { return m_uv; }

 private:
  Sprite() = default;

  std::shared_ptr<Texture> m_texture;
  SpriteRect m_rect;
  Vec2 m_pivot{0.5f, 0.5f};
  float m_pixelsPerUnit = kDefaultPixelsPerUnit;
  SpriteBorder m_border;
  UvRect m_uv;
};

}  // namespace engine
