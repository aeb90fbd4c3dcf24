#pragma once
// The load-failure codes that client ad units report to their ad unit (OnFailedToLoad). The
// native networks report the codes below; the house loaders report their own codes (100, 103,
// 111, 112, 1001, 1010). An ad unit uses kRefusedLocally for a load it refused itself (a locked
// price level, a unit still busy); that code is never reported to the event server.

#include <cstdint>

namespace Vemu {

struct EAdUnitLoadFailed {
  static constexpr std::int32_t _ERROR_CODE_INTERNAL_ERROR = 0;
  static constexpr std::int32_t _ERROR_CODE_INVALID_REQUEST = 1;
  static constexpr std::int32_t _ERROR_CODE_NETWORK_ERROR = 2;
  static constexpr std::int32_t _ERROR_CODE_NO_FILL = 3;
  static constexpr std::int32_t _ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY = 4;
  static constexpr std::int32_t _ERROR_SERVER = 5;
  static constexpr std::int32_t _ERROR_NOT_INITIALIZED = 6;
  static constexpr std::int32_t _ERROR_INITIALIZE_FAILED = 7;
  static constexpr std::int32_t _ERROR_INVALID_ARGUMENT = 8;
  static constexpr std::int32_t _ERROR_VIDEO_PLAYER_ERROR = 9;
  static constexpr std::int32_t _ERROR_INIT_SANITY_CHECK_FAIL = 10;
  static constexpr std::int32_t _ERROR_AD_BLOCKER_DETECTED = 11;
  static constexpr std::int32_t _ERROR_DEVICE_ID_ERROR = 12;
  static constexpr std::int32_t _ERROR_SHOW_ERROR = 13;
  static constexpr std::int32_t _ERROR_IS_LOCK_LOCAL = 233;
  static constexpr std::int32_t _ERROR = -99;

  static constexpr std::int32_t kRefusedLocally = -9999;
};

}  // namespace Vemu
