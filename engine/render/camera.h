#pragma once
// An orthographic camera: it looks along +z from its object's position (rotation turns the view,
// scale is ignored) and shows a world area `orthographicSize` * 2 high, as wide as the output's
// aspect makes it. The render system draws every enabled camera on an active object in order of
// increasing depth; each draws the renderers whose layer is in its culling mask. The first camera
// of a frame always clears the frame (with its background colour); later ones clear only with
// ClearFlags::SolidColor, so an overlay camera uses ClearFlags::Nothing.
//
// Screen positions are pixels of the current output (SetOutputSize, kept by the render system),
// origin top left, y down.

#include <cstdint>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {

enum class ClearFlags { SolidColor, Nothing };

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // Half the view's height in world units (1.5 for the game camera); kept above zero.
  [[nodiscard]] float OrthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float halfHeight);
  // At least this many world units show across (0: no bound): on an output narrower than that,
  // the view grows taller instead, from the very frame the output's size changes, so that no
  // conversion of a point ever sees a view that has not followed the screen yet.
  [[nodiscard]] float MinViewWidth() const { return m_minViewWidth; }
  void SetMinViewWidth(float width) { m_minViewWidth = width > 0 ? width : 0; }
  // The half height shown now: the orthographic size, or more under MinViewWidth.
  [[nodiscard]] float ViewHalfHeight() const;
  // Bit n draws layer n (0 the game, 5 the overlay); all bits by default.
  [[nodiscard]] std::uint32_t CullingMask() const { return m_cullingMask; }
  void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }
  [[nodiscard]] bool DrawsLayer(int layer) const {
    return layer >= 0 && layer < 32 && ((m_cullingMask >> layer) & 1u) != 0;
  }
  // Cameras draw in increasing depth; equal depths in creation order.
  [[nodiscard]] float Depth() const { return m_depth; }
  void SetDepth(float depth) { m_depth = depth; }
  [[nodiscard]] ClearFlags GetClearFlags() const { return m_clearFlags; }
  void SetClearFlags(ClearFlags flags) { m_clearFlags = flags; }
  [[nodiscard]] const Color& BackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }

  // Output width / height.
  [[nodiscard]] static float Aspect();
  // Output pixels per world unit.
  [[nodiscard]] float PixelsPerUnit() const;
  // The visible world area (width, height).
  [[nodiscard]] Vec2 ViewSize() const;
  // World to output pixels (y down); depth passes through unchanged.
  [[nodiscard]] Affine WorldToPixels() const;

  // Pixels to world: z of the input is the distance in front of the camera, and the result lies
  // that far along the view axis. WorldToScreen gives pixels and the distance in front as z.
  [[nodiscard]] Vec3 ScreenToWorld(Vec3 screen) const;
  [[nodiscard]] Vec3 WorldToScreen(Vec3 world) const;

  // The camera on an active object tagged "MainCamera" in the current world, else the first
  // enabled one there; nullptr without any.
  [[nodiscard]] static Camera* Main();
  // Every camera of the process in creation order, enabled or not.
  [[nodiscard]] static const std::vector<Camera*>& All();
  [[nodiscard]] std::uint64_t CreationIndex() const { return m_creationIndex; }

  // The size of the frame cameras draw into; the render system sets it each frame and the
  // window code on a resize. Sizes below 1 count as 1.
  static void SetOutputSize(int width, int height);
  [[nodiscard]] static int OutputWidth();
  [[nodiscard]] static int OutputHeight();

  // Fields: orthographicSize, cullingMask (an int, -1 for all), depth, clearFlags ("SolidColor"
  // or "Nothing"), backgroundColor.
  void Load(const FieldReader& fields) override;

 private:
  [[nodiscard]] Affine View() const;  // world to camera space

  float m_orthographicSize = 1.5f;
  float m_minViewWidth = 0.0f;
  std::uint32_t m_cullingMask = 0xFFFFFFFFu;
  float m_depth = 0.0f;
  ClearFlags m_clearFlags = ClearFlags::SolidColor;
  Color m_backgroundColor{0, 0, 0, 1};
  std::uint64_t m_creationIndex;
};

}  // namespace engine
