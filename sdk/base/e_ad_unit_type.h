#pragma once
// The kinds of ad unit, by the number the servers use for them, with their texts (which also
// name the stored fallback scenarios). _SELECT asks for all types at once. Every number other
// than -2 and 0..4 (-1 included) stands for _ERROR.

#include <cstdint>
#include <string>

namespace Vemu {

class EAdUnitType {
 public:
  enum E : std::int32_t {
    _SELECT = -2,
    _BANNER = 0,
    _INTERSTITIAL = 1,
    _REWARD = 2,
    _GAME_TOP = 3,
    _GAME_LIST = 4,
    _ERROR = -99,
  };

  EAdUnitType() = delete;

  // -2 and 0..4 to that type, any other number to _ERROR.
  [[nodiscard]] static E GetName(int _index);
  // The type's number; -99 for anything other than -2 and 0..4.
  [[nodiscard]] static int GetIndex(E _eAdUnitType);
  // "SELECT", "Banner", "Interstitial", "Reward", "gametop", "gamelist"; "Error" otherwise.
  [[nodiscard]] static const char* GetString(E _eAdUnitType);
};

}  // namespace Vemu
