/*
 * Turns the text of the rate-app answer into a TRate and copies its numbers into process-wide
 * statics, which are written only after the whole text has been accepted.
 */
#include "sdk/net/t_rate.h"

#include <string>

#include "engine/net/json_fields.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/net_request.h"

namespace Vemu {

TRate TRate::Read(const engine::JsonFields& _fields) {
  TRate r;
  _fields.Read("N", r.N);
  _fields.Read("Q", r.Q);
  _fields.Read("R", r.R);
  return r;
}

bool TRate::Parse(std::string_view _json) {
  std::string error;
  const std::optional<nlohmann::json> json = engine::JsonFields::Parse(_json, &error);
  if (json && !json->is_object()) error = "the answer is not a JSON object";
  if (!json || !json->is_object()) {
    NetRequest::CrashErrorIfAny("TRate", "Parse", "401", error);
    return false;
  }
  const TRate rate = Read(engine::JsonFields(*json));
  // The address of _QID stands for all three settings; Reset hands the same address to Forget.
  SdkSlots::Track(&_QID, &TRate::Reset);
  _RATE_APP_TIME_SHOW_NEXT = rate.N;
  _QID = rate.Q;
  // R = 0 gives 2, R = 4 stays 4.
  _MIN_COUNT_STAR_FOR_SHOW = rate.R <= 0 ? 2 : rate.R;
  return true;
}

void TRate::Reset() {
  SdkSlots::Forget(&_QID);
  _RATE_APP_TIME_SHOW_NEXT = _QID = _MIN_COUNT_STAR_FOR_SHOW = -1;
}

}  // namespace Vemu
