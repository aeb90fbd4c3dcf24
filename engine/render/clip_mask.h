#pragma once
// Cuts everything drawn by the renderers in its object's subtree (its own object included) to a
// rectangle: the mask's local rectangle mapped to the screen by the drawing camera, as the
// axis-aligned pixel box around it. For scrolled content: lists, widgets sliding into view.
// Nested masks intersect. A disabled mask, or one on an inactive object, cuts nothing.

#include <optional>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/render/render_device.h"

namespace engine {

class ClipMask : public Component {
 public:
  ClipMask();
  ~ClipMask() override;

  // The rectangle in the object's local space: its centre and its size.
  [[nodiscard]] Vec2 Center() const { return m_center; }
  void SetCenter(Vec2 center) { m_center = center; }
  [[nodiscard]] Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { m_size = size; }

  // The pixel box of the rectangle under `worldToPixels`, cut to the output.
  [[nodiscard]] PixelRect ScreenRect(const Affine& worldToPixels, int outputWidth,
                                     int outputHeight) const;

  // Fields: center [x, y] (default 0, 0), size [w, h] (default 1, 1).
  void Load(const FieldReader& fields) override;

  // Every mask of the process, enabled or not.
  [[nodiscard]] static const std::vector<ClipMask*>& All();

 private:
  Vec2 m_center{0, 0};
  Vec2 m_size{1, 1};
};

}  // namespace engine
