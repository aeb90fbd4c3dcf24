/*
 * Starts an external program for each accepted address and tracks how many are still running. Open
 * checks the address, copies the configured command, spawns it and hands the process id to a
 * detached thread running Reap. Reap collects the exit and lowers the count that WaitForOpeners
 * sleeps on. The command and the count are shared between threads under one mutex.
 */
#include "engine/system/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

struct Openers {
  std::mutex mutex;
  std::condition_variable done;
  std::vector<std::string> command{"xdg-open"};
  int running = 0;
};

// NOTE: never destroyed; waiter threads may still report to it while the program exits.
Openers& TheOpeners() {
  static auto* openers = new Openers;
  return *openers;
}

// A signal can interrupt waitpid, hence the retry. Any other failure still lowers the count,
// otherwise WaitForOpeners would block forever.
void Reap(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  Openers& openers = TheOpeners();
  const std::lock_guard lock(openers.mutex);
  --openers.running;
  openers.done.notify_all();
}

}  // namespace

bool UrlOpener::IsAcceptable(std::string_view url) {
  if (url.empty() || url.front() == '-') return false;
  for (const char c : url) {
    // Without the cast, UTF-8 bytes could be negative where char is signed and would be refused as
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAcceptable(url)) {
    Log::Error("system", "refused to open the address '%.*s'", static_cast<int>(url.size()),
               url.data());
    return false;
  }
  Openers& openers = TheOpeners();
  std::vector<std::string> args;
  {
    const std::lock_guard lock(openers.mutex);
    // Copying under the lock lets SetCommand replace the command while this call is still
    // spawning.
    args = openers.command;
  }
  args.emplace_back(url);
  // These pointers lead into the strings of args, which must stay unchanged until the spawn
  // returns. The closing null marks the end of the list.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The opener starts with no blocked signals and default handling of the ones a game may
  // ignore, whatever the calling thread has set up.
  posix_spawnattr_t attr;
  ::posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  ::posix_spawnattr_setsigmask(&attr, &none);
  ::posix_spawnattr_setsigdefault(&attr, &defaults);
  ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  // posix_spawnp returns its error number directly, so the message below uses that and not errno.
  const int error = ::posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
  ::posix_spawnattr_destroy(&attr);
  if (error != 0) {
    Log::Error("system", "cannot start %s: %s", argv[0], std::strerror(error));
    return false;
  }
  {
    const std::lock_guard lock(openers.mutex);
    // Counted before the waiter thread exists, so Reap cannot lower the count first.
    ++openers.running;
  }
  std::thread(Reap, pid).detach();
  return true;
}

void UrlOpener::SetCommand(std::vector<std::string> command) {
  Openers& openers = TheOpeners();
  const std::lock_guard lock(openers.mutex);
  openers.command = command.empty() ? std::vector<std::string>{"xdg-open"} : std::move(command);
}

void UrlOpener::WaitForOpeners() {
  Openers& openers = TheOpeners();
  std::unique_lock lock(openers.mutex);
  openers.done.wait(lock, [&] { return openers.running == 0; });
}

}  // namespace engine
