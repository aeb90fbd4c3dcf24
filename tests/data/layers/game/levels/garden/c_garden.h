#pragma once
#include "game/core/c_fader.h"
#include "game/top/registry.h"
#include "game/players/player.h"
