/*
 * Turns the argument list into a RuntimeOptions, or into one error line at the first argument that
 * does not fit. Parse walks the list from left to right, compares each argument with the option
 * names and has the small number parsers check numeric values. Options start from the defaults in
 * RuntimeOptions, and a repeated option overwrites what the earlier one set. Usage holds the help
 * text on its own; Parse does not read it, so a new option has to be added to both.
 */
#include "engine/runtime/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves ptr before end and fails, though out already holds 12. Empty text, a leading space
// or plus sign and a value too large for T fail too.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// from_chars also reads "inf" and "nan", which isfinite turns away.
bool ParseFloat(const std::string& text, float& out) {
  // from_chars for floats is locale-free; std::stof would follow the C locale.
  return ParseNumber(std::string_view(text), out) && std::isfinite(out);
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a number to its end.
bool ParseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(std::string_view(text).substr(0, x), w) &&
         ParseNumber(std::string_view(text).substr(x + 1), h) && w >= 16 && h >= 16 && w <= 16384 &&
         h <= 16384;
}

}  // namespace

const char* CommandLine::Usage() {
  return "usage: kindergarten [options]\n"
         "  --headless             no window; draw offscreen, null audio\n"
         "  --frames N             quit after N frames\n"
         "  --dt S                 every frame lasts exactly S seconds; no sleeping, but for\n"
         "                         frames that wait on real time (the SDK's start-up)\n"
         "  --size WxH             window or offscreen size (default 1280x720; a window is\n"
         "                         reduced to fit the desktop)\n"
         "  --fullscreen           full screen for this run (F11 switches; the last choice is\n"
         "                         kept for the next run)\n"
         "  --window               in a window for this run\n"
         "  --kiosk                child lock: full screen that stays, and leaving the game\n"
         "                         asks the parental gate first\n"
         "  --seed N               seed every random number source\n"
         "  --screenshot PATH      write the last frame as PNG on exit\n"
         "  --screenshot-every K DIR  write every K-th frame into DIR\n"
         "  --input FILE           scripted touches: FRAME down|move|up FINGER X Y\n"
         "  --data-dir DIR         where stored preferences and per-user files live\n"
         "  --config FILE          settings that override the SDK's template settings\n"
         "  --resources DIR        where the game's data is (default: found beside the program,\n"
         "                         or $KINDERGARTEN_RESOURCES)\n"
         "  --autoplay             the game's demo mode\n"
         "  --level N              open the game at its level N instead of the start screen\n"
         "  --frame-times          print the frames' CPU times (p50, p99, worst) at exit\n"
         "  --version              the program's version\n"
         "  --help                 this text\n";
}

CommandLineResult CommandLine::Parse(const std::vector<std::string>& args) {
  RuntimeOptions o;
  // Drops the partly filled options, so a caller gets either all of them or none.
  auto fail = [](std::string message) {
    return CommandLineResult{std::nullopt, std::move(message)};
  };
  // Starts at 0, so args must not include the program's name, which would be refused as an unknown
  // option.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::size_t k = 1) -> const std::string* {
      return i + k < args.size() ? &args[i + k] : nullptr;
    };
    const std::string* v = value();
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen" || a == "--window") {
      // Stays empty when neither flag is given, which lets the stored choice decide; the later
      // flag wins.
      o.fullscreen = a == "--fullscreen";
    } else if (a == "--kiosk") {
      o.kiosk = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--frame-times") {
      o.frameTimes = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--frames") {
      if (v == nullptr || !ParseNumber(std::string_view(*v), o.frames) || o.frames < 1) {
        return fail("--frames needs a whole number of at least 1");
      }
      // Steps over the value, or the next round would take it for an option.
      ++i;
    } else if (a == "--dt") {
      if (v == nullptr || !ParseFloat(*v, o.fixedDelta) || o.fixedDelta <= 0.0f ||
          o.fixedDelta > 10.0f) {
        return fail("--dt needs a number of seconds above 0 and at most 10");
      }
      ++i;
    } else if (a == "--size") {
      if (v == nullptr || !ParseSize(*v, o.width, o.height)) {
        return fail("--size needs WIDTHxHEIGHT, each 16 to 16384, for example 1280x720");
      }
      o.sizeGiven = true;
      ++i;
    } else if (a == "--level") {
      if (v == nullptr || !ParseNumber(std::string_view(*v), o.level) || o.level < 0) {
        return fail("--level needs a level number of at least 0");
      }
      ++i;
    } else if (a == "--seed") {
      std::uint64_t seed = 0;
      if (v == nullptr || !ParseNumber(std::string_view(*v), seed)) {
        return fail("--seed needs a whole number");
      }
      o.seed = seed;
      ++i;
    } else if (a == "--screenshot") {
      if (v == nullptr || v->empty()) return fail("--screenshot needs a file path");
      o.screenshot = *v;
      ++i;
    } else if (a == "--screenshot-every") {
      // The folder is the second value: with the option at index 0, the count is at 1 and the
      // folder at 2, hence the step of two below.
      const std::string* dir = value(2);
      if (v == nullptr || dir == nullptr || !ParseNumber(std::string_view(*v), o.screenshotEvery) ||
          o.screenshotEvery < 1 || dir->empty()) {
        return fail("--screenshot-every needs a frame count of at least 1 and a folder");
      }
      o.screenshotDir = *dir;
      i += 2;
    } else if (a == "--input" || a == "--data-dir" || a == "--config" || a == "--resources") {
      // The chain picks the member to assign, and its last branch takes whatever is left, now
      // --resources; a name added to this test needs a branch of its own.
      if (v == nullptr || v->empty()) return fail(a + " needs a path");
      (a == "--input"      ? o.inputFile
       : a == "--data-dir" ? o.dataDir
       : a == "--config"   ? o.configFile
                           : o.resourcesDir) = *v;
      ++i;
    } else {
      return fail("unknown option '" + a + "' (see --help)");
    }
  }
  return {o, {}};
}

}  // namespace engine
