#pragma once
// A 2D affine map (rotation, scale, mirror, translation) with a depth that is offset and scaled
// along with it. World transforms of objects are products of these.

#include <cmath>

#include "engine/core/vec.h"

namespace engine {

struct Affine {
  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty ; z' = zs*z + tz
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  float zs = 1, tz = 0;

  static Affine Trs(Vec3 position, float rotationDeg, Vec3 scale) {
    const float rad = rotationDeg * kDegToRad;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y,
            position.x,   position.y,   scale.z,       position.z};
  }

  [[nodiscard]] Affine operator*(const Affine& o) const {
    return {
        a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, zs * o.zs,         zs * o.tz + tz};
  }
  [[nodiscard]] Vec3 Apply(Vec3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, zs * p.z + tz};
  }
  [[nodiscard]] Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  [[nodiscard]] float Determinant() const { return a * d - b * c; }
  // A singular map (a zero scale) inverts to the identity rather than to infinities.
  [[nodiscard]] Affine Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f || std::fabs(zs) < 1e-12f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), 1.0f / zs, -tz / zs};
  }
};

}  // namespace engine
