/*
 * Keeps nine ad unit ids as separate named fields, matching the template, and groups them by type
 * into an array on request.
 */
#include "sdk/base/ad_units_data_short.h"

#include "engine/resources/field_reader.h"

namespace Vemu {

// The position in each array is the price level, so low, medium, high must stay in this order: for
// _REWARD, index 2 is m_rewardHigh.
AdUnitIds AdUnitsDataShort::GetUnitType(EAdUnitType::E _eAdUnitType) const {
  switch (_eAdUnitType) {
    case EAdUnitType::_BANNER:
      return {m_bannerLow, m_bannerMedium, m_bannerHigh};
    case EAdUnitType::_INTERSTITIAL:
      return {m_interstitialLow, m_interstitialMedium, m_interstitialHigh};
    case EAdUnitType::_REWARD:
      return {m_rewardLow, m_rewardMedium, m_rewardHigh};
    default:
      return {};
  }
}

void AdUnitsDataShort::Load(const engine::FieldReader& _fields) {
  const auto read = [&_fields](const char* name, std::string& slot) {
    // The current value doubles as the fallback for an absent field.
    slot = _fields.String(name, slot);
  };
  read("m_bannerLow", m_bannerLow);
  read("m_bannerMedium", m_bannerMedium);
  read("m_bannerHigh", m_bannerHigh);
  read("m_interstitialLow", m_interstitialLow);
  read("m_interstitialMedium", m_interstitialMedium);
  read("m_interstitialHigh", m_interstitialHigh);
  read("m_rewardLow", m_rewardLow);
  read("m_rewardMedium", m_rewardMedium);
  read("m_rewardHigh", m_rewardHigh);
}

}  // namespace Vemu
