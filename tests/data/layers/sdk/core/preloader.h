#pragma once
#include "sdk/views/view.h"
#include "sdk/net/db.h"
