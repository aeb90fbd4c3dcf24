// The window's events as the platform reads them, pushed into SDL's queue as the display server
// would send them: minimised or hidden is a pause until the window is restored or shown again;
// losing the focus alone is not.
#include "engine/platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"

namespace engine::sdl {
namespace {

void Push(SDL_WindowEventID _id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(_id);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(SdlPlatformTest, MinimisedOrHiddenIsHiddenUntilTheWindowIsBack) {
  SdlPlatform platform;
  PlatformOptions options;
  options.headless = true;
  options.width = 64;
  options.height = 48;
  std::string error;
  ASSERT_TRUE(platform.Open(options, error)) << error;
  Input input;
  const struct {
    SDL_WindowEventID event;
    bool hidden;
  } steps[] = {{SDL_WINDOWEVENT_FOCUS_LOST, false},  {SDL_WINDOWEVENT_MINIMIZED, true},
               {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_RESTORED, false},
               {SDL_WINDOWEVENT_HIDDEN, true},       {SDL_WINDOWEVENT_SHOWN, false}};
  for (const auto& step : steps) {
    Push(step.event);
    platform.PollEvents(input);
    EXPECT_EQ(platform.IsHidden(), step.hidden) << "after window event " << step.event;
  }
}

}  // namespace
}  // namespace engine::sdl
