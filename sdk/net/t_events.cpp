/*
 * Reads one count from the analytics answer, with 0 for both an unreadable text and a missing
 * "Result".
 */
#include "sdk/net/t_events.h"

#include <string>

#include "engine/net/json_fields.h"
#include "sdk/net/net_request.h"

namespace Vemu {

int TEvents::Parse(std::string_view _json) {
  std::string error;
  const std::optional<nlohmann::json> json = engine::JsonFields::Parse(_json, &error);
  // Valid JSON such as [1] parses without an error text, so the reason is set here.
  if (json && !json->is_object()) error = "the answer is not a JSON object";
  if (!json || !json->is_object()) {
    NetRequest::CrashErrorIfAny("TEvents", "Parse", "401", error);
    return 0;
  }
  TEvents events;
  engine::JsonFields(*json).Read("Result", events.Result);
  return events.Result;
}

}  // namespace Vemu
