#pragma once
// The SDK's daily reminder as other services ask for it: schedule one with these values, in place
// of any scheduled before. Main thread only.

#include <string_view>

namespace Vemu {

class IVemuNotification {
 public:
  IVemuNotification() = default;
  IVemuNotification(const IVemuNotification&) = delete;
  IVemuNotification& operator=(const IVemuNotification&) = delete;
  virtual ~IVemuNotification() = default;

  virtual void AddNotification(int _timeInWait, std::string_view _title,
                               std::string_view _desc) = 0;
};

}  // namespace Vemu
