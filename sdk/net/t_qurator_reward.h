#pragma once
// The reward caps: the answer of a reward event, and "R" of a configuration answer. Unless "I" is
// set, the three values go to the local store, where the reward scenario reads them.

#include <optional>
#include <string_view>

namespace engine {
class JsonFields;
}

namespace Vemu {

struct TQurator_Reward {
  bool I = false;  // the caps are not applied
  int D = 0;       // most rewarded ads per day; negative: no limit
  int S = 0;       // rewarded ads shown in the last 24 hours
  int N = 0;       // Unix seconds of the next rewarded ad

  [[nodiscard]] static TQurator_Reward Read(const engine::JsonFields& _fields);
  // The answer text; a text that is not a JSON object is reported ("TQurator_Reward", "Parse",
  // "401") and gives nothing.
  [[nodiscard]] static std::optional<TQurator_Reward> Parse(std::string_view _json);
  // SetRewardData with "D", "S", "N" unless "I" is set.
  void Apply() const;
};

}  // namespace Vemu
