#pragma once
// What the main loop needs of the operating system layer: a window (or none, headless), its
// events, a render device and an audio device, a clock, and the system switches. One
// implementation per platform; the desktop one is SdlPlatform.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AudioDevice;
class Input;
class RenderDevice;
struct Image;

struct PlatformOptions {
  bool headless = false;  // no window: an offscreen target and the null sound output
  int width = 1280;
  int height = 720;
  std::string title = "Kindergarten";
  bool fullscreen = false;
  // Full screen that stays (F11 and the window manager cannot leave it), and closing the window
  // does not quit.
  bool kiosk = false;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Opens the window (or the offscreen target) and the devices. False with one line in `error`.
  virtual bool Open(const PlatformOptions& options, std::string& error) = 0;
  virtual void Close() = 0;

  // Handles pending window events and feeds pointer and touch events into `input`.
  virtual void PollEvents(Input& input) = 0;
  [[nodiscard]] virtual bool QuitRequested() const = 0;
  virtual void RequestQuit() = 0;

  [[nodiscard]] virtual RenderDevice& Render() = 0;
  // The sound output, handed over once to the engine's audio module; empty when none opened.
  [[nodiscard]] virtual std::unique_ptr<AudioDevice> TakeAudio() = 0;
  [[nodiscard]] virtual int ScreenWidth() const = 0;
  [[nodiscard]] virtual int ScreenHeight() const = 0;

  virtual void SetKeepAwake(bool awake) = 0;
  // The window is minimised or hidden: nothing of it can be seen. Never true headless.
  [[nodiscard]] virtual bool IsHidden() const { return false; }
  [[nodiscard]] virtual bool IsFullscreen() const { return false; }
  virtual void ToggleFullscreen() = 0;
  // Asks for a window of this size (a scripted run; the window manager may refuse); nothing
  // headless.
  virtual void ResizeWindow(int width, int height) {
    (void)width;
    (void)height;
  }

  // Seconds since an arbitrary start, monotonic and fine-grained.
  [[nodiscard]] virtual double Now() const = 0;
  virtual void SleepSeconds(double seconds) = 0;

  [[nodiscard]] virtual bool SavePng(const Image& image, const std::string& path) = 0;
  // The PNG bytes, for writing on a background thread; empty when encoding fails.
  [[nodiscard]] virtual std::optional<std::string> EncodePng(const Image& image) = 0;
};

}  // namespace engine
