/*
 * Draws one world per call: its active cameras are sorted, and each collects the world's active
 * masks, brings its renderer list into draw order and draws it, setting the device clip as needed.
 * Renderer lists are kept per camera from frame to frame and rebuilt when the generation or the
 * qualifying set changes. The mask list is refilled for each camera, because the boxes depend on
 * its pixel map, so ClipFor holds only for the camera being drawn.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/draw_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
bool InWorld(const Component& component, const World& world) {
  // The component lists span all worlds, so each entry is matched to this world by address.
  return component.IsActiveAndEnabled() && &component.Object().GetWorld() == &world;
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  // Spans 0 to 100 and 60 to 160 meet at 60 with width 40; disjoint boxes get width or height 0,
  // never a negative one.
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
  // Must precede the camera loop: DrawCamera reads the size back from Camera for its mask boxes.
  Camera::SetOutputSize(width, height);
  // What the scene before used and this one does not goes now, so that a scene's pictures stay
  // in memory only while a scene shows them.
  if (world.SceneChanges() != m_sceneChanges) {
    m_sceneChanges = world.SceneChanges();
    (void)Sprites::ReleaseUnused();
  }
  if (width != m_lastWidth || height != m_lastHeight) {
    m_lastWidth = width;
    m_lastHeight = height;
    Texture::NoteOutputChanged();
  }
  Texture::TakeRasters();

  m_cameras.clear();
  for (Camera* camera : Camera::All()) {
    if (InWorld(*camera, world)) m_cameras.push_back(camera);
  }
  std::sort(m_cameras.begin(), m_cameras.end(), [](const Camera* a, const Camera* b) {
    if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
    // std::sort is not stable, so the creation index settles equal depths and keeps the order the
    // same every frame.
    return a->CreationIndex() < b->CreationIndex();
  });

  m_stats = {};
  if (m_cameras.empty()) m_device.Clear({0, 0, 0, 1});
  for (std::size_t i = 0; i < m_cameras.size(); ++i) {
    const Camera& camera = *m_cameras[i];
    // The first camera clears whatever its flags say, so no frame starts on old pixels; later ones
    // without SolidColor draw over what is there.
    if (i == 0 || camera.GetClearFlags() == ClearFlags::SolidColor) {
      m_device.Clear(camera.BackgroundColor());
    }
    DrawCamera(camera, world);
    ++m_stats.cameras;
  }
  // Lists of cameras that did not draw this frame may hold renderers that are gone by the next.
  std::erase_if(m_passes, [this](const Pass& pass) { return pass.frame != m_frame; });
  // Advanced only after the erase above, which compares against the stamp PassFor gave during this
  // frame.
  ++m_frame;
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

  Pass& pass = PassFor(camera);
  Gather(pass, camera, world);

  DrawContext context(m_device, camera, worldToPixels, camera.PixelsPerUnit());
  std::optional<PixelRect> current;
  for (const Item& item : pass.items) {
    const std::optional<PixelRect> clip = m_masks.empty() ? std::nullopt : ClipFor(*item.renderer);
    // An empty box means fully cut, so the draw is skipped; nullopt means no mask applies.
    if (clip && clip->IsEmpty()) continue;
    if (clip != current) {
      m_device.SetClip(clip);
      current = clip;
    }
    item.renderer->Draw(context);
    ++m_stats.drawn;
  }
  // The next camera starts by assuming no clip is set, so the device must be left that way.
  if (current) m_device.SetClip(std::nullopt);
}

RenderSystem::Pass& RenderSystem::PassFor(const Camera& camera) {
  for (Pass& pass : m_passes) {
    if (pass.camera == &camera) {
      pass.frame = m_frame;
      return pass;
    }
  }
  Pass& pass = m_passes.emplace_back();
  pass.camera = &camera;
  pass.generation = Renderer::Generation() - 1;  // never matches: gathered afresh
  pass.frame = m_frame;
  return pass;
}

void RenderSystem::Gather(Pass& pass, const Camera& camera, const World& world) {
  const auto qualifies = [&](const Renderer& r) {
    return InWorld(r, world) && camera.DrawsLayer(r.Object().Layer());
  };
  const auto key = [](Item& item) {
    const float depth = item.renderer->SortDepth();
    item.order = item.renderer->SortingOrder();
    // A NaN would break the ordering's strictness (and std::sort with it).
    item.depth = std::isnan(depth) ? 0.0f : depth;
  };
  const auto before = [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    // Larger depth draws first, so smaller depth ends up on top. Order 0 at depth 5, order 0 at
    // depth 2, then order 1 at depth 9 is a correct sequence.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.creation < b.creation;
  };

  // Cached renderer pointers are followed only when the generation matches.
  bool reuse = pass.generation == Renderer::Generation();
  if (reuse) {
    std::size_t qualifying = 0;
    for (const Renderer* renderer : Renderer::All()) qualifying += qualifies(*renderer) ? 1 : 0;
    // Equal counts alone could hide a swap, one renderer leaving as another joins. Five qualifying
    // and five cached, with each cached one still qualifying, means the same set.
    reuse = qualifying == pass.items.size();
    for (std::size_t i = 0; reuse && i < pass.items.size(); ++i) {
      reuse = qualifies(*pass.items[i].renderer);
      // Order and depth can change without the set changing, so keys are read again each frame.
      key(pass.items[i]);
    }
  }
  if (!reuse) {
    pass.generation = Renderer::Generation();
    pass.items.clear();
    for (Renderer* renderer : Renderer::All()) {
      if (!qualifies(*renderer)) continue;
      Item item{0, 0.0f, renderer->CreationIndex(), renderer};
      key(item);
      pass.items.push_back(item);
    }
  }
  // The check is linear, so a list whose order held since the last frame skips the sort.
  if (!std::is_sorted(pass.items.begin(), pass.items.end(), before)) {
    std::sort(pass.items.begin(), pass.items.end(), before);
  }
}

std::optional<PixelRect> RenderSystem::ClipFor(const Renderer& renderer) const {
  std::optional<PixelRect> clip;
  // Climbs from the renderer's own object to the root, narrowing the box at each mask met, several
  // on one object included.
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
