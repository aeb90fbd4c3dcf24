#pragma once
// The picture particles show when they have no sprite: a white disc whose edge fades out, so
// that small particles look round and large ones soft. Alpha is 1 inside `hardness` × radius and
// falls smoothly to 0 at the rim.

#include "engine/render/image.h"

namespace engine {

// `size` pixels square (at least 2); `hardness` in [0, 1].
[[nodiscard]] Image MakeSoftDot(int size, float hardness);

}  // namespace engine
