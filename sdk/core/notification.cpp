/*
 * Keeps the list of scheduled reminders in memory and mirrors it as JSON to a file in the data
 * folder. Awake fills the list from that file; adding or removing a reminder changes the list,
 * then queues the whole file anew on the background writer. The identifier of the latest reminder
 * also goes to the preferences, which is how a later run finds the one to remove. Permission,
 * clock and last identifier are shared by the process, while the list and the channel belong to
 * the component.
 */
#include "sdk/core/notification.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/safe_file.h"
#include "engine/runtime/file_writer.h"
#include "sdk/net/thread_timer.h"

namespace Vemu {
namespace {

// Held outside the component, so a host or a test can set it before any Notification exists.
bool g_isPermission = true;
std::function<std::int64_t()> g_now;
int g_lastId = 0;

engine::FileWriter& Writer() {
  static auto* writer = new engine::FileWriter();  // lives until exit, so no write is lost
  return *writer;
}

std::filesystem::path RecordPath() {
  return engine::Preferences::DataDirectory() / Notification::kRecordFile;
}

std::int64_t Now() {
  return g_now ? g_now() : ThreadTimer::GetUnixTimeStampSeconds();
}

std::vector<Notification::Scheduled> Parse(const std::string& _text) {
  std::vector<Notification::Scheduled> list;
  try {
    const nlohmann::json doc = nlohmann::json::parse(_text);
    // A document without "scheduled" gives an empty list and no warning. A field missing from an
    // entry takes its default, but one of the wrong type throws.
    for (const nlohmann::json& e : doc.value("scheduled", nlohmann::json::array())) {
      Notification::Scheduled s;
      s.id = e.value("id", 0);
      s.fireTime = e.value("fireTime", std::int64_t{0});
      s.title = e.value("title", std::string());
      s.text = e.value("text", std::string());
      s.channel = e.value("channel", std::string());
      list.push_back(std::move(s));
    }
  } catch (const nlohmann::json::exception&) {
    engine::Log::Warning("vemu", "Notification: the reminder record is unreadable; starting anew");
    // Entries read before the exception are dropped too, so a damaged record never comes back in
    // part.
    list.clear();
  }
  return list;
}

}  // namespace

void Notification::SetDesktopPermission(bool _isGranted) {
  g_isPermission = _isGranted;
}

void Notification::SetClock(std::function<std::int64_t()> _now) {
  g_now = std::move(_now);
}

bool Notification::Flush() {
  return Writer().Flush();
}

std::vector<Notification::Scheduled> Notification::ReadRecord() {
  // One reminder is scheduled at a time: a record of a megabyte is no record of ours.
  constexpr std::size_t kMaxRecordBytes = 1024 * 1024;
  const engine::SafeFile::ReadResult read = engine::SafeFile::Read(RecordPath(), kMaxRecordBytes);
  if (read.bytes) return Parse(*read.bytes);
  // A missing file is the normal state before the first reminder, so only other failures are
  // logged.
  if (read.error != engine::SafeFile::ReadError::Missing) {
    engine::Log::Warning("vemu", "Notification: %s; starting anew", read.why.c_str());
  }
  return {};
}

void Notification::Awake() {
  // Once at start-up: the reminders scheduled by earlier runs.
  ml_scheduled = ReadRecord();
}

bool Notification::IsAuthorization() const {
  return g_isPermission;
}

void Notification::RequestAuthorization(DL_OnDone _onDone) {
  // Nothing is asked of the user: the callback runs at once, granted or not, and the caller learns
  // the result from IsAuthorization.
  if (!g_isPermission) engine::Log::Info("vemu", "Notification: permission not granted");
  if (_onDone) _onDone();
}

void Notification::RegisterNotificationChannel(std::string_view _channel_id,
                                               std::string_view _channel_name,
                                               std::string_view _channel_description) {
  // Kept in memory only, so each run registers its channel before AddNotification; otherwise the
  // reminder carries an empty one.
  m_channelId = _channel_id;
  (void)_channel_name;  // the desktop shows no channel settings
  (void)_channel_description;
}

void Notification::AddNotification(std::string_view _title, std::string_view _desc,
                                   int _timeInWait) {
  Scheduled s;
  // Identifiers stay unique across runs: they start from the clock and count up.
  g_lastId = std::max(g_lastId + 1, static_cast<int>(Now() % 1000000000));
  // With the clock at 1700000123 the first identifier is 700000123, and a second reminder within
  // that second gets 700000124. The remainder keeps the value inside an int.
  s.id = g_lastId;
  s.fireTime = Now() + _timeInWait;
  s.title = _title;
  s.text = _desc;
  s.channel = m_channelId;
  ml_scheduled.push_back(s);
  WriteRecord();
  engine::Preferences::SetInt(mk_notification, s.id);
  engine::Preferences::Save();
}

void Notification::RemoveScheduledNotification() {
  // With no identifier stored nothing was scheduled through us: nothing is cancelled.
  if (!engine::Preferences::HasKey(mk_notification)) return;
  const int id = engine::Preferences::GetInt(mk_notification);
  // An identifier no longer in the list erases nothing; the stored key is still deleted below.
  std::erase_if(ml_scheduled, [id](const Scheduled& _s) { return _s.id == id; });
  WriteRecord();
  engine::Preferences::DeleteKey(mk_notification);
  engine::Preferences::Save();
}

void Notification::WriteRecord() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Scheduled& s : ml_scheduled) {
    list.push_back({{"id", s.id},
                    {"fireTime", s.fireTime},
                    {"title", s.title},
                    {"text", s.text},
                    {"channel", s.channel}});
  }
  // A second instance (or a folder refused) saves nothing, as for the preferences.
  if (engine::Preferences::IsReadOnly()) return;
  // The replace handler turns invalid UTF-8 in a title or text into a replacement character, where
  // the default handler would throw.
  Writer().Write(RecordPath(), nlohmann::json{{"scheduled", list}}.dump(
                                   2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Vemu
