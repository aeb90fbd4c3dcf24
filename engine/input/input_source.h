#pragma once
// Something that feeds Input from a queue of its own (a script of taps, a recorded session) rather
// than from platform events. Input polls each added source at the start of every frame, before it
// builds that frame's touches, so what a source feeds is seen in the same frame.

#include <cstdint>

namespace engine {

class Input;

class InputSource {
 public:
  InputSource() = default;
  InputSource(const InputSource&) = default;
  InputSource& operator=(const InputSource&) = default;
  InputSource(InputSource&&) = default;
  InputSource& operator=(InputSource&&) = default;
  virtual ~InputSource() = default;

  // Feeds (Input::FeedDown and the like) whatever is due in `frame`, counted from 1.
  virtual void Poll(Input& input, std::uint64_t frame) = 0;
};

}  // namespace engine
