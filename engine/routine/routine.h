#pragma once
// Resumable routines on C++20 coroutines: the only way timed behaviour is written.
//
//   Routine IEBlink() {
//     co_await WaitSeconds{2.0f};
//     m_eyes->SetActive(false);
//     co_await NextFrame{};
//     m_eyes->SetActive(true);
//   }
//   StartRoutine(IEBlink(), "IEBlink");
//
// A Routine is only the coroutine's owner until a component starts it; the RoutineRunner then
// resumes it frame by frame. A function returning Routine must be started to run at all; the type
// is [[nodiscard]], so a routine that is made and dropped without starting does not compile.

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class RoutineRunner;

// Identifies a started routine. Default-constructed and stale handles are harmless everywhere.
struct RoutineHandle {
  std::uint64_t id = 0;
  [[nodiscard]] bool IsValid() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, Frame, Seconds, Until, Routine };

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineRunner* runner = nullptr;
    WaitKind wait = WaitKind::None;
    std::uint64_t waitFrame = 0;  // the frame in which the current wait began
    double waitSeconds = 0.0;
    double waitedSeconds = 0.0;
    std::function<bool()> condition;
    std::uint64_t waitOn = 0;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : m_handle(handle) {}
  Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  [[nodiscard]] bool IsValid() const { return static_cast<bool>(m_handle); }
  // Hands the coroutine over to a runner; this object is empty afterwards.
  [[nodiscard]] Handle Release();

 private:
  Handle m_handle;
};

// Suspends until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Suspends until the frame time summed over the following frames reaches `seconds`.
struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Suspends until `condition` holds, checked once a frame from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// co_await on a handle: suspends until that routine has ended, by finishing or by being stopped.
// An invalid or already ended handle does not suspend.
struct WaitRoutine {
  RoutineHandle target;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
inline WaitRoutine operator co_await(RoutineHandle handle) {
  return WaitRoutine{handle};
}

}  // namespace engine
