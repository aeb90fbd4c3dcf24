#pragma once
#include "sdk/net/db.h"
