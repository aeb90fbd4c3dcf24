#pragma once
#include "engine/core/log.h"
#include "sdk/seam/i_rodo_zor.h"
#include "sdk/base/e_gravity.h"
#include "game/levels/garden/c_garden.h"
