/*
 * Turns loosely given sprite measures into ones that can be divided by and drawn from without
 * further checks. Both overloads end in the one taking a rectangle, which cuts the rectangle to
 * the texture, then the border to that cut rectangle, and derives the texture coordinates last.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
float Clamp0(float v) {
  // NaN and both infinities become 0 as well as negatives, so an infinite width counts as empty,
  // not as the whole texture.
  return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

// Two opposite border sides that do not fit the extent are scaled down together.
void FitPair(float& a, float& b, float extent) {
  a = Clamp0(a);
  b = Clamp0(b);
  // Summed before either side changes, so both shrink by one factor: 30 and 10 in an extent of 20
  // become 15 and 5.
  const float sum = a + b;
  if (sum > extent && sum > 0.0f) {
    a *= extent / sum;
    b *= extent / sum;
  }
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, SpriteRect rect,
                                       Vec2 pivot, float pixelsPerUnit, SpriteBorder border) {
  if (!texture) {
    Log::Error("render", "sprite without a texture");
    return nullptr;
  }
  const auto texW = static_cast<float>(texture->Width());
  const auto texH = static_cast<float>(texture->Height());
  const float x0 = std::clamp(std::isfinite(rect.x) ? rect.x : 0.0f, 0.0f, texW);
  const float y0 = std::clamp(std::isfinite(rect.y) ? rect.y : 0.0f, 0.0f, texH);
  const float x1 = std::clamp(x0 + Clamp0(rect.width), 0.0f, texW);
  const float y1 = std::clamp(y0 + Clamp0(rect.height), 0.0f, texH);
  // Passing this also proves texW and texH are above 0, which the divisions below rely on.
  if (x1 <= x0 || y1 <= y0) {
    Log::Error("render", "sprite of %s: rectangle (%g, %g, %g, %g) lies outside the %dx%d texture",
               texture->Name().c_str(), static_cast<double>(rect.x), static_cast<double>(rect.y),
               static_cast<double>(rect.width), static_cast<double>(rect.height), texture->Width(),
               texture->Height());
    return nullptr;
  }
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->m_rect = {x0, y0, x1 - x0, y1 - y0};
  sprite->m_pivot = {std::isfinite(pivot.x) ? pivot.x : 0.5f,
                     std::isfinite(pivot.y) ? pivot.y : 0.5f};
  sprite->m_pixelsPerUnit =
      std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit;
  FitPair(border.left, border.right, sprite->m_rect.width);
  FitPair(border.bottom, border.top, sprite->m_rect.height);
  sprite->m_border = border;
  const SpriteRect& r = sprite->m_rect;
  // Flips y up into v down: in a texture 100 high, y 20 with height 30 gives v0 0.5 and v1 0.8.
  sprite->m_uv = {r.x / texW, 1.0f - (r.y + r.height) / texH, (r.x + r.width) / texW,
                  1.0f - r.y / texH};
  sprite->m_texture = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
  if (!texture) return Create(nullptr, SpriteRect{}, pivot, pixelsPerUnit, border);
  const SpriteRect whole{0, 0, static_cast<float>(texture->Width()),
                         static_cast<float>(texture->Height())};
  return Create(std::move(texture), whole, pivot, pixelsPerUnit, border);
}

}  // namespace engine
