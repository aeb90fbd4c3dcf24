#pragma once
// One-line diagnostics on the standard error stream, each with a subsystem prefix:
//   [kg] error render: cannot load Art/sun.svg
// Lines from any thread are written whole. Tests can capture lines with SetSink.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view subsystem, std::string_view text)>;

  // printf-style formatting; the text is cut at 2 KiB.
  static void Debug(const char* subsystem, const char* format, ...)
      __attribute__((format(printf, 2, 3)));
  static void Info(const char* subsystem, const char* format, ...)
      __attribute__((format(printf, 2, 3)));
  static void Warning(const char* subsystem, const char* format, ...)
      __attribute__((format(printf, 2, 3)));
  static void Error(const char* subsystem, const char* format, ...)
      __attribute__((format(printf, 2, 3)));

  // A plain line without level or prefix, as the game's own diagnostics want ("Reclama").
  static void Line(std::string_view text);

  // Lines below this level are dropped (default Info).
  static void SetLevel(LogLevel level);
  // Replaces the standard-error writer; an empty sink restores it.
  static void SetSink(Sink sink);
};

}  // namespace engine

// Misuse by a programmer: checked in debug builds, aborts with the message and location.
#ifndef NDEBUG
#define KG_ASSERT(cond, msg)                                                     \
  do {                                                                           \
    if (!(cond)) ::engine::detail::AssertFailed(#cond, msg, __FILE__, __LINE__); \
  } while (false)
#else
#define KG_ASSERT(cond, msg) \
  do {                       \
  } while (false)
#endif

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* cond, const char* msg, const char* file, int line);
}
