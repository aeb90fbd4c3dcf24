#pragma once
// The analytics channel's answer: how many of the sent events the server took.

#include <string_view>

namespace Vemu {

struct TEvents {
  int Result = 0;

  // The count; a text that is not a JSON object is reported ("TEvents", "Parse", "401") and
  // counts as 0.
  [[nodiscard]] static int Parse(std::string_view _json);
};

}  // namespace Vemu
