#include "engine/render/raster_worker.h"

#include <algorithm>
#include <chrono>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/edge_bleed.h"

namespace engine {

RasterWorker::RasterWorker(int threads) {
  const int n = std::max(1, threads);
  m_threads.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) m_threads.emplace_back([this] { Run(); });
}

RasterWorker::~RasterWorker() {
  {
    const std::lock_guard lock(m_mutex);
    m_stop = true;
    m_queue.clear();
  }
  m_wake.notify_all();
  for (std::thread& t : m_threads) t.join();
}

std::uint64_t RasterWorker::Submit(std::shared_ptr<ImageDecoder> decoder,
                                   std::shared_ptr<const std::string> svg, int width, int height,
                                   std::string name) {
  std::uint64_t ticket = 0;
  {
    const std::lock_guard lock(m_mutex);
    ticket = m_nextTicket++;
    m_queue.push_back({ticket, std::move(decoder), std::move(svg), width, height, std::move(name)});
  }
  m_wake.notify_one();
  return ticket;
}

std::vector<RasterWorker::Finished> RasterWorker::TakeFinished() {
  const std::lock_guard lock(m_mutex);
  return std::exchange(m_finished, {});
}

void RasterWorker::WaitIdle() {
  std::unique_lock lock(m_mutex);
  m_idle.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
}

std::size_t RasterWorker::Pending() const {
  const std::lock_guard lock(m_mutex);
  return m_queue.size() + m_running;
}

void RasterWorker::Run() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
    if (m_stop) return;
    Job job = std::move(m_queue.front());
    m_queue.pop_front();
    ++m_running;
    lock.unlock();
    Finished done{job.ticket, {}};
    if (job.decoder != nullptr && job.svg != nullptr) {
      done.image = job.decoder->RasterizeSvg(*job.svg, job.width, job.height, job.name);
      if (done.image.IsValid()) BleedIntoTransparent(done.image);
    }
    job = {};  // the document and the decoder go before the lock is taken again
    lock.lock();
    m_finished.push_back(std::move(done));
    --m_running;
    m_idle.notify_all();
    const auto now = std::chrono::steady_clock::now();
    if (m_queue.empty() && m_running == 0 && now >= m_nextTrim) {
      // The last of a batch: what the documents' parsing left free in the workers' arenas goes
      // back to the system (glibc keeps it otherwise). A trim takes a millisecond or two and
      // holds each arena's lock in turn, so at most one a second.
      m_nextTrim = now + std::chrono::seconds(1);
      lock.unlock();
#ifdef __GLIBC__
      malloc_trim(0);
#endif
      lock.lock();
    }
  }
}

}  // namespace engine
