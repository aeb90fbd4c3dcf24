/*
 * Turns the text of a scenario answer into queues and a queue into rule objects that can be shown.
 * ParseScenario calls Read on the text, keeps the queues whose ad unit type the ads facade has in
 * use, and goes to the local store only when Read fails. CreateRulesInScenario is a separate step
 * that takes one such queue and asks the facade's network flags which rules to build. Nothing is
 * kept between calls: the flags and the stored scenarios are read afresh each time.
 */
#include "sdk/net/t_qurator_scenario.h"

#include "engine/core/log.h"
#include "engine/net/json_fields.h"
#include "sdk/base/i_rodo_zor_get.h"
#include "sdk/base/rule_cross.h"
#include "sdk/base/rule_game_top.h"
#include "sdk/base/rule_other.h"
#include "sdk/net/db_local.h"
#include "sdk/net/net_request.h"

namespace Vemu {
namespace {

bool IsInUse(const IRodoZorGet& _ads, int _adUnitType) {
  switch (_adUnitType) {
    case EAdUnitType::_BANNER:
      return _ads._bannerIsUse();
    case EAdUnitType::_INTERSTITIAL:
      return _ads._interstitialIsUse();
    case EAdUnitType::_REWARD:
      return _ads._rewardIsUse();
    case EAdUnitType::_GAME_TOP:
      return _ads._gameTopIsUse();
    // _SELECT, _GAME_LIST and unknown numbers end here, so ParseScenario drops a queue that
    // carries one of them.
    default:
      return false;
  }
}

// Networks 1 to 8; the house cross promotion (0) and game offers (9) are handled apart.
bool IsNetworkOn(const IRodoZorGet& _ads, EAdNetworkType::E _network) {
  switch (_network) {
    case EAdNetworkType::_EXCHANGE:
      return _ads._isExchange();
    case EAdNetworkType::_VEMU_ADVERTISING:
      return _ads._isVemuAdvertising();
    case EAdNetworkType::_ADMOB:
      return _ads._isAdmob();
    case EAdNetworkType::_FACEBOOK:
      return _ads._isFacebook();
    case EAdNetworkType::_UNITY_ADS:
      return _ads._isUnityAds();
    case EAdNetworkType::_HUADS:
      return _ads._isHuAds();
    case EAdNetworkType::_APPLOVIN:
      return _ads._isAppLovin();
    case EAdNetworkType::_IRON_SOURCE:
      return _ads._isIronSource();
    // A game offers rule inside a banner, interstitial or reward queue also ends here and gives no
    // showing rule.
    default:
      return false;
  }
}

}  // namespace

std::optional<TQurator_Scenario> TQurator_Scenario::Read(std::string_view _json,
                                                         std::string& _error) {
  const std::optional<nlohmann::json> json = engine::JsonFields::Parse(_json, &_error);
  if (!json) return std::nullopt;
  const engine::JsonFields f(*json);
  // Text that is valid JSON can still fail here, and then the reason is set by hand because the
  // parser had none to give.
  if (!f.IsObject() || !f.HasArray("Q")) {
    _error = "the answer has no scenario list \"Q\"";
    return std::nullopt;
  }
  TQurator_Scenario answer;
  for (const engine::JsonFields& queue : f.Objects("Q")) {
    answer.Q.push_back(TQueueAdUnit::Read(queue));
  }
  return answer;
}

std::vector<TQueueAdUnit> TQurator_Scenario::ParseScenario(EAdUnitType::E _eAdUnitType,
                                                           std::string_view _json,
                                                           bool _isDefault) {
  const IRodoZorGet* ads = IRodoZorGet::_thisGet();
  if (ads == nullptr) {
    engine::Log::Error("sdk", "scenarios: no ads facade, no ad unit type is in use");
    return {};
  }
  std::vector<TQueueAdUnit> queues;
  std::string error;
  if (const std::optional<TQurator_Scenario> answer = Read(_json, error)) {
    for (const TQueueAdUnit& queue : answer->Q) {
      if (IsInUse(*ads, queue.A)) queues.push_back(queue);
    }
    // Returned even when the filter left nothing: the stored scenarios replace an unreadable
    // answer, not one whose types are all switched off.
    return queues;
  }
  // The report carries the parser's reason and the length of the text, not the text itself.
  if (!_isDefault) {
    NetRequest::CrashErrorIfAny("TQurator_Scenario",
                                std::string("ParseScenario : ") + AdUnitTypeName(_eAdUnitType),
                                "402", error + " :: _json.count = " + std::to_string(_json.size()));
  }
  switch (_eAdUnitType) {
    case EAdUnitType::_SELECT:
    case EAdUnitType::_BANNER:
    case EAdUnitType::_INTERSTITIAL:
    case EAdUnitType::_REWARD:
      break;
    default:
      // The game top and the remaining types have no stored fallback; the list is still empty at
      // this point.
      return queues;
  }
  const IdbLocal* store = dbLocal::_this();
  if (store == nullptr) return queues;
  // The requested type only decided whether to come this far; the loop tries all three. A request
  // for _REWARD with banner and reward in use gives the banner queue, then the reward queue, if
  // both stored texts can be read.
  for (const EAdUnitType::E type :
       {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD}) {
    if (!IsInUse(*ads, type)) continue;
    // Each stored text is a single queue object without the "Q" list around it, so it goes
    // straight to TQueueAdUnit. One that cannot be read is skipped and the other types still load.
    const std::optional<nlohmann::json> stored =
        engine::JsonFields::Parse(store->GetScenarioRules(type));
    if (!stored || !stored->is_object()) {
      engine::Log::Warning("sdk", "scenarios: the stored %s scenario cannot be read",
                           EAdUnitType::GetString(type));
      continue;
    }
    queues.push_back(TQueueAdUnit::Read(engine::JsonFields(*stored)));
  }
  return queues;
}

std::vector<std::shared_ptr<ARule>> TQurator_Scenario::CreateRulesInScenario(
    const TQueueAdUnit& _queueAdType) {
  std::vector<std::shared_ptr<ARule>> rules;
  const IRodoZorGet* ads = IRodoZorGet::_thisGet();
  if (ads == nullptr || !_queueAdType.R) return rules;
  if (_queueAdType.A == EAdUnitType::_GAME_TOP) {
    if (!ads->_isGameOffers()) return rules;
    // The network, limit and price level of a game top rule are not looked at here; the whole rule
    // goes to RuleGameTop.
    for (const TRules& rule : *_queueAdType.R) rules.push_back(std::make_shared<RuleGameTop>(rule));
    return rules;
  }
  for (const TRules& rule : *_queueAdType.R) {
    const EAdNetworkType::E network = EAdNetworkType::GetName(rule.A);
    // Tested before the price level, so a rule with limit 0 is dropped without a 403 report. Only
    // 0 is skipped: a negative limit goes on.
    if (network == EAdNetworkType::_ERROR || rule.L == 0) continue;
    if (network == EAdNetworkType::_CROSS_PROMOTION) {
      if (!ads->_isCrossPromotion()) continue;
      // A rule with three creatives gives three RuleCross objects that share U and S; a rule
      // without creatives gives none.
      for (const TBlock& block : rule.B) {
        auto cross = std::make_shared<RuleCross>();
        cross->Set(network, rule.U, rule.S, block);
        rules.push_back(std::move(cross));
      }
    } else if (IsNetworkOn(*ads, network)) {
      // The price level picks one of three ad unit ids: a rule outside them cannot be served.
      if (rule.P < 0 || rule.P > 2) {
        // Reached only when the network is on: price level 3 on a network that is off is dropped
        // without a report.
        NetRequest::CrashErrorIfAny(
            "TQurator_Scenario", "CreateRulesInScenario", "403",
            "rule " + std::to_string(rule.U) + " has price level " + std::to_string(rule.P));
        continue;
      }
      auto other = std::make_shared<RuleOther>();
      other->Set(network, rule);
      rules.push_back(std::move(other));
    }
  }
  return rules;
}

const char* TQurator_Scenario::AdUnitTypeName(EAdUnitType::E _eAdUnitType) {
  switch (EAdUnitType::GetName(_eAdUnitType)) {
    case EAdUnitType::_SELECT:
      return "_SELECT";
    case EAdUnitType::_BANNER:
      return "_BANNER";
    case EAdUnitType::_INTERSTITIAL:
      return "_INTERSTITIAL";
    case EAdUnitType::_REWARD:
      return "_REWARD";
    case EAdUnitType::_GAME_TOP:
      return "_GAME_TOP";
    case EAdUnitType::_GAME_LIST:
      return "_GAME_LIST";
    default:
      return "_ERROR";
  }
}

}  // namespace Vemu
