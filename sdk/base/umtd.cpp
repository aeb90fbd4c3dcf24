#include "sdk/base/umtd.h"

#include <exception>
#include <memory>

#include "engine/core/log.h"

namespace Vemu {

UMTD* UMTD::_instance = nullptr;
thread_local std::deque<UMTD::Item>* UMTD::t_drainBatch = nullptr;

std::mutex& UMTD::QueueMutex() {
  static std::mutex* mutex = new std::mutex();  // never destroyed: plug-in threads queue until exit
  return *mutex;
}

std::deque<UMTD::Item>& UMTD::_executionQueue() {
  static std::deque<Item>* queue = new std::deque<Item>();
  return *queue;
}

UMTD* UMTD::Instance() {
  if (_instance == nullptr) {
    engine::Log::Error("vemu", "UMTD: no dispatcher object was found; add one (UMTD) to the scene");
  }
  return _instance;
}

bool UMTD::Exists() {
  return _instance != nullptr;
}

void UMTD::Push(Item _item) {
  if (t_drainBatch != nullptr) {
    t_drainBatch->push_back(std::move(_item));
    return;
  }
  const std::lock_guard lock(QueueMutex());
  _executionQueue().push_back(std::move(_item));
}

void UMTD::Enqueue(engine::Routine _action) {
  auto routine = std::make_shared<engine::Routine>(std::move(_action));
  Push([routine](UMTD& _dispatcher) {
    if (!_dispatcher.StartRoutine(std::move(*routine)).IsValid()) {
      engine::Log::Error("vemu", "UMTD: the dispatcher object is inactive; a routine was dropped");
    }
  });
}

void UMTD::Enqueue(Action _action) {
  Enqueue(ActionWrapper(std::move(_action)));
}

std::future<bool> UMTD::EnqueueAsync(Action _action) {
  auto promise = std::make_shared<std::promise<bool>>();
  std::future<bool> result = promise->get_future();
  Enqueue([promise, action = std::move(_action)] {
    try {
      action();
      promise->set_value(true);
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
  return result;
}

engine::Routine UMTD::ActionWrapper(Action _action) {
  _action();
  co_await engine::NextFrame{};
}

void UMTD::Drain() {
  // What was queued before the drain began, taken under the lock at once; actions that other
  // threads queue from now on wait for the next frame, so a busy plug-in thread cannot hold the
  // main thread here.
  std::deque<Item> batch;
  {
    const std::lock_guard lock(QueueMutex());
    batch.swap(_executionQueue());
  }
  std::deque<Item>* const outer = t_drainBatch;
  t_drainBatch = &batch;
  while (!batch.empty()) {
    Item next = std::move(batch.front());
    batch.pop_front();
    try {
      next(*this);
    } catch (const std::exception& e) {
      engine::Log::Error("vemu", "UMTD: an action failed: %s", e.what());
    } catch (...) {
      engine::Log::Error("vemu", "UMTD: an action failed");
    }
  }
  t_drainBatch = outer;
}

std::size_t UMTD::QueuedCount() {
  const std::lock_guard lock(QueueMutex());
  return _executionQueue().size();
}

void UMTD::Awake() {
  if (_instance == nullptr) _instance = this;
}

void UMTD::Update() {
  // A second dispatcher object stays idle: the actions' routines belong to the registered one.
  if (_instance == this) Drain();
}

void UMTD::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

UMTD::~UMTD() {
  if (_instance == this) _instance = nullptr;
}

}  // namespace Vemu
