#pragma once
// Resumes started routines once a frame. A routine belongs to an owner (a component); it ends
// when it returns, when it is stopped by handle, by name or with all of its owner's routines, and
// the world stops an owner's routines when its object leaves the active hierarchy. Anything waiting
// on a routine resumes as if it had finished; a stopped routine's frame is destroyed at once when
// it is suspended, and as soon as it suspends when it stops itself.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Runs the routine's first step inside this call. `owner` is an opaque key (the component).
  // Returns an invalid handle for an empty routine; a routine that ends in its first step returns
  // a handle that is already ended.
  RoutineHandle Start(const void* owner, Routine routine, std::string_view name = {});

  void Stop(RoutineHandle handle);
  void Stop(const void* owner, std::string_view name);
  void StopAll(const void* owner);

  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] std::size_t CountOf(const void* owner) const;
  [[nodiscard]] std::size_t Count() const;

  // Called once at the start of every frame, before anything can start a routine in it; `frame`
  // grows by one per frame. Routines started in a frame first resume in a later one.
  void BeginFrame(std::uint64_t frame) { m_frame = frame; }
  // Resumes every routine whose wait is over; `deltaTime` is this frame's time.
  void Tick(float deltaTime);

  [[nodiscard]] std::uint64_t Frame() const { return m_frame; }

 private:
  struct Entry {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    std::string name;
    Routine::Handle handle;
    std::uint64_t startFrame = 0;
    bool ended = false;
    bool running = false;
  };

  [[nodiscard]] Entry* Find(std::uint64_t id) const;
  [[nodiscard]] bool IsReady(const Entry& entry, float deltaTime) const;
  void Resume(Entry& entry);
  void End(Entry& entry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> m_entries;
  std::uint64_t m_nextId = 1;
  std::uint64_t m_frame = 0;
  int m_depth = 0;  // nesting of Resume calls; frames are only freed at depth 0
};

}  // namespace engine
