#pragma once
// A sprite that follows the finger that pressed it, kept inside the play area, and bounces
// gently where it is let go.

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace app {

class DemoDrag : public engine::Component {
 public:
  void Load(const engine::FieldReader& fields) override;
  void Awake() override;
  void OnPointerDown() override;

  [[nodiscard]] bool IsDragging() const { return m_dragging; }

 private:
  engine::Routine IEDrag();
  engine::Routine IESettle();
  [[nodiscard]] engine::Vec2 PointerWorld() const;

  engine::Vec2 m_min{-2.0f, -1.3f};
  engine::Vec2 m_max{2.0f, 1.3f};
  engine::Vec3 m_restScale{1, 1, 1};
  bool m_dragging = false;
};

}  // namespace app
