/*
 * Keeps the filled slots in order of first tracking and empties them from the back.
 */
#include "sdk/base/sdk_slots.h"

#include <algorithm>
#include <vector>

namespace Vemu {
namespace {

struct Slot {
  const void* slot;
  SdkSlots::Clear clear;
};

std::vector<Slot>& Slots() {
  static std::vector<Slot> slots;
  return slots;
}

}  // namespace

void SdkSlots::Track(const void* _slot, Clear _clear) {
  std::vector<Slot>& slots = Slots();
  const auto it =
      std::find_if(slots.begin(), slots.end(), [_slot](const Slot& s) { return s.slot == _slot; });
  if (it != slots.end()) {
    it->clear = _clear;
    return;
  }
  slots.push_back({_slot, _clear});
}

void SdkSlots::Forget(const void* _slot) {
  std::erase_if(Slots(), [_slot](const Slot& s) { return s.slot == _slot; });
}

void SdkSlots::ResetAll() {
  std::vector<Slot>& slots = Slots();
  while (!slots.empty()) {
    // Copied and removed before the call, since clear may itself call Forget or Track and change
    // the vector. With A and B tracked, if clearing B tracks C, the order is B, C, A.
    const Slot newest = slots.back();
    slots.pop_back();
    newest.clear();
  }
}

std::size_t SdkSlots::TrackedCount() {
  return Slots().size();
}

}  // namespace Vemu
