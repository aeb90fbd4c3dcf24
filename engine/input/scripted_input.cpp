/*
 * Turns script text into a list of events sorted by frame, then replays it as frames advance. Two
 * independent cursors walk that one list: one feeds finger events to Input, the other hands out
 * window events, and each steps over the kinds the other serves. Both take everything due up to
 * the given frame, so a skipped frame loses nothing and a repeated one yields nothing new.
 */
#include "engine/input/scripted_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// The words are views into the line, valid only as long as its text. Runs of blanks count as one
// separator, so "12  down 0" gives three words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

template <class T>
bool ParseNumber(std::string_view word, T& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // The whole word must be consumed: "12x" stops at the x and fails instead of passing as 12.
  return ec == std::errc{} && ptr == end;
}

// The reason a line is malformed, or empty when it is a good event.
const char* ParseLine(std::string_view line, ScriptedEvent& event) {
  const std::vector<std::string_view> w = Words(line);
  // Window verbs are handled before the five-word check below, which would reject their shorter
  // lines.
  if (w.size() >= 2 && (w[1] == "size" || w[1] == "fullscreen")) {
    if (!ParseNumber(w[0], event.frame) || event.frame < 1) return "frame must be a number from 1";
    if (w[1] == "fullscreen") {
      event.kind = ScriptedEvent::Kind::Fullscreen;
      return w.size() == 2 ? nullptr : "expected FRAME fullscreen";
    }
    event.kind = ScriptedEvent::Kind::Size;
    // The word count is tested first, so the short-circuit keeps w[2] and w[3] from being read on
    // a shorter line.
    if (w.size() != 4 || !ParseNumber(w[2], event.width) || !ParseNumber(w[3], event.height) ||
        event.width < 16 || event.height < 16 || event.width > 16384 || event.height > 16384) {
      return "expected FRAME size WIDTH HEIGHT, each 16 to 16384";
    }
    return nullptr;
  }
  if (w.size() != 5) return "expected FRAME down|move|up FINGER X Y";
  if (!ParseNumber(w[0], event.frame) || event.frame < 1) return "frame must be a number from 1";
  if (w[1] == "down") {
    event.kind = ScriptedEvent::Kind::Down;
  } else if (w[1] == "move") {
    event.kind = ScriptedEvent::Kind::Move;
  } else if (w[1] == "up") {
    event.kind = ScriptedEvent::Kind::Up;
  } else {
    return "the verb must be down, move or up";
  }
  if (!ParseNumber(w[2], event.finger) || event.finger < 0) return "finger must be 0 or more";
  float x = 0.0f;
  float y = 0.0f;
  if (!ParseNumber(w[3], x) || !ParseNumber(w[4], y)) return "x and y must be numbers";
  // NOTE: written so that NaN fails too.
  if (!(x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f)) {
    return "x and y are fractions of the screen, 0 to 1";
  }
  event.fraction = {x, y};
  return nullptr;
}

}  // namespace

std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string_view name,
                                                  std::string* error) {
  ScriptedInput script;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    const std::string_view raw = text.substr(0, eol);
    // A last line without a newline needs its own case: npos + 1 wraps to 0, which would give the
    // same text again and never end the loop.
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    ++lineNumber;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    ScriptedEvent event;
    event.line = lineNumber;
    if (const char* reason = ParseLine(line, event)) {
      if (error != nullptr) {
        *error = std::string(name) + ":" + std::to_string(lineNumber) + ": malformed line \"" +
                 std::string(line) + "\": " + reason;
        return std::nullopt;
      }
      Log::Error("input", "%.*s:%d: malformed line \"%.*s\": %s", static_cast<int>(name.size()),
                 name.data(), lineNumber, static_cast<int>(line.size()), line.data(), reason);
      return std::nullopt;
    }
    script.m_events.push_back(event);
  }
  // Stability matters within a frame: a down and an up both on frame 12 must stay in file order to
  // form a tap.
  std::stable_sort(
      script.m_events.begin(), script.m_events.end(),
      [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
  return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("input", "cannot read input script %s", file.string().c_str());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    Log::Error("input", "cannot read input script %s", file.string().c_str());
    return std::nullopt;
  }
  // The temporary string lasts until Parse returns, and events keep only numbers, so no view into
  // it survives.
  return Parse(text.str(), file.string());
}

void ScriptedInput::Poll(Input& input, std::uint64_t frame) {
  while (m_next < m_events.size() && m_events[m_next].frame <= frame) {
    // The cursor also moves past window events, so IsFinished can be true while TakeWindowEvents
    // still has some to give.
    const ScriptedEvent& e = m_events[m_next++];
    const Vec2 pixels = input.FractionToPixels(e.fraction);
    switch (e.kind) {
      case ScriptedEvent::Kind::Down:
        input.FeedDown(e.finger, pixels);
        break;
      case ScriptedEvent::Kind::Move:
        input.FeedMove(e.finger, pixels);
        break;
      case ScriptedEvent::Kind::Up:
        input.FeedUp(e.finger, pixels);
        break;
      case ScriptedEvent::Kind::Size:
      case ScriptedEvent::Kind::Fullscreen:
        break;  // the runtime's (TakeWindowEvents)
    }
  }
}

// With a size event on frame 200, a first call at 205 returns it and a second call at 205 returns
// an empty list. Finger events passed here are still fed by Poll, whichever runs first.
std::vector<ScriptedEvent> ScriptedInput::TakeWindowEvents(std::uint64_t frame) {
  std::vector<ScriptedEvent> due;
  while (m_nextWindow < m_events.size() && m_events[m_nextWindow].frame <= frame) {
    const ScriptedEvent& e = m_events[m_nextWindow++];
    if (e.kind == ScriptedEvent::Kind::Size || e.kind == ScriptedEvent::Kind::Fullscreen) {
      due.push_back(e);
    }
  }
  return due;
}

std::uint64_t ScriptedInput::LastFrame() const {
  // The last element has the highest frame only because Parse sorted the list.
  return m_events.empty() ? 0 : m_events.back().frame;
}

}  // namespace engine
