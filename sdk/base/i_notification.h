#pragma once
// The platform's local-notification service as the SDK uses it: the permission, one channel, and
// one scheduled reminder whose identifier is kept under the stored-preferences key
// "rodozor_notification". Main thread only.

#include <string_view>

#include "sdk/seam/dl_on_done.h"

namespace Vemu {

class INotification {
 public:
  INotification() = default;
  INotification(const INotification&) = delete;
  INotification& operator=(const INotification&) = delete;
  virtual ~INotification() = default;

  [[nodiscard]] virtual bool IsAuthorization() const = 0;
  // Asks for the permission if it is not granted (the answer is not awaited), then calls
  // _onDone at once.
  virtual void RequestAuthorization(DL_OnDone _onDone) = 0;
  virtual void RegisterNotificationChannel(std::string_view _channel_id,
                                           std::string_view _channel_name,
                                           std::string_view _channel_description) = 0;
  // Schedules a reminder `_timeInWait` seconds from now and stores its identifier.
  virtual void AddNotification(std::string_view _title, std::string_view _desc,
                               int _timeInWait) = 0;
  // Cancels the reminder whose identifier is stored, if one is, and forgets the identifier.
  virtual void RemoveScheduledNotification() = 0;
};

}  // namespace Vemu
