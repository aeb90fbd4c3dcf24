#pragma once
#include "sdk/core/i_rodo_zor.h"
