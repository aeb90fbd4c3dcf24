#include "engine/runtime/runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/anim/anim_components.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_components.h"
#include "engine/core/data_failure.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/particles/particle_components.h"
#include "engine/particles/particle_renderer.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/pointer_press_system.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/prefs_file.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_loader.h"
#include "engine/runtime/app_pause.h"
#include "engine/runtime/bounded_file.h"
#include "engine/runtime/config.h"
#include "engine/runtime/file_writer.h"
#include "engine/text/text_components.h"
#include "engine/text/text_raster_worker.h"

namespace engine {
namespace {

// Taken while the program's statics are set up, before main: the start of the process as near as
// the program can see it.
const auto g_processStart = std::chrono::steady_clock::now();
Runtime* g_current = nullptr;

// The CPU time this thread has used: a frame's own work, without what it waits for (the GPU
// driver's threads, the display server, the scheduler).
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The CPU time of all the process's threads so far (the program's own, the dynamic loader's and the
// drivers' threads alike).
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double SecondsSinceProcessStart() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_processStart).count();
}

}  // namespace

struct Runtime::Subsystems {
  Input input;
  std::optional<ScriptedInput> script;
  std::unique_ptr<PointerPressSystem> press;
  std::unique_ptr<RenderSystem> render;
  FileWriter writer;
};

Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Platform> platform)
    : m_options(std::move(options)), m_platform(std::move(platform)) {
  KG_ASSERT(g_current == nullptr, "one Runtime per process");
  g_current = this;
}

Runtime::~Runtime() {
  // The rasterizing and reading threads stop before the decoder and the device they work for go
  // (a program quit while the next scene is read ahead crashed in its sprites' decoding).
  SceneLoader::StopReadAhead();
  Texture::UseWorkerThreads(0);
  TextRasterWorker::Use(false);
  if (m_subsystems) {
    if (!m_subsystems->writer.Flush()) Log::Error("runtime", "some screenshots were not written");
    m_subsystems->press.reset();
  }
  // Objects go before the devices they draw and play with.
  m_world.reset();
  Audio::SetDevice(nullptr);
  m_subsystems.reset();
  if (m_platform) m_platform->Close();
  if (!Preferences::Flush()) Log::Error("runtime", "stored preferences could not be written");
  g_current = nullptr;
}

Runtime* Runtime::Current() {
  return g_current;
}

void Runtime::Quit() {
  m_quit = true;
}

