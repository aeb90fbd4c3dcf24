#pragma once
// The rate-app answer: when to ask next, the question's id (sent back with the next answer) and
// the least stars worth sending to the store. The process keeps the last answer's values; all
// three start at -1.

#include <string_view>

namespace engine {
class JsonFields;
}

namespace Vemu {

struct TRate {
  int N = -1;
  int Q = -1;
  int R = -1;

  static inline int _RATE_APP_TIME_SHOW_NEXT = -1;
  static inline int _QID = -1;
  static inline int _MIN_COUNT_STAR_FOR_SHOW = -1;

  [[nodiscard]] static TRate Read(const engine::JsonFields& _fields);
  // Reads the answer and keeps its values ("R" of 0 or less as 2); a text that is not a JSON
  // object is reported ("TRate", "Parse", "401") and changes nothing. True when it was read.
  static bool Parse(std::string_view _json);
  // The settings back to -1 (not received); SdkSlots::ResetAll calls it once they are set.
  static void Reset();
};

}  // namespace Vemu
