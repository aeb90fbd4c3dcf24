/*
 * Validates ad unit type numbers in GetName, which the other two methods call first so that all
 * three agree on what is known.
 */
#include "sdk/base/e_ad_unit_type.h"

namespace Vemu {

EAdUnitType::E EAdUnitType::GetName(int _index) {
  // _SELECT is tested apart from the range because -1 lies between it and _BANNER and must become
  // _ERROR.
  return (_index == _SELECT || (_index >= _BANNER && _index <= _GAME_LIST)) ? static_cast<E>(_index)
                                                                            : _ERROR;
}

int EAdUnitType::GetIndex(E _eAdUnitType) {
  return static_cast<int>(GetName(static_cast<int>(_eAdUnitType)));
}

const char* EAdUnitType::GetString(E _eAdUnitType) {
  switch (GetName(static_cast<int>(_eAdUnitType))) {
    case _SELECT:
      return "SELECT";
    case _BANNER:
      return "Banner";
    case _INTERSTITIAL:
      return "Interstitial";
    case _REWARD:
      return "Reward";
    case _GAME_TOP:
      return "gametop";
    case _GAME_LIST:
      return "gamelist";
    case _ERROR:
      break;
  }
  return "Error";
}

}  // namespace Vemu
