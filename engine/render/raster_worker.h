#pragma once
// Rasterizes SVG documents on threads of its own, so that a picture first drawn, or drawn at a new
// size, costs the frame nothing but the upload of a finished raster. Submit queues a document to
// fit a box of width x height pixels and returns a ticket; the rasters come back, in no promised
// order, through TakeFinished on the thread that owns the worker (the main thread, which alone
// talks to the render device). Each raster has had its transparent pixels coloured for filtering
// (BleedIntoTransparent) on the worker. The decoder is the one current at Submit and is held until
// the job is done; it must allow calls from several threads at once. The destructor drops queued
// jobs and waits for the running ones.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/image_decoder.h"

namespace engine {

class RasterWorker {
 public:
  struct Finished {
    std::uint64_t ticket = 0;
    Image image;  // invalid when the document did not rasterize (the decoder has logged why)
  };

  explicit RasterWorker(int threads);
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;
  ~RasterWorker();

  // Tickets start at 1 and never repeat within a worker.
  std::uint64_t Submit(std::shared_ptr<ImageDecoder> decoder,
                       std::shared_ptr<const std::string> svg, int width, int height,
                       std::string name);
  [[nodiscard]] std::vector<Finished> TakeFinished();
  // Blocks until every job submitted so far is finished (screenshots, tests).
  void WaitIdle();
  [[nodiscard]] std::size_t Pending() const;

 private:
  struct Job {
    std::uint64_t ticket = 0;
    std::shared_ptr<ImageDecoder> decoder;
    std::shared_ptr<const std::string> svg;
    int width = 0;
    int height = 0;
    std::string name;
  };
  void Run();

  mutable std::mutex m_mutex;
  std::condition_variable m_wake;  // a job was queued, or the worker stops
  std::condition_variable m_idle;  // a job finished
  std::deque<Job> m_queue;
  std::vector<Finished> m_finished;
  std::size_t m_running = 0;
  std::chrono::steady_clock::time_point m_nextTrim{};  // hand freed memory back no sooner
  std::uint64_t m_nextTicket = 1;
  bool m_stop = false;
  std::vector<std::thread> m_threads;
};

}  // namespace engine
