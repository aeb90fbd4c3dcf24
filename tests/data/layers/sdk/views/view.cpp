#include "sdk/views/view.h"
#include "sdk/ads/facade.h"
