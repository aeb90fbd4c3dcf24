#pragma once
// Prepares a raster for filtered drawing: fully transparent pixels next to visible ones take the
// colour of their visible neighbours (two pixels deep), alpha untouched. Filtering blends a
// texel with its neighbours, transparent ones included; left black (as rasterizers leave them),
// they would darken every anti-aliased edge into a grey fringe. Pure: safe on any thread.

#include "engine/render/image.h"

namespace engine {

void BleedIntoTransparent(Image& image);

}  // namespace engine
