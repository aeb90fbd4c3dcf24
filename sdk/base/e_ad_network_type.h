#pragma once
// The ad networks the SDK knows, by the number the servers use for them, with their text ids.
// Networks 0, 1, 2 and 9 are the SDK's own (house loaders); 3 to 8 are served by the native
// plug-in. Every number outside 0..9 stands for _ERROR.

#include <cstdint>
#include <string>

namespace Vemu {

class EAdNetworkType {
 public:
  enum E : std::int32_t {
    _CROSS_PROMOTION = 0,
    _EXCHANGE = 1,
    _VEMU_ADVERTISING = 2,
    _ADMOB = 3,
    _FACEBOOK = 4,
    _UNITY_ADS = 5,
    _HUADS = 6,
    _APPLOVIN = 7,
    _IRON_SOURCE = 8,
    _GAME_OFFERS = 9,
    _ERROR = -99,
  };

  EAdNetworkType() = delete;

  // 0..9 to that network, any other number to _ERROR.
  [[nodiscard]] static E GetName(int _index);
  // The network's number; -99 for anything outside 0..9.
  [[nodiscard]] static int GetIndex(E _eAdNetworkType);
  // The text id ("admob"); "error" for anything outside 0..9.
  [[nodiscard]] static const char* GetString(E _eAdNetworkType);
  // The member's name as written ("_ADMOB"), as the plug-in's ad class names and crash warnings
  // use it; a number outside the members is its decimal text.
  [[nodiscard]] static std::string GetMemberName(E _eAdNetworkType);
};

}  // namespace Vemu
