/*
 * Brings the reward caps from an answer to the local store, either alone through Parse or as part
 * of a configuration answer through Read.
 */
#include "sdk/net/t_qurator_reward.h"

#include <string>

#include "engine/core/log.h"
#include "engine/net/json_fields.h"
#include "sdk/net/db_local.h"
#include "sdk/net/net_request.h"

namespace Vemu {

TQurator_Reward TQurator_Reward::Read(const engine::JsonFields& _fields) {
  TQurator_Reward r;
  _fields.Read("I", r.I);
  _fields.Read("D", r.D);
  _fields.Read("S", r.S);
  _fields.Read("N", r.N);
  return r;
}

std::optional<TQurator_Reward> TQurator_Reward::Parse(std::string_view _json) {
  std::string error;
  const std::optional<nlohmann::json> json = engine::JsonFields::Parse(_json, &error);
  // Covers text that is valid JSON but, for example, a list: the parser gives no reason for it,
  // and the report needs one.
  if (json && !json->is_object()) error = "the answer is not a JSON object";
  if (!json || !json->is_object()) {
    NetRequest::CrashErrorIfAny("TQurator_Reward", "Parse", "401", error);
    return std::nullopt;
  }
  return Read(engine::JsonFields(*json));
}

void TQurator_Reward::Apply() const {
  // The caps stored earlier stay in force in this case.
  if (I) return;
  if (IdbLocal* store = dbLocal::_this()) {
    store->SetRewardData(D, S, N);
  } else {
    engine::Log::Error("sdk", "reward caps: no local store");
  }
}

}  // namespace Vemu
