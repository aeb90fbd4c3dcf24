/*
 * Keeps one process-wide paused flag and passes each change of it to the registered callbacks, in
 * the order they were added.
 */
#include "engine/runtime/app_pause.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct State {
  std::vector<std::pair<int, AppPause::Listener>> listeners;
  int next = 1;
  bool paused = false;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

int AppPause::Listen(Listener listener) {
  State& s = TheState();
  s.listeners.emplace_back(s.next, std::move(listener));
  return s.next++;
}

void AppPause::Unlisten(int handle) {
  auto& list = TheState().listeners;
  std::erase_if(list, [handle](const auto& entry) { return entry.first == handle; });
}

void AppPause::Set(bool paused) {
  State& s = TheState();
  if (s.paused == paused) return;
  // Stored before the calls, so IsPaused already gives the new state inside a listener.
  s.paused = paused;
  // A copy: a listener may add or remove listeners while it is told.
  const auto listeners = s.listeners;
  // One removed during the walk is still called from the copy.
  for (const auto& [handle, listener] : listeners) {
    if (listener) listener(paused);
  }
}

bool AppPause::IsPaused() {
  return TheState().paused;
}

}  // namespace engine
