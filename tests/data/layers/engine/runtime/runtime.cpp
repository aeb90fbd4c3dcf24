#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_platform.h"
