/*
 * Keeps one reminder's title, text and delay and passes them to the platform notification
 * component on the same object. Init comes first, because it finds or adds that component; until
 * then scheduling returns without effect. Both ways of scheduling end in the AddNotification
 * without arguments, which waits for the authorization callback before it touches the schedule.
 */
#include "sdk/core/vemu_notification.h"

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "sdk/core/notification.h"
#include "sdk/views/locales.h"

namespace Vemu {

VemuNotification::~VemuNotification() {
  if (mi_this == this) mi_this = nullptr;
}

void VemuNotification::Init(bool _isAddDefault) {
  // While another instance is registered, this one gets no platform part, so its AddNotification
  // calls do nothing.
  if (mi_this == nullptr) {
    mi_this = this;
    Notification* part = Object().GetComponent<Notification>();
    if (part == nullptr) part = &Object().AddComponent<Notification>();
    mi_notification = part;
  }
  m_timeInWait = kTimeInWaitDefault;
  // In the language the child plays in.
  const std::map<std::string, std::string> texts = Locales::TextsAtStart();
  const auto text = [&texts](const char* _key, const char* _english) {
    const auto found = texts.find(_key);
    // A key that is missing or has an empty translation falls back to the English text.
    return found != texts.end() && !found->second.empty() ? found->second : std::string(_english);
  };
  m_notificationTitle = text("Notificationtitle", "Hello!");
  m_notificationDescription = text("Notificationtext", "It's time to play");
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
  // The members are read when the callback runs, so values changed after the request are the ones
  // scheduled.
  mi_notification->RequestAuthorization([this] {
    if (!mi_notification->IsAuthorization()) return;
    mi_notification->RegisterNotificationChannel(CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION);
    mi_notification->RemoveScheduledNotification();
    mi_notification->AddNotification(m_notificationTitle, m_notificationDescription, m_timeInWait);
  });
}

}  // namespace Vemu
