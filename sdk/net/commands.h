#pragma once
// The commands of the SDK's servers: what each request is, and the URL path it is sent to. The
// request layer keeps the command of every request and routes by it; the numbers are fixed (the
// servers and the stored records never see them, but the gaps are kept so that they stay stable).

#include <cstdint>

namespace Vemu {

class Commands {
 public:
  enum E : std::int32_t {
    _QURATOR_INIT = 0,
    _QURATOR_SCENARIO_GET = 1,
    _QURATOR_RESERVE = 2,
    _SESSION_TIME = 3,
    _EVENT_INSTALL = 4,
    _EVENT_RATE_APP = 5,
    _EVENT_ON_LOADED = 11,
    _EVENT_LOAD_FAILED = 12,
    _EVENT_SHOWING = 13,
    _EVENT_SHOW_ERROR = 14,
    _EVENT_CLICK = 15,
    _EVENT_REWARD = 16,
    _CRASH_REPORT = 17,
    _EVENTS = 18,
  };

  Commands() = delete;

  // The URL path of a command ("/init"); "" for the reserve (it has its own URL) and for any
  // value outside the table.
  [[nodiscard]] static const char* GetValue(E _enumName);
  // The member's name ("_QURATOR_INIT"), for log lines; "?" outside the table.
  [[nodiscard]] static const char* GetName(E _enumName);
};

}  // namespace Vemu
