#pragma once
#include "game/levels/garden/c_garden.h"
#include "game/core/c_fader.h"
