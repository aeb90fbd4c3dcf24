#include "engine/platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <string_view>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/deferred_audio_device.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/sdl/sdl_audio_device.h"
#include "engine/platform/sdl/sdl_font_backend.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/platform/sdl/sdl_image_library.h"
#include "engine/platform/sdl/sdl_image_writer.h"
#include "engine/platform/sdl/sdl_input_mapper.h"
#include "engine/platform/sdl/sdl_render_device.h"
#include "engine/render/image_decoder.h"
#include "engine/resources/resources.h"

namespace engine::sdl {

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  Close();
}

bool SdlPlatform::Open(const PlatformOptions& options, std::string& error) {
  m_headless = options.headless;
  if (m_headless) {
    // No display is needed: events only, and drawing into a software surface.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  }
  if (!m_headless && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    // Said before SDL tries its drivers, which print lines of their own.
    error = "no display to open a window on (use --headless to run without one)";
    return false;
  }
  const Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (m_headless ? 0u : SDL_INIT_VIDEO);
  if (SDL_Init(systems) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  m_sdlStarted = true;
  if (!m_headless) {
    // Without a display SDL falls back on a driver that draws nowhere: the game would run unseen.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name.empty() || name == "dummy" || name == "offscreen") {
      error = "no display to open a window on (use --headless to run without one)";
      return false;
    }
  }

  // The window and its renderer come first, before any thread loads a library: the dynamic
  // loader takes one lock, and the GL driver's load waited for SDL_ttf's, ALSA's and SDL_mixer's
  // (tens of milliseconds before the first frame).
  if (m_headless) {
    m_render = SdlRenderDevice::CreateOffscreen(options.width, options.height);
  } else {
    m_kiosk = options.kiosk;
    // Under the child lock closing the window is no way out: only the game's own quit, behind
    // the parental gate, or the system ending the program.
    if (m_kiosk) SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    Size size{options.width, options.height};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
      size = FitToDesktop(size, {usable.w, usable.h});
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    if (options.fullscreen || m_kiosk) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (m_window == nullptr) {
      error = std::string("cannot open a window: ") + SDL_GetError() +
              " (use --headless without a display)";
      return false;
    }
    SDL_SetWindowMinimumSize(m_window, 320, 240);
    m_render = SdlRenderDevice::CreateForWindow(m_window);
    // The icon (its thread loads SDL_image, setting it is a round trip to the display), the sound
    // probe and the fonts begin after the first frame is shown.
    m_afterFirstFramePending = true;
  }
  if (!m_render) {
    error = "cannot create a renderer";
    return false;
  }
  if (!m_headless) {
    // The sound output is probed once the first frame is shown (its libraries and the sound
    // server's answer are tens of milliseconds the first frame does not need, and a run that
    // ends at once waits for none of it); the first sound waits for it if it is not there yet.
    m_audioStart = std::make_shared<StartSignal>();
    m_audio = std::make_unique<DeferredAudioDevice>(
        []() -> std::unique_ptr<AudioDevice> {
          std::unique_ptr<AudioDevice> device = SdlAudioDevice::Open();
          if (!device) Log::Warning("platform", "no sound device; playing silently");
          // What SDL keeps for this thread (its last error), which SDL did not start.
          SDL_TLSCleanup();
          return device;
        },
        m_audioStart);
  }
  // SDL_ttf is loaded and the font configuration asked on threads of their own, from the second
  // frame on (the first frame shows no text); a text waits for them. Without SDL_ttf (logged as it
  // is found missing) texts do not show.
  m_fonts = std::make_unique<SdlFontBackend>(SdlFontCatalog::DefaultFolders(), true, m_headless);
  FontBackend::SetActive(m_fonts.get());
  UpdateSize();
  ImageDecoder::SetCurrent(std::make_shared<SdlImageDecoder>());

  SetKeepAwake(true);
  return true;
}

void SdlPlatform::StartAfterFirstFrame() {
  if (m_audioStart) m_audioStart->Go();
  m_audioStart.reset();
  if (m_fonts) m_fonts->StartLoading();
  StartWindowIcon();
}

void SdlPlatform::StartWindowIcon() {
  // The same picture as the desktop's menu entry; a missing icon leaves the system's default.
  // Rasterizing it takes milliseconds, so a thread does it while the first frames are drawn, and
  // the window takes it in the first frame after it is ready.
  const auto file = Resources::Find("Icon/kindergarten", {".svg", ".png"});
  if (!file) return;
  m_icon = std::async(std::launch::async, [path = file->string()]() -> SDL_Surface* {
    const SdlImageLibrary* const img = SdlImageLibrary::Get();
    SDL_Surface* icon = img != nullptr ? img->load(path.c_str()) : nullptr;
    // Without the library its loader has said so already.
    if (img != nullptr && icon == nullptr) {
      Log::Warning("platform", "cannot read the window icon: %s", SDL_GetError());
    }
    SDL_TLSCleanup();  // what SDL keeps for this thread (its last error), which SDL did not start
    return icon;
  });
}

void SdlPlatform::TakeWindowIcon(bool wait) {
  if (!m_icon.valid()) return;
  if (!wait && m_icon.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  SDL_Surface* const icon = m_icon.get();
  if (icon == nullptr) return;
  if (m_window != nullptr) SDL_SetWindowIcon(m_window, icon);
  SDL_FreeSurface(icon);
}

void SdlPlatform::Close() {
  TakeWindowIcon(true);  // its surface is freed before SDL is shut down
  m_mapper.reset();
  if (m_sdlStarted) ImageDecoder::SetCurrent(nullptr);
  if (m_fonts && FontBackend::Active() == m_fonts.get()) FontBackend::SetActive(nullptr);
  m_fonts.reset();
  m_audio.reset();
  m_render.reset();
  if (m_window != nullptr) {
    SDL_DestroyWindow(m_window);
    m_window = nullptr;
  }
  if (m_sdlStarted) {
    SDL_Quit();
    m_sdlStarted = false;
  }
}

RenderDevice& SdlPlatform::Render() {
  return *m_render;
}

std::unique_ptr<AudioDevice> SdlPlatform::TakeAudio() {
  return std::move(m_audio);
}

void SdlPlatform::UpdateSize() {
  if (m_window != nullptr) {
    SDL_GetWindowSize(m_window, &m_width, &m_height);
  } else {
    m_width = m_render->OutputWidth();
    m_height = m_render->OutputHeight();
  }
}

void SdlPlatform::PollEvents(Input& input) {
  if (m_mappedInput != &input) {
    m_mapper = std::make_unique<SdlInputMapper>(input);
    m_mappedInput = &input;
  }
  // From the second frame's events on: the first frame has been presented by then.
  if (m_afterFirstFramePending && m_polledOnce) {
    m_afterFirstFramePending = false;
    StartAfterFirstFrame();
  }
  m_polledOnce = true;
  TakeWindowIcon(false);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (m_mapper->HandleEvent(event)) continue;
    switch (event.type) {
      case SDL_QUIT:
        m_quit = true;
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) ToggleFullscreen();
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
      default:
        break;
    }
  }
  input.SetScreenSize(m_width, m_height);
}

