#pragma once
// The SDK's one local reminder: a little less than a day after the latest start it invites the
// child to play again. Every start that has the permission replaces the previous reminder, so at
// most one is ever scheduled; without the permission nothing is scheduled and an earlier reminder
// stays. The platform part (INotification) carries it out.
//
// A component that start-up adds to the SDK centre's object when the centre's template turns
// notifications on. Main thread only.

#include <string>

#include "engine/core/component.h"
#include "sdk/base/i_notification.h"
#include "sdk/base/i_vemu_notification.h"

namespace Vemu {

class VemuNotification final : public engine::Component, public IVemuNotification {
 public:
  static constexpr const char* CHANNEL_ID = "rodozor_channel";
  static constexpr const char* CHANNEL_NAME = "Rodozor Notification Center";
  static constexpr const char* CHANNEL_DESCRIPTION = "RodoZor description of the channel";
  static constexpr int kTimeInWaitDefault = 86340;  // 23 h 59 min

  ~VemuNotification() override;

  [[nodiscard]] static IVemuNotification* _this() { return mi_this; }

  // Registers this component, adds the platform part beside it, sets the default reminder and,
  // with `_isAddDefault`, schedules it.
  void Init(bool _isAddDefault);
  // Schedules the current title, text and delay.
  void AddNotification();
  // IVemuNotification: stores the three values and schedules them.
  void AddNotification(int _timeInWait, std::string_view _title, std::string_view _desc) override;

  [[nodiscard]] INotification* _notification() const { return mi_notification; }

 private:
  static inline IVemuNotification* mi_this = nullptr;

  INotification* mi_notification = nullptr;
  std::string m_notificationTitle;
  std::string m_notificationDescription;
  int m_timeInWait = kTimeInWaitDefault;
};

}  // namespace Vemu
