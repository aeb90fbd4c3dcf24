/*
 * Keeps one process-wide atomic flag; relaxed order is enough because the flag publishes no other
 * data to its readers.
 */
#include "engine/core/data_failure.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<bool> g_raised{false};
}  // namespace

void DataFailure::Raise() {
  g_raised.store(true, std::memory_order_relaxed);
}

bool DataFailure::IsRaised() {
  return g_raised.load(std::memory_order_relaxed);
}

void DataFailure::Clear() {
  g_raised.store(false, std::memory_order_relaxed);
}

}  // namespace engine
