#pragma once
// A flat box for point queries (Physics2D::OverlapPoint): `size` and `offset` in the object's
// local x/y, carried into the world by the object's transform, so it turns, scales and mirrors
// with the object. It has no depth of its own; queries order overlapping boxes by their
// object's world z. A disabled collider, or one on an inactive object, is never found.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {

class BoxCollider2D final : public Component {
 public:
  BoxCollider2D();
  BoxCollider2D(const BoxCollider2D&) = delete;
  BoxCollider2D& operator=(const BoxCollider2D&) = delete;
  ~BoxCollider2D() override;

  // A negative component counts as its magnitude.
  [[nodiscard]] Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { m_size = size; }
  [[nodiscard]] Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset) { m_offset = offset; }

  // Fields: size [x, y] (default 1), offset [x, y] (default 0), enabled (default true).
  void Load(const FieldReader& fields) override;

  // Whether the world point lies in the box (edges included), geometry only. An object with a
  // zero x or y scale covers no point; its z scale does not matter.
  [[nodiscard]] bool OverlapPoint(Vec2 worldPoint) const;
  // The world z of the box (its object's), by which overlapping boxes are ordered.
  [[nodiscard]] float Depth() const;

  // Creation order, for ordering ties.
  [[nodiscard]] std::uint64_t Serial() const { return m_serial; }

 private:
  Vec2 m_size{1.0f, 1.0f};
  Vec2 m_offset{0.0f, 0.0f};
  std::uint64_t m_serial;
};

}  // namespace engine
