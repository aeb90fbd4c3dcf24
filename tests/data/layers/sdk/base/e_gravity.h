#pragma once
#include "sdk/seam/i_rodo_zor.h"
