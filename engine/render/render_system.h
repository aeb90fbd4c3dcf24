#pragma once
// Draws a world through a RenderDevice, one frame per Render call:
//   - the output size is read from the device and handed to the cameras (and, when it changed,
//     to the textures, which then settle their rasters to the new density);
//   - every enabled camera on an active object of the world draws, in increasing depth (then
//     creation order); the first clears the frame;
//   - each camera draws the enabled renderers on active objects whose layer it shows, ordered by
//     sorting order (lower first), depth (larger world z, farther, first), then creation order;
//   - a renderer under a ClipMask is cut to the mask's screen rectangle (intersected when nested)
//     and skipped when that rectangle is empty.
// Render does not present, so a caller can read the pixels back first. The frame path allocates
// nothing once its lists have grown to the scene's size.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class Camera;
class ClipMask;
class GameObject;
class Renderer;
class World;

class RenderSystem {
 public:
  explicit RenderSystem(RenderDevice& device);

  [[nodiscard]] RenderDevice& Device() const { return m_device; }

  void Render(World& world);

  struct Stats {
    int cameras = 0;
    int drawn = 0;  // renderer draws, summed over cameras
  };
  [[nodiscard]] const Stats& LastFrame() const { return m_stats; }

 private:
  struct Item {
    int order;
    float depth;
    std::uint64_t creation;
    Renderer* renderer;
  };
  // One camera's ordered list, kept from frame to frame: while no renderer was made or destroyed
  // and the same ones qualify, only their keys are refreshed and the order re-checked.
  struct Pass {
    const Camera* camera = nullptr;
    std::uint64_t generation = 0;
    std::uint64_t frame = 0;
    std::vector<Item> items;
  };
  struct ActiveMask {
    const GameObject* object;
    PixelRect rect;
  };

  void DrawCamera(const Camera& camera, const World& world);
  // Fills the pass's items with the renderers the camera draws, in draw order.
  void Gather(Pass& pass, const Camera& camera, const World& world);
  [[nodiscard]] Pass& PassFor(const Camera& camera);
  // The clip for a renderer: nullopt when no mask encloses it.
  [[nodiscard]] std::optional<PixelRect> ClipFor(const Renderer& renderer) const;

  RenderDevice& m_device;
  std::uint64_t m_sceneChanges = 0;
  int m_lastWidth = -1;
  int m_lastHeight = -1;
  Stats m_stats;
  std::vector<Camera*> m_cameras;
  std::uint64_t m_frame = 0;
  std::vector<Pass> m_passes;
  std::vector<ActiveMask> m_masks;
};

}  // namespace engine
