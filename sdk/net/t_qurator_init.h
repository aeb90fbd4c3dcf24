#pragma once
// The configuration answer (also the reserve server's copy): global settings, reward caps,
// rate-app settings and an error text. Its scenario list "Q" is read separately, as a scenario
// answer (TQurator_Scenario).

#include <string>
#include <string_view>

#include "sdk/net/t_global_setting.h"
#include "sdk/net/t_qurator_reward.h"
#include "sdk/net/t_rate.h"

namespace Vemu {

struct TQurator_Init {
  TGlobalSetting G;
  TQurator_Reward R;
  TRate A;  // read, not applied here
  std::string E;

  // Reads the answer and applies it; true when nothing failed. An answer that is not a JSON
  // object, or that lacks the "G" or "R" object, fails (without a report) and changes nothing.
  // An answer with an error text "E" applies nothing but still counts as read.
  [[nodiscard]] static bool Parse(std::string_view _json);
  // The record of an answer; false as above.
  [[nodiscard]] static bool Read(std::string_view _json, TQurator_Init& _init);
  // Nothing when "E" is not empty; else the reward caps, then the global settings.
  void Apply() const;
};

}  // namespace Vemu
