/*
 * Adds the Huawei record to the shared ad-unit configuration; both methods run the base class
 * first, then handle the one network it leaves out.
 */
#include "sdk/base/ad_units_android.h"

#include "engine/resources/field_reader.h"

namespace Vemu {

void AdUnitsAndroid::SetDummyData(const AdUnitsDataFull& _admob, const AdUnitsDataShort& _facebook,
                                  const AdUnitsDataFull& _unityAds,
                                  const AdUnitsDataShort& _appLovin, const AdUnitsDataShort& _huAds,
                                  const AdUnitsDataFull& _ironSource) {
  AdUnitsData::SetDummyData(_admob, _facebook, _unityAds, _appLovin, _huAds, _ironSource);
  m_huaweiAds = _huAds;
}

void AdUnitsAndroid::Load(const engine::FieldReader& fields) {
  AdUnitsData::Load(fields);
  // A template without this record leaves the current Huawei ids as they are.
  if (fields.Has("m_huaweiAds")) m_huaweiAds.Load(fields.Record("m_huaweiAds"));
}

}  // namespace Vemu
