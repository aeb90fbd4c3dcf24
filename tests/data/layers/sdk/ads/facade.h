#pragma once
#include "sdk/views/view.h"
#include "game/player.h"
