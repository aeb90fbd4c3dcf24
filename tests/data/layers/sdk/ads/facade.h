#pragma once
#include "sdk/views/view.h"
#include "game/players/player.h"
