#pragma once
// The views root as the screens see it: the SDK camera, the screen's edges in the root's space,
// the shared curves, the button colours, text widths, re-layout and re-texting. The root sets the
// slot in its Init; until then _this() is null. Main thread only, except ChangeOrientation, which
// any thread may call (it queues its work on the main-thread dispatcher).

#include "engine/anim/animation_curve.h"
#include "engine/core/color.h"
#include "engine/core/vec.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

namespace Vemu {

class IVemuViews {
 public:
  IVemuViews() = default;
  IVemuViews(const IVemuViews&) = delete;
  IVemuViews& operator=(const IVemuViews&) = delete;
  virtual ~IVemuViews() = default;

  [[nodiscard]] virtual engine::Camera* camera() const = 0;
  // The x of the left screen edge, in the root's local space (negative).
  [[nodiscard]] virtual float xLeft() const = 0;
  // The visible area in world units: (width, 2).
  [[nodiscard]] virtual engine::Vec2 screenFullSize() const = 0;
  [[nodiscard]] virtual const engine::AnimationCurve& acButtonClick() const = 0;
  [[nodiscard]] virtual const engine::AnimationCurve& acMovingChange() const = 0;
  [[nodiscard]] virtual const engine::AnimationCurve& acLerpScroll() const = 0;
  [[nodiscard]] virtual engine::Color GetButtonColorActive() const = 0;
  [[nodiscard]] virtual engine::Color GetButtonColorDisabled() const = 0;
  // The engine's orientation code: 1, 2 portrait; 3, 4 landscape; others change nothing.
  virtual void ChangeOrientation(int _screenOrientation) = 0;
  // Sets every text of every screen in the active language.
  virtual void SetLanguage() = 0;
  // The widest line of the mesh's text, in world units.
  [[nodiscard]] virtual float GetWidthTextMesh(const engine::TextMesh& _textMesh) const = 0;
  // The widest word of the mesh's text, in world units.
  [[nodiscard]] virtual float GetWidthTextMeshWithSpace(
      const engine::TextMesh& _textMesh) const = 0;

  [[nodiscard]] static IVemuViews* _this() { return mi_this; }
  static void Set_this(IVemuViews* _views) { mi_this = _views; }

 private:
  static inline IVemuViews* mi_this = nullptr;
};

}  // namespace Vemu
