/*
 * Holds a waiting thread on a condition variable until a word is stored.
 */
#include "engine/core/start_signal.h"

namespace engine {

bool StartSignal::Wait() {
  std::unique_lock lock(m_mutex);
  // The predicate also catches a word given before the wait began.
  m_given.wait(lock, [this] { return m_word != Word::None; });
  return m_word == Word::Go;
}

void StartSignal::Give(Word word) {
  {
    const std::lock_guard lock(m_mutex);
    if (m_word != Word::None) return;
    m_word = word;
  }
  m_given.notify_all();
}

}  // namespace engine