bool Runtime::Init(std::string& error) {
  DataFailure::Clear();
  if (m_options.seed) Random::Seed(*m_options.seed);
  if (!m_options.dataDir.empty()) {
    // 0700, as the preferences keep it: the folder holds the player's stored values.
    std::string why;
    if (PrefsFile::MakeFolder(m_options.dataDir, &why) != SafeFile::Folder::Ready) {
      error = "cannot use data folder: " + why;
      return false;
    }
    Preferences::SetDataDirectory(m_options.dataDir);
  } else {
    // The usual folder, when there is one, made private before anything is read from it;
    // another user's is refused (one that is broken only costs the saves, which say so).
    const std::filesystem::path data = Preferences::DataDirectory();
    std::error_code ignored;
    std::string why;
    if (!data.empty() && std::filesystem::is_directory(data, ignored)) {
      const SafeFile::Folder folder = PrefsFile::MakeFolder(data, &why);
      if (folder == SafeFile::Folder::Foreign) {
        error = "cannot use data folder: " + why;
        return false;
      }
      if (folder == SafeFile::Folder::Failed) Log::Warning("runtime", "%s", why.c_str());
    }
  }
  if (!m_options.configFile.empty() && !Config::Load(m_options.configFile, error)) return false;
  // The child lock is a setting as well as a flag: a parent sets it once for every run, or
  // --kiosk for one; the SDK reads the setting when the game asks to quit.
  if (Config::GetBool(kChildLockSetting).value_or(false)) m_options.kiosk = true;
  if (m_options.kiosk) {
    nlohmann::json overrides = Config::Overrides();
    overrides[kChildLockSetting] = true;
    Config::Set(std::move(overrides));
  }
  if (!m_options.screenshotDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(m_options.screenshotDir, ec);
    if (ec) {
      error = "cannot make screenshot folder " + m_options.screenshotDir;
      return false;
    }
  }

  m_subsystems = std::make_unique<Subsystems>();
  if (!m_options.inputFile.empty()) {
    const std::optional<std::string> text = BoundedFile::Read(m_options.inputFile, error);
    if (!text) {
      error = "input script: " + error;
      return false;
    }
    m_subsystems->script = ScriptedInput::Parse(*text, m_options.inputFile, &error);
    if (!m_subsystems->script) {
      error = "input script " + error;
      return false;
    }
    m_subsystems->input.AddSource(*m_subsystems->script);
  }

  if (!m_platform) {
    error = "no platform to run on";
    return false;
  }
  PlatformOptions platformOptions;
  platformOptions.headless = m_options.headless;
  platformOptions.width = m_options.width;
  platformOptions.height = m_options.height;
  platformOptions.kiosk = m_options.kiosk;
  platformOptions.fullscreen =
      m_options.fullscreen.value_or(Preferences::GetInt(kFullscreenKey, 0) != 0);
  if (!m_platform->Open(platformOptions, error)) return false;
  m_fullscreen = m_platform->IsFullscreen();
  Audio::SetDevice(m_platform->TakeAudio());
  Screen::SetSize(m_platform->ScreenWidth(), m_platform->ScreenHeight());
  m_subsystems->input.SetScreenSize(m_platform->ScreenWidth(), m_platform->ScreenHeight());

  RegisterRenderComponents();
  RegisterPhysicsComponents();
  RegisterAudioComponents();
  RegisterAnimComponents();
  RegisterTextComponents();
  RegisterParticleComponents();
  // Particles take their pictures from the sprites of the resource folder.
  ParticleRenderer::UseResourceSprites();

  m_world = std::make_unique<World>();
  if (m_options.fixedDelta > 0.0f) m_world->SetFixedDeltaTime(m_options.fixedDelta);
  m_subsystems->render = std::make_unique<RenderSystem>(m_platform->Render());
  m_subsystems->press = std::make_unique<PointerPressSystem>(m_subsystems->input);
  m_subsystems->press->SetScreenToWorld([](Vec2 screen) {
    const Camera* camera = Camera::Main();
    return camera != nullptr ? camera->ScreenToWorld(Vec3(screen)) : Vec3(screen);
  });
  m_subsystems->press->Install(*m_world);

  // In a window, pictures are rasterized on threads of their own so that no frame waits for
  // one; headless runs and screenshots keep them on the main thread, where every frame draws
  // everything it asks for.
  if (!m_options.headless && m_options.screenshot.empty() && m_options.screenshotEvery <= 0) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    Texture::UseWorkerThreads(std::clamp(cores - 1, 1, 3));
    TextRasterWorker::Use(true);
  }

  if (!SceneLoader::LoadScene(0)) {
    error = "cannot load the first scene from " + Resources::Root().string();
    return false;
  }
  return true;
}

void Runtime::Frame(float deltaTime) {
  Subsystems& s = *m_subsystems;
  if (m_firstFrameSeconds != 0.0 && !m_readingAhead) {
    // The first scene is usually a preloader: the one after it is read while it shows, from its
    // second frame on (the read's threads load the picture decoder and the file system's pages
    // the first frame does not need, and a run that ends after one frame waits for none of it).
    m_readingAhead = true;
    SceneLoader::Prefetch(1);
  }
  if (s.script) {
    for (const ScriptedEvent& e : s.script->TakeWindowEvents(s.input.FrameCount() + 1)) {
      if (e.kind == ScriptedEvent::Kind::Size) {
        m_platform->ResizeWindow(e.width, e.height);
      } else {
        m_platform->ToggleFullscreen();
      }
    }
  }
  m_platform->PollEvents(s.input);
  Screen::SetSize(m_platform->ScreenWidth(), m_platform->ScreenHeight());
  // The frame's objects see a resize in the frame it arrives, not one frame late at render time:
  // what follows the screen's edges is placed before it is drawn.
  Camera::SetOutputSize(m_platform->Render().OutputWidth(), m_platform->Render().OutputHeight());
  // Full screen switched by the player (F11) is kept for the next run; the child lock's is not
  // the player's choice.
  if (m_platform->IsFullscreen() != m_fullscreen) {
    m_fullscreen = m_platform->IsFullscreen();
    if (!m_options.kiosk) {
      Preferences::SetInt(kFullscreenKey, m_fullscreen ? 1 : 0);
      Preferences::Save();
    }
  }
  if (Screen::IsKeepAwake() != m_keepAwake) {
    m_keepAwake = Screen::IsKeepAwake();
    m_platform->SetKeepAwake(m_keepAwake);
  }
  s.input.BeginFrame();
  m_world->BeginFrame(deltaTime);
  m_world->Update();
  s.render->Render(*m_world);

  const std::uint64_t frame = m_world->FrameCount();
  const bool last = m_quit || m_platform->QuitRequested() ||
                    (m_options.frames > 0 && frame >= static_cast<std::uint64_t>(m_options.frames));
  if (m_options.screenshotEvery > 0 &&
      frame % static_cast<std::uint64_t>(m_options.screenshotEvery) == 0) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(frame));
    if (auto png = m_platform->EncodePng(m_platform->Render().ReadPixels())) {
      s.writer.Write(std::filesystem::path(m_options.screenshotDir) / name, std::move(*png));
    }
  }
  if (last && !m_options.screenshot.empty()) WriteScreenshot(m_options.screenshot);
  m_platform->Render().Present();
  // The first frame of each scene index, once: how long start-up took to reach a scene.
  const int scene = m_world->ActiveScene().Index();
  if (scene != m_lastDrawnScene) {
    m_lastDrawnScene = scene;
    Log::Info("runtime", "scene %d first frame drawn %.1f ms after start", scene,
              SecondsSinceProcessStart() * 1000.0);
  }
  if (m_firstFrameSeconds == 0.0) {
    m_firstFrameSeconds = SecondsSinceProcessStart();
    // The wall clock too, so that a script can time the whole start, the loading of the program
    // and its libraries included, against another program's; and the CPU time spent so far,
    // which a busy machine does not inflate as it does the wall clock.
    const double unix =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    Log::Info("runtime",
              "first frame drawn %.1f ms after start (CPU %.1f ms main thread, %.1f ms process), "
              "at unix time %.6f s",
              m_firstFrameSeconds * 1000.0, ThreadCpuSeconds() * 1000.0,
              ProcessCpuSeconds() * 1000.0, unix);
  }
  m_world->EndFrame();
  s.input.EndFrame();
  // A damaged scene or template found this frame (said in its own line): ended, not waited on.
  if (DataFailure::IsRaised()) m_dataFailed = true;
  if (last || m_dataFailed) m_quit = true;
}

