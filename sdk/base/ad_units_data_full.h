#pragma once
// The configuration of a network that needs an app id: the id and nine ad unit ids. Filled from
// the SDK centre's template.

#include <string>

#include "sdk/base/ad_units_data_short.h"

namespace Vemu {

// Shares the nine ids and their lookup with AdUnitsDataShort; m_AppId comes first in the
// template, as in the record's field order.
class AdUnitsDataFull : public AdUnitsDataShort {
 public:
  std::string m_AppId;

  [[nodiscard]] std::string GetAppId() const override { return m_AppId; }
  void Load(const engine::FieldReader& _fields) override;
};

}  // namespace Vemu
