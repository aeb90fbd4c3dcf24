#pragma once
// The desktop's local-notification service: the desktop has no reminder service of its own, so
// the scheduled reminders are kept as a record in the data folder ("notifications.json": one
// entry per reminder with its identifier, fire time in Unix seconds, title, text and channel),
// which a desktop notifier (or a test) reads. The permission is granted unless a host refuses it
// (SetDesktopPermission).
//
// The record is written by a background writer, never on the frame path; the identifier of the
// scheduled reminder goes to the stored preferences under mk_notification.
//
// A component on the SDK centre's object. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "sdk/base/i_notification.h"

namespace Vemu {

class Notification final : public engine::Component, public INotification {
 public:
  static constexpr std::string_view mk_notification = "rodozor_notification";
  static constexpr std::string_view kRecordFile = "notifications.json";

  struct Scheduled {
    int id = 0;
    std::int64_t fireTime = 0;  // Unix seconds
    std::string title;
    std::string text;
    std::string channel;
  };

  // Whether the desktop grants the permission (default true); for hosts and tests.
  static void SetDesktopPermission(bool _isGranted);
  // The clock of fire times (Unix seconds); null restores the system clock.
  static void SetClock(std::function<std::int64_t()> _now);
  // Waits until every record written so far is on disk (tests, shutdown).
  static bool Flush();
  // The reminders of the record in the data folder, read from disk now (tests, tools).
  [[nodiscard]] static std::vector<Scheduled> ReadRecord();

  void Awake() override;

  // INotification.
  [[nodiscard]] bool IsAuthorization() const override;
  void RequestAuthorization(DL_OnDone _onDone) override;
  void RegisterNotificationChannel(std::string_view _channel_id, std::string_view _channel_name,
                                   std::string_view _channel_description) override;
  void AddNotification(std::string_view _title, std::string_view _desc, int _timeInWait) override;
  void RemoveScheduledNotification() override;

  [[nodiscard]] const std::string& _channelId() const { return m_channelId; }
  [[nodiscard]] const std::vector<Scheduled>& _scheduled() const { return ml_scheduled; }

 private:
  void WriteRecord() const;

  std::string m_channelId;
  std::vector<Scheduled> ml_scheduled;
};

}  // namespace Vemu
