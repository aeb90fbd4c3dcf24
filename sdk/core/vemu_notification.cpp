/*
 * Schedules a local reminder through the Notification component on the same object. Init finds or
 * adds that component and sets default texts; both AddNotification forms end in one authorization
 * request, whose callback replaces the earlier reminder.
 */
#include "sdk/core/vemu_notification.h"

#include "engine/core/game_object.h"
#include "sdk/core/notification.h"

namespace Vemu {

VemuNotification::~VemuNotification() {
  if (mi_this == this) mi_this = nullptr;
}

void VemuNotification::Init(bool _isAddDefault) {
  // While one instance is registered, a second one skips this block and keeps mi_notification
  // null, so its AddNotification returns at once.
  if (mi_this == nullptr) {
    mi_this = this;
    Notification* part = Object().GetComponent<Notification>();
    if (part == nullptr) part = &Object().AddComponent<Notification>();
    mi_notification = part;
  }
  m_timeInWait = kTimeInWaitDefault;
  m_notificationTitle = "Hello!";
  m_notificationDescription = "It's time to play";
  if (_isAddDefault) AddNotification();
}

void VemuNotification::AddNotification(int _timeInWait, std::string_view _title,
                                       std::string_view _desc) {
  m_timeInWait = _timeInWait;
  m_notificationTitle = _title;
  m_notificationDescription = _desc;
  AddNotification();
}

void VemuNotification::AddNotification() {
  if (mi_notification == nullptr) return;
  // The title, text and delay are read when the answer arrives, so values changed before then are
  // the ones scheduled.
  mi_notification->RequestAuthorization([this] {
    if (!mi_notification->IsAuthorization()) return;
    mi_notification->RegisterNotificationChannel(CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION);
    mi_notification->RemoveScheduledNotification();
    mi_notification->AddNotification(m_notificationTitle, m_notificationDescription, m_timeInWait);
  });
}

}  // namespace Vemu
