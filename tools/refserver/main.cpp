// The reference server as a program: serves the protocol from a data folder on the loopback
// address until SIGTERM or SIGINT, or until --exit-after seconds have passed.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/log.h"
#include "tools/refserver/ref_server.h"

namespace {

// The one thing the signal handler touches: a type that may be written from a handler, and
// volatile so that the wait loop reads it afresh.
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
  g_stop = 1;
}

void Usage() {
  std::fprintf(stderr,
               "usage: refserver [--host 127.0.0.1] [--port 8787] [--data DIR] [--record FILE]\n"
               "                 [--faults FILE] [--exit-after SECONDS] [--quiet]\n"
               "  --port 0 picks a free port; the chosen address is printed on the first line.\n");
}

// Accepts the text only when all of it is a number within min..max; out is left alone otherwise.
// "80x" stops at the x and fails, and a number too large for long is clamped by strtol, which puts
// it above the limits used here. Empty text needs its own test, because strtol ends at the
// terminator there too.
bool ParseInt(std::string_view text, long min, long max, long& out) {
  char* end = nullptr;
  const std::string s(text);
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || end == nullptr || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  refserver::RefServerOptions options;
  options.port = 8787;
  long exitAfter = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option in last place has no value and falls through to the usage text and exit code 2, as
    // does a number out of range.
    const bool hasValue = i + 1 < argc;
    long number = 0;
    if (arg == "--quiet") {
      engine::Log::SetLevel(engine::LogLevel::Warning);
    } else if (arg == "--host" && hasValue) {
      options.host = argv[++i];
    } else if (arg == "--port" && hasValue && ParseInt(argv[i + 1], 0, 65535, number)) {
      options.port = static_cast<int>(number);
      ++i;
    } else if (arg == "--data" && hasValue) {
      options.dataDir = argv[++i];
    } else if (arg == "--record" && hasValue) {
      options.recordFile = argv[++i];
    } else if (arg == "--faults" && hasValue) {
      options.faultsFile = argv[++i];
    } else if (arg == "--exit-after" && hasValue && ParseInt(argv[i + 1], 1, 86400, number)) {
      exitAfter = number;
      ++i;
    } else {
      Usage();
      return 2;
    }
  }
  if (options.host != "127.0.0.1" && options.host != "localhost" && options.host != "::1") {
    engine::Log::Warning("refserver",
                         "listening on %s: the control endpoints are open to that network",
                         options.host.c_str());
  }

  // Installed before the server starts, so a signal during the start also leads to an orderly
  // stop.
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);

  if (options.dataDir.empty()) {
    // Installed, the answers live beside the program; in the build tree, the sources' copy
    // (DefaultDataDir) serves.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // For /opt/x/bin/refserver this gives /opt/x/share/kindergarten/refserver.
    const std::filesystem::path beside =
        self.parent_path().parent_path() / "share" / "kindergarten" / "refserver";
    if (!ec && std::filesystem::is_directory(beside, ec)) options.dataDir = beside;
  }

  refserver::RefServer server(options);
  if (!server.Start()) return 1;
  std::printf("refserver: listening on %s\n", server.BaseUrl().c_str());
  // Output to a pipe is buffered, so without the flush a parent process waiting for the address
  // would not see it.
  std::fflush(stdout);

  // Wakes ten times a second to look at the signal flag and the clock.
  constexpr auto kTick = std::chrono::milliseconds(100);
  // Seconds become ticks of 100 ms: --exit-after 3 gives 30, and -1 means no limit.
  const long maxTicks = exitAfter > 0 ? exitAfter * 10 : -1;
  for (long tick = 0; g_stop == 0 && (maxTicks < 0 || tick < maxTicks); ++tick) {
    std::this_thread::sleep_for(kTick);
  }
  server.Stop();
  std::printf("refserver: stopped\n");
  return 0;
}
