#pragma once
// Draws the particles of the ParticleSystem on its object, all in one batch of triangles, each
// particle a square of its size turned by its rotation, tinted by its colour (and the colour over
// its life) times this renderer's colour. A particle shows the soft round dot (made here) unless
// code gives a texture or an image, or scene data names a sprite that the installed sprite
// lookup can find.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/draw_context.h"
#include "engine/render/renderer.h"

namespace engine {

struct ParticleSprite {
  TextureId texture = kNoTexture;
  UvRect uv;
  // What keeps `texture` alive on its device (the sprite it came from), when it is shared.
  std::shared_ptr<const void> owner;
};

class ParticleRenderer : public Renderer {
 public:
  // Turns a sprite's resource path into a texture on a device; installed by the module that owns
  // sprites. Nothing found: empty.
  using SpriteLookup =
      std::function<std::optional<ParticleSprite>(std::string_view path, RenderDevice& device)>;
  static void SetSpriteLookup(SpriteLookup lookup);
  // The program's lookup: sprites of the resource folder (Sprites::Load), each texture made on the
  // device at once at its natural density.
  static void UseResourceSprites();

  ParticleRenderer() = default;
  ~ParticleRenderer() override;

  // A texture owned elsewhere, on the device that draws this renderer.
  void SetTexture(TextureId texture, const UvRect& uv = {});
  // A picture this renderer uploads on its next draw and owns.
  void SetImage(Image image);
  // Back to the soft round dot.
  void UseDot();
  [[nodiscard]] const std::string& SpritePath() const { return m_spritePath; }
  [[nodiscard]] const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }

  void Draw(DrawContext& context) override;
  void OnDestroy() override;
  // Fields: sprite (a resource path), color, and the renderer's sortingOrder.
  void Load(const FieldReader& fields) override;

 private:
  [[nodiscard]] ParticleSprite Resolve(RenderDevice& device);
  void ReleaseOwned();

  ParticleSprite m_external;  // from SetTexture
  std::optional<Image> m_pendingImage;
  std::string m_spritePath;
  bool m_spriteTried = false;
  ParticleSprite m_owned;  // uploaded image or dot
  RenderDevice* m_ownedDevice = nullptr;
  Color m_color = Color::White();
  std::vector<Vertex> m_vertices;
  std::vector<int> m_indices;
};

}  // namespace engine