bool Runtime::WriteScreenshot(const std::string& path) {
  const Image image = m_platform->Render().ReadPixels();
  if (!image.IsValid()) {
    Log::Error("runtime", "cannot write screenshot %s: no pixels", path.c_str());
    m_screenshotFailed = true;
    return false;
  }
  if (!m_platform->SavePng(image, path)) {  // which logs the reason in one line
    m_screenshotFailed = true;
    return false;
  }
  return true;
}

bool Runtime::WaitWhileHidden() {
  const bool hidden = m_platform->IsHidden() && !m_platform->QuitRequested();
  if (hidden != AppPause::IsPaused()) {
    AppPause::Set(hidden);
    // The screen saver may run while nothing is seen; Frame puts the program's wish back after.
    if (hidden) {
      m_platform->SetKeepAwake(false);
      m_keepAwake = false;
    }
  }
  if (!hidden) return false;
  m_platform->PollEvents(m_subsystems->input);
  m_platform->SleepSeconds(0.1);
  return true;
}

int Runtime::Run() {
  const bool fixed = m_options.fixedDelta > 0.0f;
  double previous = m_platform->Now();
  float deltaTime = fixed ? m_options.fixedDelta : 1.0f / 60.0f;
  while (!m_quit) {
    if (WaitWhileHidden()) {
      // The time in the background is no frame time: the game goes on where it stopped.
      previous = m_platform->Now();
      continue;
    }
    const double frameStart = m_platform->Now();
    const double cpuStart = m_options.frameTimes ? ThreadCpuSeconds() : 0.0;
    Frame(deltaTime);
    if (m_options.frameTimes) {
      m_frameTimes.Add((ThreadCpuSeconds() - cpuStart) * 1000.0);
      m_frameWallTimes.Add((m_platform->Now() - frameStart) * 1000.0);
    }
    // The last frame (quit requested, or --frames reached) ends at once, without a sleep; fixed
    // steps run back to back, but for frames that wait on real time.
    const bool realTime = m_world->TakeRealTimeFrame();
    if (m_quit || (fixed && !realTime)) continue;
    const int fps = m_world->TargetFrameRate() > 0 || !fixed ? m_world->TargetFrameRate() : 60;
    if (fps > 0) {
      const double budget = 1.0 / fps;
      const double spent = m_platform->Now() - frameStart;
      m_platform->SleepSeconds(budget - spent);
    }
    if (fixed) continue;
    const double now = m_platform->Now();
    // Measured frame time, not clamped: a long stall counts as the time it took.
    deltaTime = static_cast<float>(now - previous);
    previous = now;
  }
  if (m_options.frameTimes) {
    std::printf("%s\n%s\n", m_frameTimes.Report().c_str(),
                m_frameWallTimes.Report("frame wall").c_str());
    std::printf("textures held: %.1f MiB\n",
                static_cast<double>(Texture::HeldBytes()) / (1024.0 * 1024.0));
  }
  if (m_dataFailed) return 2;
  return m_screenshotFailed ? 1 : 0;
}

}  // namespace engine
