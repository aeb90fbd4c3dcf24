#pragma once
// Draws a sprite on its object: tinted by a colour (alpha included), optionally mirrored about the
// object's origin, either at the sprite's own size (Simple) or at a size of its own with the
// sprite's nine-slice border kept (Sliced: corners keep their world size, edges and centre
// stretch; corners shrink together when the size is smaller than the border).
//
// Each draw asks the sprite's texture for the density it is shown at (camera pixels per unit
// times the object's world scale, never below scale 1), so vector art is rasterized sharply.

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/vec.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced };

// A local-space rectangle: what a renderer covers around its object's origin.
struct LocalBounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class SpriteRenderer : public Renderer {
 public:
  [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
  [[nodiscard]] const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  [[nodiscard]] bool FlipX() const { return m_flipX; }
  void SetFlipX(bool flip) { m_flipX = flip; }
  [[nodiscard]] bool FlipY() const { return m_flipY; }
  void SetFlipY(bool flip) { m_flipY = flip; }
  [[nodiscard]] SpriteDrawMode GetDrawMode() const { return m_drawMode; }
  void SetDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }

  // The size a sliced sprite is drawn at: the one set, else the sprite's own. In Simple mode the
  // sprite's own size is drawn whatever is set here.
  [[nodiscard]] Vec2 Size() const;
  void SetSize(Vec2 size) { m_size = size; }
  // What a draw covers in local space (flips applied); empty without a sprite.
  [[nodiscard]] LocalBounds Bounds() const;

  void Draw(DrawContext& context) override;

  // Fields: sprite (resource path), color, flipX, flipY, drawMode ("Simple" / "Sliced" or 0 / 1),
  // size [w, h], sortingOrder.
  void Load(const FieldReader& fields) override;

 private:
  std::shared_ptr<const Sprite> m_sprite;
  Color m_color;
  bool m_flipX = false;
  bool m_flipY = false;
  SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
  std::optional<Vec2> m_size;
};

}  // namespace engine
