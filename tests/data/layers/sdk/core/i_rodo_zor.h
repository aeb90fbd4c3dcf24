#pragma once
#include "sdk/core/e_store_type.h"
