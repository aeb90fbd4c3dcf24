#include "plugin/plugin.h"
#include <SDL.h>