void SdlPlatform::HandleWindowEvent(std::uint8_t windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Under the child lock the window goes back to full screen whatever took it out.
      if (m_kiosk && !IsFullscreen() && m_window != nullptr) {
        SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      UpdateSize();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      SetHidden(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
      SetHidden(false);
      break;
    default:
      break;
  }
}

void SdlPlatform::ResizeWindow(int width, int height) {
  if (m_window == nullptr || m_kiosk) return;
  SDL_SetWindowSize(m_window, width, height);
}

bool SdlPlatform::IsFullscreen() const {
  return m_window != nullptr && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

SdlPlatform::Size SdlPlatform::FitToDesktop(Size wanted, Size usable) {
  // Room for the window manager's frame and title bar around the drawing area.
  constexpr int kFrameWidth = 16;
  constexpr int kFrameHeight = 48;
  const int roomW = usable.width - kFrameWidth;
  const int roomH = usable.height - kFrameHeight;
  if (roomW < 320 || roomH < 240) return wanted;  // a desktop too small to say anything by
  if (wanted.width <= roomW && wanted.height <= roomH) return wanted;
  const double scale = std::min(static_cast<double>(roomW) / wanted.width,
                                static_cast<double>(roomH) / wanted.height);
  return {static_cast<int>(wanted.width * scale), static_cast<int>(wanted.height * scale)};
}

void SdlPlatform::SetHidden(bool hidden) {
  if (m_hidden == hidden) return;
  m_hidden = hidden;
  // The mixer plays through SDL's first output device: pausing it stops the music and every
  // effect where they are, and the mixing thread waits, until the window is back.
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_PauseAudio(hidden ? 1 : 0);
  Log::Info("platform", hidden ? "window hidden: paused" : "window back: playing on");
}

void SdlPlatform::SetKeepAwake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlPlatform::ToggleFullscreen() {
  // The child lock's full screen stays.
  if (m_window == nullptr || m_kiosk) return;
  const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(
          m_window, full ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0) {
    Log::Warning("platform", "cannot switch full screen: %s", SDL_GetError());
  }
  UpdateSize();
}

double SdlPlatform::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::SleepSeconds(double seconds) {
  if (seconds <= 0.0) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool SdlPlatform::SavePng(const Image& image, const std::string& path) {
  return sdl::SavePng(image, path);
}

std::optional<std::string> SdlPlatform::EncodePng(const Image& image) {
  return sdl::EncodePng(image);
}

}  // namespace engine::sdl
