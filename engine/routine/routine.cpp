/*
 * The wait types share one protocol: await_suspend writes the kind of wait and its data into the
 * awaiting coroutine's promise, and RoutineRunner reads them there on later ticks to decide when
 * to resume. Routine itself owns the coroutine frame until Release gives it away.
 */
#include "engine/routine/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/routine/routine_runner.h"

namespace engine {

namespace detail {
// The runner that is resuming a routine right now; set by RoutineRunner around every resume.
RoutineRunner*& ActiveRunner() {
  static RoutineRunner* runner = nullptr;
  return runner;
}
}  // namespace detail

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    // Rethrows the current exception to sort it by type. Nothing escapes, so the coroutine goes on
    // to its final suspend and the runner sees it as done.
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine", "a routine ended by an exception: %s", e.what());
  } catch (...) {
    Log::Error("routine", "a routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (m_handle) m_handle.destroy();
    m_handle = other.m_handle;
    other.m_handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

Routine::Handle Routine::Release() {
  Handle h = m_handle;
  m_handle = {};
  return h;
}

namespace {
void BeginWait(Routine::Handle h, WaitKind kind) {
  auto& p = h.promise();
  p.wait = kind;
  // IsReady refuses frames up to this one, so a wait begun in frame 7 is first tested in frame 8.
  p.waitFrame = p.runner != nullptr ? p.runner->Frame() : 0;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::Frame);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::Seconds);
  h.promise().waitSeconds = seconds;
  h.promise().waitedSeconds = 0.0;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  BeginWait(h, WaitKind::Until);
  h.promise().condition = std::move(condition);
}

bool WaitRoutine::await_ready() const noexcept {
  RoutineRunner* runner = detail::ActiveRunner();
  // With no active runner, or an invalid or ended target, the co_await carries straight on.
  return runner == nullptr || !runner->IsRunning(target);
}

void WaitRoutine::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::Routine);
  h.promise().waitOn = target.id;
}

}  // namespace engine
