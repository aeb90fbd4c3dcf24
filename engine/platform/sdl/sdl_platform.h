#pragma once
// The desktop platform over SDL2: a resizable window (F11 toggles full screen) or, headless, an
// offscreen software target of the same size; SDL_mixer audio or the null output when no device
// opens (headless always uses the null output); SDL events turned into the engine's input.

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/start_signal.h"
#include "engine/platform/platform.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine::sdl {

class SdlFontBackend;
class SdlInputMapper;
class SdlRenderDevice;

class SdlPlatform final : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;

  bool Open(const PlatformOptions& options, std::string& error) override;
  void Close() override;
  void PollEvents(Input& input) override;
  [[nodiscard]] bool QuitRequested() const override { return m_quit; }
  // Minimised or hidden; the sound output is paused meanwhile.
  [[nodiscard]] bool IsHidden() const override { return m_hidden; }
  [[nodiscard]] bool IsFullscreen() const override;
  void ResizeWindow(int width, int height) override;

  // The window size to open with on a desktop whose usable area (without panels) is `usable`:
  // the size asked for, or, when it and its frame would not fit, the largest of the same shape
  // that does.
  struct Size {
    int width;
    int height;
  };
  [[nodiscard]] static Size FitToDesktop(Size wanted, Size usable);
  void RequestQuit() override { m_quit = true; }
  [[nodiscard]] RenderDevice& Render() override;
  [[nodiscard]] std::unique_ptr<AudioDevice> TakeAudio() override;
  [[nodiscard]] int ScreenWidth() const override { return m_width; }
  [[nodiscard]] int ScreenHeight() const override { return m_height; }
  void SetKeepAwake(bool awake) override;
  void ToggleFullscreen() override;
  [[nodiscard]] double Now() const override;
  void SleepSeconds(double seconds) override;
  [[nodiscard]] bool SavePng(const Image& image, const std::string& path) override;
  [[nodiscard]] std::optional<std::string> EncodePng(const Image& image) override;

 private:
  void UpdateSize();
  void HandleWindowEvent(std::uint8_t windowEvent);
  void SetHidden(bool hidden);
  // The sound probe's go, the fonts' loads and the window icon: what the first frame does not
  // need.
  void StartAfterFirstFrame();
  void StartWindowIcon();
  // Gives the window its icon once it is rasterized (or, with `wait`, when it is).
  void TakeWindowIcon(bool wait);

  SDL_Window* m_window = nullptr;
  std::unique_ptr<SdlInputMapper> m_mapper;
  Input* m_mappedInput = nullptr;
  std::unique_ptr<SdlRenderDevice> m_render;
  std::unique_ptr<AudioDevice> m_audio;
  std::shared_ptr<StartSignal> m_audioStart;  // its probe's go, given at the second frame
  std::unique_ptr<SdlFontBackend> m_fonts;
  std::future<SDL_Surface*> m_icon;       // the window icon being rasterized
  bool m_afterFirstFramePending = false;  // a window whose icon, sound and fonts wait to begin
  bool m_polledOnce = false;
  int m_width = 0;
  int m_height = 0;
  bool m_headless = false;
  bool m_quit = false;
  bool m_hidden = false;
  bool m_kiosk = false;
  bool m_sdlStarted = false;
};

}  // namespace engine::sdl
