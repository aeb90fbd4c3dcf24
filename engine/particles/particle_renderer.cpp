/*
 * Turns the live particles of the ParticleSystem on the same object into quads and submits them in
 * one DrawTriangles call. Draw asks Resolve for a texture, which takes the first it has of an
 * external or already found sprite, a sprite looked up by path, an uploaded image and the soft
 * dot. Creating textures waits for Draw, where a device is known.
 */
#include "engine/particles/particle_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/soft_dot.h"
#include "engine/render/sprite.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {

constexpr int kDotPixels = 64;
constexpr float kDotHardness = 0.55f;

// One lookup shared by all renderers, empty until one is installed; Resolve tests it first because
// calling an empty std::function throws.
ParticleRenderer::SpriteLookup& LookupSlot() {
  static ParticleRenderer::SpriteLookup lookup;
  return lookup;
}

}  // namespace

void ParticleRenderer::SetSpriteLookup(SpriteLookup lookup) {
  LookupSlot() = std::move(lookup);
}

void ParticleRenderer::UseResourceSprites() {
  SetSpriteLookup([](std::string_view path, RenderDevice& device) -> std::optional<ParticleSprite> {
    const auto sprite = Sprites::Load(path);
    if (!sprite) return std::nullopt;
    const auto& texture = sprite->GetTexture();
    const TextureId id = texture->AcquireNow(device, 1.0f);
    if (id == kNoTexture) return std::nullopt;
    UvRect uv = sprite->Uv();
    const Vec2 k = texture->UvScale();
    // Scaled per axis by the texture's factor: u1 = 1 with k.x = 0.5 becomes 0.5.
    uv = {uv.u0 * k.x, uv.v0 * k.y, uv.u1 * k.x, uv.v1 * k.y};
    return ParticleSprite{id, uv, sprite};
  });
}

ParticleRenderer::~ParticleRenderer() {
  ReleaseOwned();
}

void ParticleRenderer::SetTexture(TextureId texture, const UvRect& uv) {
  m_external = {texture, uv, nullptr};
}

void ParticleRenderer::SetImage(Image image) {
  m_external = {};
  m_pendingImage = std::move(image);
}

void ParticleRenderer::UseDot() {
  m_external = {};
  m_pendingImage.reset();
  m_spritePath.clear();
  ReleaseOwned();
}

// May run twice, as from OnDestroy and then the destructor, because the first call resets both
// fields. The remembered device must still exist while a texture is held.
void ParticleRenderer::ReleaseOwned() {
  if (m_ownedDevice != nullptr && m_owned.texture != kNoTexture) {
    m_ownedDevice->DestroyTexture(m_owned.texture);
  }
  m_owned = {};
  m_ownedDevice = nullptr;
}

void ParticleRenderer::OnDestroy() {
  ReleaseOwned();
}

ParticleSprite ParticleRenderer::Resolve(RenderDevice& device) {
  if (m_external.texture != kNoTexture) return m_external;
  if (!m_spritePath.empty() && !m_spriteTried) {
    // Marked before the lookup, so a missing sprite costs one search and one log line, not one per
    // frame. A found one is kept in m_external and returned at the top from then on.
    m_spriteTried = true;
    std::optional<ParticleSprite> found;
    if (LookupSlot()) found = LookupSlot()(m_spritePath, device);
    if (found && found->texture != kNoTexture) {
      m_external = *found;
      return m_external;
    }
    Log::Error("particles", "sprite '%s' not found; particles show dots", m_spritePath.c_str());
  }
  // A texture belongs to the device that made it, so a change of device destroys the old one there
  // before another is made.
  if (m_ownedDevice != &device) ReleaseOwned();
  if (m_pendingImage) {
    ReleaseOwned();
    m_owned.texture = device.CreateTexture(*m_pendingImage);
    m_pendingImage.reset();
  }
  if (m_owned.texture == kNoTexture)
    m_owned.texture = device.CreateTexture(MakeSoftDot(kDotPixels, kDotHardness));
  m_ownedDevice = &device;
  return m_owned;
}

void ParticleRenderer::Draw(DrawContext& context) {
  const ParticleSystem* system = Object().GetComponent<ParticleSystem>();
  // Returning before Resolve means that no texture is made until there are particles to show.
  if (system == nullptr || system->ParticleCount() == 0) return;
  const ParticleSprite sprite = Resolve(context.Device());
  const ParticleSettings& settings = system->Settings();
  // Local positions go through the object's transform first; World ones are world positions
  // already.
  const Affine toPixels = settings.space == ParticleSpace::Local
                              ? context.WorldToPixels() * GetTransform().LocalToWorld()
                              : context.WorldToPixels();

  m_vertices.clear();
  m_indices.clear();
  for (const Particle& p : system->Particles()) {
    const float life = p.Life();
    const float half = 0.5f * p.size * settings.sizeOverLife.Evaluate(life);
    const Color color = p.color * settings.colorOverLife.Evaluate(life) * m_color;
    if (half <= 0.0f || color.a <= 0.0f) continue;
    const float rad = p.rotation * kDegToRad;
    const Vec2 right = Vec2{std::cos(rad), std::sin(rad)} * half;
    const Vec2 up = Vec2{-right.y, right.x};
    const int base = static_cast<int>(m_vertices.size());
    auto corner = [&](Vec2 offset, float u, float v) {
      const Vec3 q = toPixels.Apply(Vec3(p.position + offset));
      m_vertices.push_back(Vertex{q.x, q.y, u, v, color});
    };
    const UvRect& uv = sprite.uv;
    // At rotation 0 the corners run upper left, upper right, lower right, lower left, with v0 on
    // the upper edge.
    corner(up - right, uv.u0, uv.v0);
    corner(up + right, uv.u1, uv.v0);
    corner(right - up, uv.u1, uv.v1);
    corner(Vec2{} - right - up, uv.u0, uv.v1);
    // Two triangles sharing the diagonal from corner 0 to corner 2; base moves the indices past
    // the earlier quads.
    for (const int k : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + k);
  }
  if (m_indices.empty()) return;
  context.Device().DrawTriangles(sprite.texture, m_vertices.data(),
                                 static_cast<int>(m_vertices.size()), m_indices.data(),
                                 static_cast<int>(m_indices.size()));
}

void ParticleRenderer::Load(const FieldReader& fields) {
  Renderer::Load(fields);
  m_spritePath = fields.String("sprite", m_spritePath);
  // Lets a path that failed before be tried again.
  m_spriteTried = false;
  m_color = fields.Colour("color", m_color);
}

}  // namespace engine
