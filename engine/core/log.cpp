/*
 * Formats diagnostic lines and hands them to the sink, or to standard error when there is none.
 * The levelled functions share Write, while Line skips both level and prefix. One mutex guards the
 * level, the sink and the output, so lines do not mix. The sink is called with that mutex held and
 * therefore must not log or change the settings itself.
 */
#include "engine/core/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}
LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Write(LogLevel level, const char* subsystem, const char* format, va_list args) {
  char text[2048];
  // Longer text is cut to 2047 characters plus the terminator. Formatting happens before the lock,
  // so threads do not wait for each other's.
  std::vsnprintf(text, sizeof text, format, args);
  const std::lock_guard lock(LogMutex());
  if (level < g_level) return;
  if (g_sink) {
    g_sink(level, subsystem, text);
    return;
  }
  std::fprintf(stderr, "[kg] %s %s: %s\n", LevelName(level), subsystem, text);
}

}  // namespace

// Must expand inside the variadic function itself, because va_start needs its last named
// parameter, format.
#define KG_LOG_BODY(level)               \
  va_list args;                          \
  va_start(args, format);                \
  Write(level, subsystem, format, args); \
  va_end(args)

void Log::Debug(const char* subsystem, const char* format, ...) {
  KG_LOG_BODY(LogLevel::Debug);
}
void Log::Info(const char* subsystem, const char* format, ...) {
  KG_LOG_BODY(LogLevel::Info);
}
void Log::Warning(const char* subsystem, const char* format, ...) {
  KG_LOG_BODY(LogLevel::Warning);
}
void Log::Error(const char* subsystem, const char* format, ...) {
  KG_LOG_BODY(LogLevel::Error);
}
#undef KG_LOG_BODY

void Log::Line(std::string_view text) {
  const std::lock_guard lock(LogMutex());
  if (g_sink) {
    g_sink(LogLevel::Info, "", text);
    return;
  }
  // A string_view need not end in a null, so the length is passed explicitly.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void Log::SetLevel(LogLevel level) {
  const std::lock_guard lock(LogMutex());
  g_level = level;
}

void Log::SetSink(Sink sink) {
  const std::lock_guard lock(LogMutex());
  g_sink = std::move(sink);
}

namespace detail {
// Takes no lock, so it can report even when the failing thread already holds the log mutex.
void AssertFailed(const char* cond, const char* msg, const char* file, int line) {
  std::fprintf(stderr, "[kg] assertion failed: %s (%s) at %s:%d\n", msg, cond, file, line);
  std::abort();
}
}  // namespace detail

}  // namespace engine
