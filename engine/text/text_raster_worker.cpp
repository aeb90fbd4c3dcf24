/*
 * Passes lines of text from the main thread to one background thread and brings their pictures
 * back in shared job objects. Submit fills a job and queues it; Run takes jobs in order, shapes
 * each one outside the lock with a back end built from the job's own factory, then sets its done
 * flag. The mutex guards the queue and, while the thread runs, the stop flag; the factory kept in
 * the state is touched by the main thread alone.
 */
#include "engine/text/text_raster_worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct WorkerState {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::shared_ptr<TextRasterWorker::Job>> queue;
  bool stop = false;
  std::thread thread;
  // Main thread only: the factory of the active back end's generation.
  std::uint64_t generation = 0;
  std::shared_ptr<const FontBackend::Factory> factory;
};

WorkerState& State() {
  // Never deleted, because destroying a std::thread that is still joinable at exit would terminate
  // the program.
  static auto* state = new WorkerState;
  return *state;
}

void Run(WorkerState& state) {
  std::unique_ptr<FontBackend> backend;
  std::uint64_t made = 0;
  for (;;) {
    std::shared_ptr<TextRasterWorker::Job> job;
    {
      std::unique_lock lock(state.mutex);
      state.wake.wait(lock, [&] { return state.stop || !state.queue.empty(); });
      if (state.stop) break;
      job = std::move(state.queue.front());
      state.queue.pop_front();
    }
    if (job->generation != made || !backend) {
      backend.reset();
      backend = (*job->factory)();
      made = job->generation;
    }
    if (backend) job->shaped = backend->Shape(job->text, job->font, job->pixels, true);
    // The release store pairs with the acquire load in Done, so a reader that sees true also sees
    // the finished shaped line.
    job->done.store(true, std::memory_order_release);
  }
  // The back end's faces close on the thread that used them.
  backend.reset();
}

}  // namespace

void TextRasterWorker::Use(bool on) {
  WorkerState& state = State();
  if (on == state.thread.joinable()) return;
  if (on) {
    state.stop = false;
    state.thread = std::thread([&state] { Run(state); });
    return;
  }
  {
    // The lock must end before the join below: the worker needs the mutex to wake and see stop, so
    // joining while holding it would deadlock.
    const std::lock_guard lock(state.mutex);
    state.stop = true;
    state.queue.clear();
  }
  state.wake.notify_all();
  state.thread.join();
  state.factory.reset();
  state.generation = 0;
}

bool TextRasterWorker::InUse() {
  return State().thread.joinable();
}

std::shared_ptr<TextRasterWorker::Job> TextRasterWorker::Submit(std::string text,
                                                                const FontSpec& font, int pixels) {
  WorkerState& state = State();
  if (!state.thread.joinable()) return nullptr;
  const FontBackend* active = FontBackend::Active();
  if (active == nullptr) return nullptr;
  // Asked once per generation. A missing factory is remembered too, so later lines return null
  // without asking the back end again.
  if (state.generation != FontBackend::Generation()) {
    state.generation = FontBackend::Generation();
    FontBackend::Factory factory = active->WorkerFactory();
    state.factory =
        factory ? std::make_shared<const FontBackend::Factory>(std::move(factory)) : nullptr;
  }
  if (!state.factory) return nullptr;
  auto job = std::make_shared<Job>();
  job->text = std::move(text);
  job->font = font;
  job->pixels = pixels;
  job->generation = state.generation;
  job->factory = state.factory;
  {
    const std::lock_guard lock(state.mutex);
    state.queue.push_back(job);
  }
  state.wake.notify_one();
  return job;
}

}  // namespace engine
