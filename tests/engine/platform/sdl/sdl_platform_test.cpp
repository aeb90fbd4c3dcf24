// The window's events as the platform reads them, pushed into SDL's queue as the display server
// would send them: minimised or hidden is a pause until the window is restored or shown again;
// losing the focus alone is not.
#include "engine/platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>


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
  // Events alone: the window's events need no window, nor the fonts and devices Open makes.
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  SdlPlatform platform;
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
  SDL_Quit();
}

TEST(SdlPlatformTest, TheWindowFitsTheDesktopItOpensOn) {
  const struct {
    SdlPlatform::Size wanted, usable, expected;
  } cases[] = {
      {{1280, 720}, {1920, 1040}, {1280, 720}},  // fits with its frame
      {{1280, 720}, {1280, 720}, {1194, 672}},   // the frame would not fit: same shape, smaller
      {{1280, 720}, {1366, 728}, {1208, 680}},   // a small laptop with a panel
      {{4000, 3000}, {1920, 1080}, {1376, 1032}},
      {{800, 600}, {200, 150}, {800, 600}},  // no sensible desktop size: as asked
  };
  for (const auto& c : cases) {
    const SdlPlatform::Size got = SdlPlatform::FitToDesktop(c.wanted, c.usable);
    EXPECT_EQ(got.width, c.expected.width) << c.wanted.width << "x" << c.wanted.height << " on "
                                           << c.usable.width << "x" << c.usable.height;
    EXPECT_EQ(got.height, c.expected.height);
  }
}

}  // namespace
}  // namespace engine::sdl
