#pragma once
// Base of every component that draws (sprites, text, particles). The render system gathers the
// enabled renderers on active objects whose layer a camera draws, orders them by sorting order
// (lower first), then by depth (farther first: larger z is farther from the viewer), then by
// creation, and calls Draw for each camera.

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class DrawContext;

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  // The world depth used for ordering; the object's world z unless a renderer overrides it.
  [[nodiscard]] virtual float SortDepth() const;
  [[nodiscard]] std::uint64_t CreationIndex() const { return m_creationIndex; }

  virtual void Draw(DrawContext& context) = 0;

  void Load(const FieldReader& fields) override;

 private:
  int m_sortingOrder = 0;
  std::uint64_t m_creationIndex;
};

}  // namespace engine
