#pragma once
// The main-thread dispatcher: a scene object that runs queued actions on the main thread, all of
// them once per frame (in its Update), in the order they were queued. Any thread may queue. A
// drain runs what was queued before it began and what its own actions queue (on the main thread);
// what other threads queue meanwhile waits for the next frame, so a plug-in thread that keeps
// queuing cannot hold the main thread inside one drain.
// Answers of the native plug-in and deferred work of the views come through here, so that SDK
// state is only ever touched on the main thread.
//
// The queue is process-wide and outlives the dispatcher object: actions queued while there is
// none wait for the next one. The object must survive scene loads (it keeps no state of its own).
//
// Threads: Enqueue and EnqueueAsync from any thread; everything else on the main thread.
// NOTE: the drain takes the whole queue out under the lock once and runs it with the lock
// released, so an action may queue more (from the main thread or by waking a plug-in thread)
// without deadlock, and a plug-in thread never waits for a drain to finish.

#include <deque>
#include <functional>
#include <future>
#include <mutex>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace Vemu {

class UMTD : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The active dispatcher; null, with an error line saying that one has to be added to the
  // scene, when there is none.
  [[nodiscard]] static UMTD* Instance();
  [[nodiscard]] static bool Exists();

  // Queues an action that starts the routine on the dispatcher object; its first step runs inside
  // the drain, the rest in later frames.
  static void Enqueue(engine::Routine _action);
  // Queues a plain action, run inside the drain (wrapped in ActionWrapper).
  static void Enqueue(Action _action);
  // Queues like Enqueue; the future becomes true once the action has run, or holds the exception
  // the action threw (and the drain goes on). Never wait on it on the main thread: the drain
  // that would complete it runs there.
  [[nodiscard]] static std::future<bool> EnqueueAsync(Action _action);

  // A routine whose first step runs the action and then waits one frame; its second step ends.
  [[nodiscard]] static engine::Routine ActionWrapper(Action _action);

  // Runs every queued action, including those queued meanwhile, until the queue is empty.
  void Drain();
  // Actions waiting (for tests and diagnostics).
  [[nodiscard]] static std::size_t QueuedCount();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~UMTD() override;

 private:
  using Item = std::function<void(UMTD&)>;
  static void Push(Item _item);

  static std::mutex& QueueMutex();
  static std::deque<Item>& _executionQueue();
  static UMTD* _instance;  // main thread only
  // The batch of the drain running on this thread, if any; the drain's own actions join it.
  static thread_local std::deque<Item>* t_drainBatch;
};

}  // namespace Vemu
