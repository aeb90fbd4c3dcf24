/*
 * Turns a sprite, its object's transform and the camera's mapping into one textured quad or a
 * nine-slice mesh in output pixels. Draw lays out columns and rows in local units, transforms them
 * while tracking their pixel bounds, and asks the texture for a raster only once those bounds
 * touch the output. Bounds repeats the same pivot, size and flip arithmetic in local space, so the
 * two must change together.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {
// Vertex (column i, row j) of the 4 x 4 nine-slice grid is j * 4 + i; rows run top to bottom.
constexpr int kSimpleIndices[6] = {0, 1, 2, 0, 2, 3};
// Two triangles for each of the 9 cells, 54 indices in all, built at compile time. The first cell
// has corners 0, 1, 4 and 5 and yields 0, 1, 5, 0, 5, 4.
constexpr auto kSlicedIndices = [] {
  struct Indices {
    int v[54];
  } out{};
  int n = 0;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const int tl = j * 4 + i, tr = tl + 1, bl = tl + 4, br = bl + 1;
      for (int k : {tl, tr, br, tl, br, bl}) out.v[n++] = k;
    }
  }
  return out;
}();

// Cuts a pair of border widths to fit `extent`, keeping their ratio.
void Fit(float& a, float& b, float extent) {
  const float sum = a + b;
  if (sum > extent && sum > 0.0f) {
    const float k = std::max(extent, 0.0f) / sum;
    a *= k;
    b *= k;
  }
}

// The larger of the map's axis scales, but at least 1.
float ScaleAtLeastOne(const Affine& m) {
  // Compares squared axis lengths, so a root is taken only when the result exceeds 1. An object
  // shrunk to half size still counts as 1.
  const float squared = std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d);
  return squared > 1.0f ? std::sqrt(squared) : 1.0f;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The length test must come first, since this form of std::equal reads as many characters from b
  // as a has. The casts are needed because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

Vec2 SpriteRenderer::Size() const {
  if (m_size) return *m_size;
  return m_sprite ? m_sprite->Size() : Vec2{};
}

LocalBounds SpriteRenderer::Bounds() const {
  if (!m_sprite) return {};
  const Vec2 size = m_drawMode == SpriteDrawMode::Sliced ? Size() : m_sprite->Size();
  const Vec2 pivot = m_sprite->Pivot();
  // The pivot lands on the local origin: width 2 with pivot 0.25 runs from -0.5 to 1.5.
  LocalBounds b{-pivot.x * size.x, -pivot.y * size.y, 0, 0};
  b.x1 = b.x0 + size.x;
  b.y1 = b.y0 + size.y;
  // Negating swaps the ends, so they trade places to keep x0 the lower one: -0.5 to 1.5 becomes
  // -1.5 to 0.5.
  if (m_flipX) b = {-b.x1, b.y0, -b.x0, b.y1};
  if (m_flipY) b = {b.x0, -b.y1, b.x1, -b.y0};
  return b;
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!m_sprite || m_color.a <= 0.0f) return;
  const Sprite& sprite = *m_sprite;
  const Affine localToWorld = GetTransform().LocalToWorld();
  // The right-hand map applies first: local to world, then world to pixels.
  const Affine m = context.WorldToPixels() * localToWorld;

  // Columns and rows of the grid in local units (before flips) and in texture coordinates.
  const bool sliced = m_drawMode == SpriteDrawMode::Sliced;
  const Vec2 size = sliced ? Size() : sprite.Size();
  const Vec2 pivot = sprite.Pivot();
  const UvRect uv = sprite.Uv();
  const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
  const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
  // The inner columns and rows start as copies of the outer ones and get their own values only for
  // a grid.
  float xs[4] = {x0, x0, x1, x1}, us[4] = {uv.u0, uv.u0, uv.u1, uv.u1};
  float ys[4] = {y1, y1, y0, y0}, vs[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
  const bool grid = sliced && sprite.HasBorder();
  if (grid) {
    const SpriteBorder& border = sprite.Border();
    const float ppu = sprite.PixelsPerUnit();
    float left = border.left / ppu, right = border.right / ppu;
    float bottom = border.bottom / ppu, top = border.top / ppu;
    // Only the positions shrink. The texture coordinates below use the full border widths, so a
    // squeezed corner still shows its whole art, just smaller.
    Fit(left, right, std::fabs(size.x));
    Fit(bottom, top, std::fabs(size.y));
    const float texW = static_cast<float>(sprite.GetTexture()->Width());
    const float texH = static_cast<float>(sprite.GetTexture()->Height());
    xs[1] = x0 + left;
    xs[2] = x1 - right;
    // Border widths are source pixels, so dividing by the whole texture's width, not the
    // rectangle's, gives steps on the same scale as the sprite's coordinates.
    us[1] = uv.u0 + border.left / texW;
    us[2] = uv.u1 - border.right / texW;
    ys[1] = y1 - top;
    ys[2] = y0 + bottom;
    vs[1] = uv.v0 + border.top / texH;
    vs[2] = uv.v1 - border.bottom / texH;
  }
  const float fx = m_flipX ? -1.0f : 1.0f;
  const float fy = m_flipY ? -1.0f : 1.0f;

  Vertex vertices[16];
  int count = 0;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  const int step = grid ? 1 : 3;  // the simple quad uses the outer columns and rows only
  for (int j = 0; j < 4; j += step) {
    for (int i = 0; i < 4; i += step) {
      // Flips touch positions only and leave texture coordinates alone, which mirrors the picture
      // about the object's origin.
      const Vec3 p = m.Apply({xs[i] * fx, ys[j] * fy, 0});
      vertices[count++] = Vertex{p.x, p.y, us[i], vs[j], m_color};
      // The first vertex seeds the box; starting from the zeros would wrongly stretch it to the
      // output's corner.
      if (count == 1) {
        minX = maxX = p.x;
        minY = maxY = p.y;
      } else {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
    }
  }
  // Entirely off screen: skip the device and leave the texture's raster alone.
  RenderDevice& device = context.Device();
  // The last two tests are negated so that a NaN extent is rejected along with a zero one.
  if (maxX < 0.0f || maxY < 0.0f || minX > static_cast<float>(Camera::OutputWidth()) ||
      minY > static_cast<float>(Camera::OutputHeight()) || !(maxX > minX) || !(maxY > minY)) {
    return;
  }
  // The simple quad's vertices were made in grid order (TL, TR, BL, BR); devices take them round.
  if (!grid) std::swap(vertices[2], vertices[3]);

  // Raster pixels wanted per source pixel: 100 camera pixels per unit, object scale 3 and a sprite
  // density of 200 give 1.5.
  const float density =
      context.PixelsPerUnit() * ScaleAtLeastOne(localToWorld) / sprite.PixelsPerUnit();
  Texture& source = *sprite.GetTexture();
  const TextureId texture = source.Acquire(device, density);
  if (texture == kNoTexture) return;
  const Vec2 uvScale = source.UvScale();
  if (uvScale.x != 1.0f || uvScale.y != 1.0f) {
    for (int i = 0; i < count; ++i) {
      vertices[i].u *= uvScale.x;
      vertices[i].v *= uvScale.y;
    }
  }
  if (grid) {
    device.DrawTriangles(texture, vertices, 16, kSlicedIndices.v, 54);
  } else {
    device.DrawTriangles(texture, vertices, 4, kSimpleIndices, 6);
  }
}

void SpriteRenderer::Load(const FieldReader& fields) {
  Renderer::Load(fields);
  if (fields.Has("sprite")) {
    // A field that is present but empty clears the sprite, and so does a path that fails to load;
    // a missing field keeps the current one.
    const std::string path = fields.String("sprite");
    m_sprite = path.empty() ? nullptr : Sprites::Load(path);
  }
  m_color = fields.Colour("color", m_color);
  m_flipX = fields.Bool("flipX", m_flipX);
  m_flipY = fields.Bool("flipY", m_flipY);
  if (fields.Has("drawMode")) {
    const nlohmann::json& mode = fields.Raw("drawMode");
    // Names match in any letter case. An unknown name or number is logged and leaves the mode as
    // it was.
    if (mode.is_string() && EqualsIgnoringCase(mode.get<std::string>(), "Simple")) {
      m_drawMode = SpriteDrawMode::Simple;
    } else if (mode.is_string() && EqualsIgnoringCase(mode.get<std::string>(), "Sliced")) {
      m_drawMode = SpriteDrawMode::Sliced;
    } else if (mode.is_number_integer() && (mode.get<int>() == 0 || mode.get<int>() == 1)) {
      m_drawMode = mode.get<int>() == 0 ? SpriteDrawMode::Simple : SpriteDrawMode::Sliced;
    } else {
      Log::Error("render", "%s: drawMode must be \"Simple\" or \"Sliced\"",
                 fields.Context().c_str());
    }
  }
  // Stored in either mode, but it affects drawing only while the mode is Sliced.
  if (fields.Has("size")) m_size = fields.Vector2("size");
}

}  // namespace engine
