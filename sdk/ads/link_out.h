#pragma once
// Every link out of the SDK's ad views and game cards: the address is joined (UrlJoin) and
// opened in the system only after a right answer on the parental gate, on every platform, in
// and out of kids mode. A refused address, a closed gate or a missing gate opens nothing. While
// the gate is up the full-screen touch blockers keep taps from the game. Main thread only.

#include <string_view>

namespace Vemu {

class LinkOut {
 public:
  LinkOut() = delete;

  // _domain + _path through the gate. Returns whether the gate was asked (false: refused).
  static bool Open(std::string_view _domain, std::string_view _path);
};

}  // namespace Vemu
