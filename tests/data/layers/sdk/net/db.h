#pragma once
#include "sdk/base/e_gravity.h"
