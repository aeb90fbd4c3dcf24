/*
 * Two switches map a command to its URL path and to its log name. Neither has a default branch, so
 * a compiler that warns about unhandled enum values can point out a new command missing from one
 * of them. The results are string literals: never null, valid for the whole run and not to be
 * freed.
 */
#include "sdk/net/commands.h"

namespace Vemu {

const char* Commands::GetValue(E _enumName) {
  switch (_enumName) {
    case _QURATOR_INIT:
      return "/init";
    case _QURATOR_SCENARIO_GET:
      return "/gs";
    case _QURATOR_RESERVE:
      // The same result as for an unknown value, so a caller has to recognise the reserve by its
      // command, not by an empty path.
      return "";
    case _SESSION_TIME:
      return "/session";
    case _EVENT_INSTALL:
      return "/install";
    case _EVENT_RATE_APP:
      return "/ETRateApp";
    case _EVENT_ON_LOADED:
      return "/ETAdLoaded";
    case _EVENT_LOAD_FAILED:
      return "/ETLoadFailed";
    case _EVENT_SHOWING:
      return "/ETShow";
    case _EVENT_SHOW_ERROR:
      return "/ETShowError";
    case _EVENT_CLICK:
      return "/ETClick";
    case _EVENT_REWARD:
      return "/ETReward";
    case _CRASH_REPORT:
      return "/report";
    case _EVENTS:
      return "/events";
  }
  return "";
}

const char* Commands::GetName(E _enumName) {
  switch (_enumName) {
    case _QURATOR_INIT:
      return "_QURATOR_INIT";
    case _QURATOR_SCENARIO_GET:
      return "_QURATOR_SCENARIO_GET";
    case _QURATOR_RESERVE:
      return "_QURATOR_RESERVE";
    case _SESSION_TIME:
      return "_SESSION_TIME";
    case _EVENT_INSTALL:
      return "_EVENT_INSTALL";
    case _EVENT_RATE_APP:
      return "_EVENT_RATE_APP";
    case _EVENT_ON_LOADED:
      return "_EVENT_ON_LOADED";
    case _EVENT_LOAD_FAILED:
      return "_EVENT_LOAD_FAILED";
    case _EVENT_SHOWING:
      return "_EVENT_SHOWING";
    case _EVENT_SHOW_ERROR:
      return "_EVENT_SHOW_ERROR";
    case _EVENT_CLICK:
      return "_EVENT_CLICK";
    case _EVENT_REWARD:
      return "_EVENT_REWARD";
    case _CRASH_REPORT:
      return "_CRASH_REPORT";
    case _EVENTS:
      return "_EVENTS";
  }
  // A printable text rather than null, so the result can go straight into a %s.
  return "?";
}

}  // namespace Vemu
