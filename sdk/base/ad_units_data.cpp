/*
 * Fills the per-network ad-unit records, either from ready-made values or from a template, and
 * makes the platform variants creatable by name. A network whose record the template omits keeps
 * what it had.
 */
#include "sdk/base/ad_units_data.h"

#include "engine/resources/component_registry.h"
#include "engine/resources/field_reader.h"
#include "sdk/base/ad_units_android.h"

namespace Vemu {

void AdUnitsData::SetDummyData(const AdUnitsDataFull& _admob, const AdUnitsDataShort& _facebook,
                               const AdUnitsDataFull& _unityAds, const AdUnitsDataShort& _appLovin,
                               const AdUnitsDataShort& _huAds, const AdUnitsDataFull& _ironSource) {
  (void)_huAds;
  m_admobAds = _admob;
  m_facebookAds = _facebook;
  m_unityAds = _unityAds;
  m_appLovinAds = _appLovin;
  m_ironSource = _ironSource;
}

void AdUnitsData::Load(const engine::FieldReader& fields) {
  // The slot is taken as the short type, but Load is virtual, so the AdMob, Unity and ironSource
  // records still read their app id as well.
  const auto read = [&fields](const char* name, AdUnitsDataShort& slot) {
    if (fields.Has(name)) slot.Load(fields.Record(name));
  };
  read("m_admobAds", m_admobAds);
  read("m_facebookAds", m_facebookAds);
  read("m_unityAds", m_unityAds);
  read("m_appLovinAds", m_appLovinAds);
  read("m_ironSource", m_ironSource);
}

// AdUnitsData itself is not registered; a template has to name one of these four.
void RegisterAdUnitsDataComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  registry.Register<AdUnitsAndroid>("AdUnitsAndroid");
  registry.Register<AdUnitsiOS>("AdUnitsiOS");
  registry.Register<AdUnitsDummyAndroid>("AdUnitsDummyAndroid");
  registry.Register<AdUnitsDummyiOS>("AdUnitsDummyiOS");
}

}  // namespace Vemu
