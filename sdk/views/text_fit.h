#pragma once
// Fitting the SDK's texts and buttons to the screen. A label is set at its font size and, when it
// is wider than its box, shrunk down to a floor of that size; when even the floor is too wide it
// is wrapped at the floor size into lines: at blanks, or between any two characters in scripts
// written without blanks (Japanese, Chinese, Thai), never before a combining mark or closing
// punctuation. Every tap target is at least 48 pixels on each side on the screen it is laid out
// for.
//
// Widths are in the text mesh's own local units (its world width over its world x scale), so a
// label on a button measures in the button's units.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace Vemu {

class TextFit {
 public:
  TextFit() = delete;

  // The smallest font size as a share of the one asked for, before wrapping.
  static constexpr float kFloor = 0.7f;
  static constexpr float kMinTapPixels = 48.0f;

  // Sets `_text` at `_fontSize`, shrunk and then wrapped to `_maxWidth` as above; a text that
  // fits keeps its size.
  static void Fit(engine::TextMesh& _mesh, const std::string& _text, int _fontSize, float _maxWidth,
                  float _floor = kFloor);
  // The mesh's width in its own local units.
  [[nodiscard]] static float LocalWidth(const engine::TextMesh& _mesh);
  [[nodiscard]] static float LocalWidth(const engine::TextMesh& _mesh, std::string_view _text);
  // 48 screen pixels in the local units of `_transform` (x and y scale alike, the larger).
  [[nodiscard]] static float MinTap(const engine::Transform& _transform);
  // The lines `_text` breaks into within `_maxWidth` at the mesh's current size.
  [[nodiscard]] static std::vector<std::string> Wrap(const engine::TextMesh& _mesh,
                                                     const std::string& _text, float _maxWidth);
};

}  // namespace Vemu
