#pragma once
// The program's main loop: opens the platform that the program chose, registers the engine's
// component types, loads scene 0, then steps frames until quit or --frames, drawing each one and
// writing the screenshots asked for. One Runtime per process; the game and SDK reach it through
// Runtime::Current().
//
// A frame: platform events and scripted touches -> Input -> World::BeginFrame (press hooks) ->
// World::Update (components, routines) -> network poll -> render -> World::EndFrame (destroys,
// scene loads). Frame time is measured (or fixed with --dt) and never clamped.

#include <memory>
#include <string>

#include "engine/runtime/command_line.h"
#include "engine/runtime/frame_times.h"

namespace engine {

class Platform;
class World;

class Runtime {
 public:
  // `platform` is the operating system layer to run on (SdlPlatform on the desktop); Init fails
  // without one.
  Runtime(RuntimeOptions options, std::unique_ptr<Platform> platform);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  [[nodiscard]] static Runtime* Current();

  // The stored preference that keeps full screen between runs, and the --config setting that
  // turns the child lock on (as --kiosk does).
  static constexpr const char* kFullscreenKey = "windowFullscreen";
  static constexpr const char* kChildLockSetting = "childLock";

  // Opens everything and loads scene 0. False with one line in `error`.
  bool Init(std::string& error);
  // Runs frames until quit; returns the exit status.
  int Run();
  // Ends the loop after the current frame.
  void Quit();

  [[nodiscard]] const RuntimeOptions& Options() const { return m_options; }
  [[nodiscard]] World& GetWorld() { return *m_world; }
  [[nodiscard]] Platform& GetPlatform() { return *m_platform; }
  // Seconds from process start to the end of the first presented frame (0 before it).
  [[nodiscard]] double FirstFrameSeconds() const { return m_firstFrameSeconds; }

 private:
  struct Subsystems;
  void Frame(float deltaTime);
  // While the window is minimised or hidden: tells AppPause, reads events a few times a second
  // and steps no frame; true while it lasts.
  bool WaitWhileHidden();
  bool WriteScreenshot(const std::string& path);

  RuntimeOptions m_options;
  std::unique_ptr<Platform> m_platform;
  std::unique_ptr<World> m_world;
  std::unique_ptr<Subsystems> m_subsystems;
  double m_firstFrameSeconds = 0.0;
  bool m_readingAhead = false;  // the next scene's read-ahead has been started
  FrameTimes m_frameTimes;      // the main thread's CPU time in each frame (--frame-times)
  FrameTimes m_frameWallTimes;  // and the time each frame took, waits included
  int m_lastDrawnScene = -1;
  bool m_quit = false;
  bool m_screenshotFailed = false;
  bool m_dataFailed = false;  // a damaged scene or template: the run ends with status 2
  bool m_keepAwake = true;
  bool m_fullscreen = false;
};

}  // namespace engine
