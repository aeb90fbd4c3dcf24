#include "engine/routine/routine_runner.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace detail {
RoutineRunner*& ActiveRunner();
}

namespace {
// Restores the previously active runner when a resume returns, so runners may nest (tests).
class ActiveScope {
 public:
  explicit ActiveScope(RoutineRunner* runner) : m_previous(detail::ActiveRunner()) {
    detail::ActiveRunner() = runner;
  }
  ~ActiveScope() { detail::ActiveRunner() = m_previous; }
  ActiveScope(const ActiveScope&) = delete;
  ActiveScope& operator=(const ActiveScope&) = delete;

 private:
  RoutineRunner* m_previous;
};
}  // namespace

RoutineRunner::~RoutineRunner() {
  for (auto& e : m_entries) {
    if (e->handle) e->handle.destroy();
  }
}

RoutineHandle RoutineRunner::Start(const void* owner, Routine routine, std::string_view name) {
  if (!routine.IsValid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = m_nextId++;
  entry->owner = owner;
  entry->name = std::string(name);
  entry->handle = routine.Release();
  entry->handle.promise().runner = this;
  entry->startFrame = m_frame;
  Entry& e = *entry;
  m_entries.push_back(std::move(entry));
  const RoutineHandle handle{e.id};
  Resume(e);
  return handle;
}

RoutineRunner::Entry* RoutineRunner::Find(std::uint64_t id) const {
  for (const auto& e : m_entries) {
    if (e->id == id) return e.get();
  }
  return nullptr;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
  const Entry* e = handle.IsValid() ? Find(handle.id) : nullptr;
  return e != nullptr && !e->ended;
}

std::size_t RoutineRunner::CountOf(const void* owner) const {
  return static_cast<std::size_t>(std::count_if(
      m_entries.begin(), m_entries.end(), [&](auto& e) { return e->owner == owner && !e->ended; }));
}

std::size_t RoutineRunner::Count() const {
  return static_cast<std::size_t>(
      std::count_if(m_entries.begin(), m_entries.end(), [](auto& e) { return !e->ended; }));
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (Entry* e = handle.IsValid() ? Find(handle.id) : nullptr) End(*e);
  Compact();
}

void RoutineRunner::Stop(const void* owner, std::string_view name) {
  for (auto& e : m_entries) {
    if (e->owner == owner && !e->ended && e->name == name) End(*e);
  }
  Compact();
}

void RoutineRunner::StopAll(const void* owner) {
  for (auto& e : m_entries) {
    if (e->owner == owner && !e->ended) End(*e);
  }
  Compact();
}

void RoutineRunner::End(Entry& entry) {
  entry.ended = true;
}

bool RoutineRunner::IsReady(const Entry& entry, float deltaTime) const {
  auto& p = entry.handle.promise();
  if (m_frame <= p.waitFrame) return false;
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::Frame:
      return true;
    case WaitKind::Seconds:
      p.waitedSeconds += deltaTime;
      return p.waitedSeconds >= p.waitSeconds;
    case WaitKind::Until:
      return !p.condition || p.condition();
    case WaitKind::Routine: {
      const Entry* target = Find(p.waitOn);
      return target == nullptr || target->ended;
    }
  }
  return true;
}

void RoutineRunner::Resume(Entry& entry) {
  if (entry.ended || entry.running) return;
  const ActiveScope scope(this);
  entry.running = true;
  entry.handle.promise().wait = WaitKind::None;
  entry.handle.promise().condition = nullptr;
  ++m_depth;
  entry.handle.resume();
  --m_depth;
  entry.running = false;
  if (!entry.handle.done()) return;

  entry.ended = true;
  // A finished routine hands control straight to whatever awaited it, in the same frame.
  // The walk holds the depth up so that nothing is erased under it.
  const std::uint64_t id = entry.id;
  ++m_depth;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    Entry& waiter = *m_entries[i];
    if (waiter.ended || waiter.running) continue;
    auto& p = waiter.handle.promise();
    if (p.wait == WaitKind::Routine && p.waitOn == id) Resume(waiter);
  }
  --m_depth;
  Compact();
}

void RoutineRunner::Tick(float deltaTime) {
  const std::size_t count = m_entries.size();
  // Entries that end during the pass stay in place until it is over, so the indices hold.
  ++m_depth;
  // Entries can be appended while iterating; index access keeps earlier ones valid because
  // Compact() only removes entries when no resume is on the stack.
  for (std::size_t i = 0; i < count && i < m_entries.size(); ++i) {
    Entry& e = *m_entries[i];
    if (e.ended || e.running || e.startFrame >= m_frame) continue;
    if (IsReady(e, deltaTime)) Resume(e);
  }
  --m_depth;
  Compact();
}

void RoutineRunner::Compact() {
  if (m_depth > 0) return;
  // Destroying a frame runs the destructors of its locals, which may stop further routines; loop
  // until nothing ended remains.
  bool removed = true;
  while (removed) {
    removed = false;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      if (!m_entries[i]->ended) continue;
      std::unique_ptr<Entry> dead = std::move(m_entries[i]);
      m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
      ++m_depth;
      if (dead->handle) dead->handle.destroy();
      --m_depth;
      removed = true;
      break;
    }
  }
}

}  // namespace engine
