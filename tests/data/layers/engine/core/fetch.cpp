#include "engine/core/log.h"

#include <curl/curl.h>
