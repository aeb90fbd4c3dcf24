#pragma once
// The scenario answer (and "Q" of a configuration answer): one queue of showing rules per ad unit
// type. ParseScenario keeps the queues of the types in use and falls back to the stored scenarios
// when the answer cannot be read; CreateRulesInScenario turns one queue into showing rules.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/a_rule.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/t_queue_ad_unit.h"

namespace Vemu {

struct TQurator_Scenario {
  std::vector<TQueueAdUnit> Q;

  // The answer's queues, or empty with the reason in `_error` when the text is not a JSON object
  // with a "Q" array.
  [[nodiscard]] static std::optional<TQurator_Scenario> Read(std::string_view _json,
                                                             std::string& _error);

  // The queues of the types in use in the ads facade, in answer order. When the answer cannot be
  // read: a crash report ("TQurator_Scenario", "ParseScenario : <type>", "402") unless the caller
  // asked for the stored scenarios (`_isDefault`), and then, for _SELECT, banner, interstitial
  // and reward, the stored fallback queues of banner, interstitial and reward that are in use.
  [[nodiscard]] static std::vector<TQueueAdUnit> ParseScenario(EAdUnitType::E _eAdUnitType,
                                                               std::string_view _json,
                                                               bool _isDefault);

  // The showing rules of one queue, by the ads facade's network flags: a rule of an unknown
  // network or with limit 0 is skipped, one with a price level outside 0..2 too (crash report); a
  // cross-promotion rule gives one rule per creative; the game top gives one rule per game when
  // game offers are on.
  [[nodiscard]] static std::vector<std::shared_ptr<ARule>> CreateRulesInScenario(
      const TQueueAdUnit& _queueAdType);

  // "_BANNER", "_SELECT", ...: the type's member name as the crash reports write it.
  [[nodiscard]] static const char* AdUnitTypeName(EAdUnitType::E _eAdUnitType);
};

}  // namespace Vemu
