#pragma once
// The register of the SDK's process-wide slots (DevInfo's, dbLocal's, the curator's, the request
// layer's, the timer's `mi_this`, and static records such as TRate's): each Create tracks its slot
// with the function that empties it (its Destroy), each Destroy forgets it again. ResetAll empties
// every slot still filled, the newest first, so that an object goes before those it was made
// from; the program calls it at shutdown, while the world still stands, and a test calls it for
// a fresh SDK.
//
// Threads: main thread only, like the slots themselves.

#include <cstddef>

namespace Vemu {

class SdkSlots {
 public:
  using Clear = void (*)();

  SdkSlots() = delete;

  // `slot` was filled; `clear` empties it. A slot tracked already keeps its place in the order.
  static void Track(const void* slot, Clear clear);
  // `slot` was emptied by its owner.
  static void Forget(const void* slot);
  // Empties every tracked slot, the newest first. A clear may fill or empty other slots.
  static void ResetAll();
  [[nodiscard]] static std::size_t TrackedCount();
};

}  // namespace Vemu
