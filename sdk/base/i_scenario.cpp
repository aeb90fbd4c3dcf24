/*
 * Keeps one scenario pointer per showable ad unit type in a process-wide array, which the static
 * getter and setter reach through the same type-to-slot mapping.
 */
#include "sdk/base/i_scenario.h"

#include <array>

namespace Vemu {
namespace {

// Banner, interstitial, reward, game top.
std::array<IScenario*, 4>& Slots() {
  // Created on first use with all slots null, so a type reads as null until it is set.
  static std::array<IScenario*, 4> slots{};
  return slots;
}

int SlotOf(EAdUnitType::E _eAdUnitType) {
  switch (_eAdUnitType) {
    case EAdUnitType::_BANNER:
      return 0;
    case EAdUnitType::_INTERSTITIAL:
      return 1;
    case EAdUnitType::_REWARD:
      return 2;
    case EAdUnitType::_GAME_TOP:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

IScenario* IScenario::_this(EAdUnitType::E _eAdUnitType) {
  const int slot = SlotOf(_eAdUnitType);
  return slot < 0 ? nullptr : Slots()[static_cast<std::size_t>(slot)];
}

void IScenario::Set_this(EAdUnitType::E _eAdUnitType, IScenario* _scenario) {
  const int slot = SlotOf(_eAdUnitType);
  // Types without a slot, such as _SELECT, are silently ignored.
  if (slot >= 0) Slots()[static_cast<std::size_t>(slot)] = _scenario;
}

}  // namespace Vemu
