#pragma once
#include "engine/core/log.h"
#include "game/levels/garden/c_garden.h"
