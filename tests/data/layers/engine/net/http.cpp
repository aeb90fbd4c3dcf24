#include <curl/curl.h>

#include "engine/core/log.h"
