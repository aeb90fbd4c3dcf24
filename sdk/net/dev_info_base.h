#pragma once
// The device and app data that the request layer sends with every request, as first made: the
// fields with their values at construction. DevInfo fills them.

#include <string>

namespace Vemu {

class DevInfoBase {
 public:
  DevInfoBase(const DevInfoBase&) = delete;
  DevInfoBase& operator=(const DevInfoBase&) = delete;
  virtual ~DevInfoBase() = default;

 protected:
  DevInfoBase() = default;

  std::string m_packageName;
  std::string m_storeType = "0";  // the EStoreType number as decimal text
  std::string m_gender = "O";
  int m_yob = 0;  // year of birth
  int m_clientType = 0;
  std::string m_clientId;
  std::string m_operating_system_version = "-987";
  std::string m_bundle_code;
};

}  // namespace Vemu
