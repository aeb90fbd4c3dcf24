/*
 * Reads the app id, then leaves the nine unit ids to the base class.
 */
#include "sdk/base/ad_units_data_full.h"

#include "engine/resources/field_reader.h"

namespace Vemu {

void AdUnitsDataFull::Load(const engine::FieldReader& _fields) {
  m_AppId = _fields.String("m_AppId", m_AppId);
  AdUnitsDataShort::Load(_fields);
}

}  // namespace Vemu
