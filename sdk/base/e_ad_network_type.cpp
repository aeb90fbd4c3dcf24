/*
 * Converts between network numbers, enum values and texts through one table indexed by the
 * network's number. Each lookup is range-checked first, so an unknown number gets an error answer
 * and never reaches the table.
 */
#include "sdk/base/e_ad_network_type.h"

#include <array>

namespace Vemu {
namespace {

struct Entry {
  const char* member;
  const char* text;
};
// Row order must follow the enum's values, since nothing else links them: value 3 reads the fourth
// row, "admob".
constexpr std::array<Entry, 10> kNetworks = {{
    {"_CROSS_PROMOTION", "vemucrosspromotion"},
    {"_EXCHANGE", "vemuexchange"},
    {"_VEMU_ADVERTISING", "vemuadvertising"},
    {"_ADMOB", "admob"},
    {"_FACEBOOK", "facebook"},
    {"_UNITY_ADS", "unityads"},
    {"_HUADS", "huads"},
    {"_APPLOVIN", "applovin"},
    {"_IRON_SOURCE", "ironsource"},
    {"_GAME_OFFERS", "gameoffers"},
}};

bool IsKnown(int value) {
  return value >= 0 && value < static_cast<int>(kNetworks.size());
}

}  // namespace

EAdNetworkType::E EAdNetworkType::GetName(int _index) {
  return IsKnown(_index) ? static_cast<E>(_index) : _ERROR;
}

int EAdNetworkType::GetIndex(E _eAdNetworkType) {
  const int value = static_cast<int>(_eAdNetworkType);
  // An enum value cast from 12 comes back as -99.
  return IsKnown(value) ? value : static_cast<int>(_ERROR);
}

const char* EAdNetworkType::GetString(E _eAdNetworkType) {
  const int value = static_cast<int>(_eAdNetworkType);
  return IsKnown(value) ? kNetworks[static_cast<std::size_t>(value)].text : "error";
}

std::string EAdNetworkType::GetMemberName(E _eAdNetworkType) {
  const int value = static_cast<int>(_eAdNetworkType);
  if (IsKnown(value)) return kNetworks[static_cast<std::size_t>(value)].member;
  // _ERROR is negative and has no row, so it is matched separately; 12 would give "12".
  if (value == _ERROR) return "_ERROR";
  return std::to_string(value);
}

}  // namespace Vemu
