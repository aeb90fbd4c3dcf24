// A base file must see no SDL.
#include <SDL2/SDL.h>

#include "sdk/base/e_gravity.h"
