#pragma once
// A one-shot word to a thread that waits to begin its work: go or cancel, given once, from any
// thread, by whoever comes first (later words change nothing). Start-up hands it to work that
// the first frame does not need: the thread is made early, while no library is being loaded, and
// sits idle until the first frame has been shown (go), until its result is needed sooner (go),
// or until the program ends first (cancel), so that a run that quits at once waits for none of it.

#include <condition_variable>
#include <mutex>

namespace engine {

class StartSignal {
 public:
  void Go() { Give(Word::Go); }
  void Cancel() { Give(Word::Cancel); }
  // Blocks until a word is given; true for go.
  [[nodiscard]] bool Wait();

 private:
  enum class Word { None, Go, Cancel };
  void Give(Word word);

  std::mutex m_mutex;
  std::condition_variable m_given;
  Word m_word = Word::None;
};

}  // namespace engine
