#pragma once
// Where a block of text sits relative to its object's origin (anchor), and how its lines line up
// with each other (alignment). The anchor values are the numbers scene data and the SDK use:
// 0 upper left ... 4 middle centre ... 8 lower right.

#include <optional>
#include <string_view>

namespace engine {

class FieldReader;

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// 0 for left, 0.5 for centre, 1 for right: the share of the block's width left of the origin.
[[nodiscard]] float HorizontalFactor(TextAnchor anchor);
// 0 for upper, 0.5 for middle, 1 for lower: the share of the block's height above the origin.
[[nodiscard]] float VerticalFactor(TextAnchor anchor);
[[nodiscard]] float AlignmentFactor(TextAlignment alignment);

// A number 0..8, or a name in any case with or without separators ("MiddleLeft", "middle_left").
[[nodiscard]] std::optional<TextAnchor> TextAnchorFromName(std::string_view name);
[[nodiscard]] std::optional<TextAlignment> TextAlignmentFromName(std::string_view name);
// Field readers for either form; an absent or unknown value gives the fallback (unknown logged).
[[nodiscard]] TextAnchor ReadTextAnchor(const FieldReader& fields, std::string_view name,
                                        TextAnchor fallback);
[[nodiscard]] TextAlignment ReadTextAlignment(const FieldReader& fields, std::string_view name,
                                              TextAlignment fallback);

}  // namespace engine
