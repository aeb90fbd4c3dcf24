#pragma once
// The program's command line. Parse never exits or prints: it returns the options or one error
// line for the caller to show, so the rules can be tested.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RuntimeOptions {
  bool headless = false;
  int frames = -1;           // quit after this many frames; -1 runs until quit
  float fixedDelta = -1.0f;  // > 0: every frame lasts exactly this long, and frames do not sleep
  int width = 1280;
  int height = 720;
  bool sizeGiven = false;          // --size: that window size, still reduced to fit the desktop
  std::optional<bool> fullscreen;  // --fullscreen / --window for this run; else as last stored
  bool kiosk = false;              // child lock: full screen kept, quit behind the parental gate
  std::optional<std::uint64_t> seed;
  std::string screenshot;  // PNG written from the last frame on exit
  int screenshotEvery = 0;
  std::string screenshotDir;
  std::string inputFile;
  std::string dataDir;
  std::string configFile;
  std::string resourcesDir;  // empty: found beside the program (ResourceLocator)
  bool autoplay = false;
  bool frameTimes = false;  // print the frames' CPU times (median, 99th percentile, worst) at exit
  int level = 0;            // the game level the program opens at (a developer's option)
  bool help = false;
  bool version = false;
};

struct CommandLineResult {
  std::optional<RuntimeOptions> options;
  std::string error;  // set when options is empty
};

class CommandLine {
 public:
  [[nodiscard]] static CommandLineResult Parse(const std::vector<std::string>& args);
  [[nodiscard]] static const char* Usage();
};

}  // namespace engine
