#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/draw_context.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
bool InWorld(const Component& component, const World& world) {
  return component.IsActiveAndEnabled() && &component.Object().GetWorld() == &world;
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width);
  const int y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

RenderSystem::RenderSystem(RenderDevice& device) : m_device(device) {}

void RenderSystem::Render(World& world) {
  const int width = m_device.OutputWidth();
  const int height = m_device.OutputHeight();
  Camera::SetOutputSize(width, height);
  if (width != m_lastWidth || height != m_lastHeight) {
    m_lastWidth = width;
    m_lastHeight = height;
    Texture::NoteOutputChanged();
  }

  m_cameras.clear();
  for (Camera* camera : Camera::All()) {
    if (InWorld(*camera, world)) m_cameras.push_back(camera);
  }
  std::sort(m_cameras.begin(), m_cameras.end(), [](const Camera* a, const Camera* b) {
    if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
    return a->CreationIndex() < b->CreationIndex();
  });

  m_stats = {};
  if (m_cameras.empty()) m_device.Clear({0, 0, 0, 1});
  for (std::size_t i = 0; i < m_cameras.size(); ++i) {
    const Camera& camera = *m_cameras[i];
    if (i == 0 || camera.GetClearFlags() == ClearFlags::SolidColor) {
      m_device.Clear(camera.BackgroundColor());
    }
    DrawCamera(camera, world);
    ++m_stats.cameras;
  }
  Texture::EndFrame();
}

void RenderSystem::DrawCamera(const Camera& camera, const World& world) {
  const Affine worldToPixels = camera.WorldToPixels();
  const int width = Camera::OutputWidth();
  const int height = Camera::OutputHeight();

  m_masks.clear();
  for (const ClipMask* mask : ClipMask::All()) {
    if (InWorld(*mask, world)) {
      m_masks.push_back({&mask->Object(), mask->ScreenRect(worldToPixels, width, height)});
    }
  }

  m_items.clear();
  for (Renderer* renderer : Renderer::All()) {
    if (!InWorld(*renderer, world) || !camera.DrawsLayer(renderer->Object().Layer())) continue;
    const float depth = renderer->SortDepth();
    // A NaN would break the ordering's strictness (and std::sort with it).
    m_items.push_back({renderer->SortingOrder(), std::isnan(depth) ? 0.0f : depth,
                       renderer->CreationIndex(), renderer});
  }
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.creation < b.creation;
  });

  DrawContext context(m_device, camera, worldToPixels, camera.PixelsPerUnit());
  std::optional<PixelRect> current;
  for (const Item& item : m_items) {
    const std::optional<PixelRect> clip = m_masks.empty() ? std::nullopt : ClipFor(*item.renderer);
    if (clip && clip->IsEmpty()) continue;
    if (clip != current) {
      m_device.SetClip(clip);
      current = clip;
    }
    item.renderer->Draw(context);
    ++m_stats.drawn;
  }
  if (current) m_device.SetClip(std::nullopt);
}

std::optional<PixelRect> RenderSystem::ClipFor(const Renderer& renderer) const {
  std::optional<PixelRect> clip;
  for (const Transform* t = &renderer.GetTransform(); t != nullptr; t = t->Parent()) {
    const GameObject* object = &t->Object();
    for (const ActiveMask& mask : m_masks) {
      if (mask.object != object) continue;
      clip = clip ? Intersect(*clip, mask.rect) : mask.rect;
    }
  }
  return clip;
}

}  // namespace engine
