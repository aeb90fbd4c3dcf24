#pragma once
// Taps and drags read from a text file and fed to Input on the frames they name, for tests and
// for runs with --input FILE. One event a line:
//
//   # frame verb finger x y   (x and y are fractions 0..1 of the screen, origin top left)
//   12 down 0 0.50 0.40
//   14 move 0 0.55 0.40
//   15 up   0 0.55 0.40
//
// and, for runs in a window, what a person does to the window itself:
//
//   200 size 900 720          (resize the window to 900 x 720 pixels)
//   400 fullscreen            (switch full screen on or off, as F11)
//
// Frames count from 1 as Time::FrameCount does. Blank lines and lines whose first non-blank
// character is '#' are skipped. Lines need not be in frame order; events of one frame keep their
// file order. A malformed line fails the whole load (one log line with its line number).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"
#include "engine/input/input_source.h"

namespace engine {

struct ScriptedEvent {
  enum class Kind { Down, Move, Up, Size, Fullscreen };
  std::uint64_t frame = 1;
  Kind kind = Kind::Down;
  int finger = 0;
  Vec2 fraction;  // of the screen size, converted to pixels when fed
  int width = 0;  // Size: the window's new size in pixels
  int height = 0;
  int line = 0;  // in the source, for diagnostics
};

class ScriptedInput final : public InputSource {
 public:
  // `name` labels the message of a malformed line: one log line, or, when `error` is given, that
  // line handed to the caller instead of logged.
  [[nodiscard]] static std::optional<ScriptedInput> Parse(std::string_view text,
                                                          std::string_view name = "input script",
                                                          std::string* error = nullptr);
  // Reads the whole file at once (start-up, never during a frame).
  [[nodiscard]] static std::optional<ScriptedInput> Load(const std::filesystem::path& file);

  // Feeds every event due by `frame` that has not been fed yet, converting its fractions with
  // the screen size of `input` at that moment. Events of frames already passed (a source added
  // late) are fed at once rather than lost, so no finger is left without its up.
  void Poll(Input& input, std::uint64_t frame) override;
  // The window events (Size, Fullscreen) due by `frame` and not taken yet, in file order; the
  // runtime carries them out. Poll passes them over.
  [[nodiscard]] std::vector<ScriptedEvent> TakeWindowEvents(std::uint64_t frame);

  [[nodiscard]] const std::vector<ScriptedEvent>& Events() const { return m_events; }
  // The last frame that has an event; 0 for an empty script.
  [[nodiscard]] std::uint64_t LastFrame() const;
  [[nodiscard]] bool IsFinished() const { return m_next >= m_events.size(); }
  // Starts over from the first event.
  void Rewind() { m_next = 0; }

 private:
  std::vector<ScriptedEvent> m_events;  // sorted by frame, stable
  std::size_t m_next = 0;
  std::size_t m_nextWindow = 0;
};

}  // namespace engine
