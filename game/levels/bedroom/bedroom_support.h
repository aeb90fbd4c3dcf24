#pragma once
// What the bedroom's level and items share: the click gate as they use it, their one-shot sounds,
// readers for the tables their scene data gives (curves, positions, sprites, each checked for its
// expected length where it is read), and a bounded look-up into those tables.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/vec.h"

namespace engine {
class FieldReader;
class Sprite;
}  // namespace engine

namespace game::bedroom {

// Whether taps are allowed (C_UI::m_clik).
[[nodiscard]] bool f_Clik();
// Closes the click gate.
void f_CloseClik();
// Opens the click gate, except while a change of level is in progress: the next level opens it.
void f_OpenClik();
// A one-shot sound of the sound controller's table, if there is one.
void f_Saund(int _id);

// The tables of a scene field; a length other than _count (when _count > 0) is logged with the
// field's place. Malformed elements are logged and left out.
[[nodiscard]] std::vector<engine::AnimationCurve> ReadCurves(const engine::FieldReader& _fields,
                                                             std::string_view _name,
                                                             std::size_t _count);
[[nodiscard]] std::vector<engine::Vec3> ReadPositions(const engine::FieldReader& _fields,
                                                      std::string_view _name, std::size_t _count);
[[nodiscard]] std::vector<std::shared_ptr<const engine::Sprite>> ReadSprites(
    const engine::FieldReader& _fields, std::string_view _name, std::size_t _count);
// Logs a reference table of another length than _count.
void CheckCount(const engine::FieldReader& _fields, std::string_view _name, std::size_t _size,
                std::size_t _count);

// Element _i of a table, or a value-initialised one (null) outside it.
template <class T>
[[nodiscard]] T At(const std::vector<T>& _table, int _i) {
  if (_i < 0 || static_cast<std::size_t>(_i) >= _table.size()) return T{};
  return _table[static_cast<std::size_t>(_i)];
}

}  // namespace game::bedroom
