/*
 * Supplies seconds from a settable source, or from steady_clock while that source is empty.
 */
#include "sdk/base/ad_clock.h"

#include <chrono>
#include <utility>

namespace Vemu {
namespace {

// A function-local static is built on first use, so a source can be set even during static
// initialisation.
std::function<std::int64_t()>& Source() {
  static std::function<std::int64_t()> source;
  return source;
}

}  // namespace

std::int64_t AdClock::Now() {
  if (const auto& source = Source()) return source();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void AdClock::SetSource(std::function<std::int64_t()> _source) {
  Source() = std::move(_source);
}

}  // namespace Vemu
