#pragma once
#include "sdk/seam/e_store_type.h"
