#pragma once
// Base of every component that draws (sprites, text, particles). The render system gathers the
// enabled renderers on active objects whose layer a camera draws, orders them by sorting order
// (lower first), then by depth (farther first: larger z is farther from the viewer), then by
// creation, and calls Draw for each camera.
//
// Every renderer is listed from construction to destruction (Renderer::All), so the render
// system finds them without walking the scene and subclasses need not chain their hooks.

#include <cstdint>
#include <vector>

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

  // Every renderer of the process, in no particular order.
  [[nodiscard]] static const std::vector<Renderer*>& All();
  // Changes whenever a renderer is made or destroyed, so that lists of renderer pointers kept
  // from an earlier frame are known to hold no dangling ones while it stays the same.
  [[nodiscard]] static std::uint64_t Generation();

 private:
  int m_sortingOrder = 0;
  std::uint64_t m_creationIndex;
  std::size_t m_listIndex;  // place in All(), kept up to date on removal
};

}  // namespace engine
