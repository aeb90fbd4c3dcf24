// SDL pointer events as Input sees them: the left button as finger 0, touch fingers as small ids
// in touch-screen pixels, SDL's duplicated events dropped, holds cancelled on focus loss; Escape as
// the back key, once per press, and the wheel's notches, other keys left alone. Events
// are built by hand; no SDL initialisation is needed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/platform/sdl/sdl_input_mapper.h"

namespace engine::sdl {
namespace {

// Each test feeds hand-built SDL events through a mapper into a real Input, then reads back the
// touches of the frame they made. Feed closes one Input frame and opens the next, so the checks
// after a call see that call's events. Finger ids and holds carry over from one Feed to the next
// within a test, so later steps depend on the earlier ones.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// SDL gives touch positions as fractions of the surface, not pixels. The default device only has
// to differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

struct SdlInputMapperTest : ::testing::Test {
  Input input;
  SdlInputMapper mapper{input};

  // Finger fractions are scaled by this size: (0.25, 1.0) becomes (200, 600).
  SdlInputMapperTest() { input.SetScreenSize(800, 600); }
  void Feed(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) mapper.HandleEvent(e);
    input.EndFrame();
    input.BeginFrame();
  }
};

TEST_F(SdlInputMapperTest, LeftMouseButtonIsFingerZero) {
  // The motion comes before any press, so it adds no touch and the count stays at 1.
  Feed({MouseMotion(10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50)});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(100, 50));
  EXPECT_TRUE(input.PointerDown());

  Feed({MouseMotion(120, 60), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 120, 60),
        MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 60)});
  // The right button adds nothing. The two records are both finger 0, one for its move and one for
  // its release.
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.HeldCount(), 0);
}

TEST_F(SdlInputMapperTest, TouchFingersGetSmallIdsInScreenPixels) {
  Feed({Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 1002, 0.25f, 1.0f),
        // SDL's mouse copy of the first touch.
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 300, SDL_TOUCH_MOUSEID)});
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(400, 300));
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  EXPECT_EQ(input.GetTouch(1).position, Vec2(200, 600));

  // The first lifts; a new finger takes the freed id 0 but is not primary (finger 1 holds).
  Feed({Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f),
        MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 300, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 1003, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 1002, 0.3f, 1.0f)});
  std::vector<int> ids;
  for (const Touch& t : input.Touches()) ids.push_back(t.fingerId);
  // In event order: 1001 ending as id 0, 1003 beginning on the freed id 0, and 1002 moving as id
  // 1.
  EXPECT_EQ(ids, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
  EXPECT_FALSE(input.PointerDown());
  EXPECT_EQ(mapper.MappedFingerCount(), 2);

  // Touches SDL made up from the mouse are dropped.
  Feed({Finger(SDL_FINGERDOWN, 1, 0.9f, 0.9f, SDL_MOUSE_TOUCHID)});
  EXPECT_EQ(input.HeldCount(), 2);
}

TEST_F(SdlInputMapperTest, MouseHeldKeepsIdZeroAndFocusLossCancelsEverything) {
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
        Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The mapper acts on the focus loss yet returns false. The event bypasses Feed, so the
  // cancellations stay in the open frame and share it with the releases fed next.
  EXPECT_FALSE(mapper.HandleEvent(focus));
  Feed({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10),
        Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)});
  // The late releases find no holds left; were they still counted, there would be more than the
  // two cancelled touches.
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Cancelled);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Cancelled);
  EXPECT_TRUE(input.PointerCancelled());
  EXPECT_FALSE(input.PointerUp());
  EXPECT_EQ(mapper.MappedFingerCount(), 0);
}

TEST_F(SdlInputMapperTest, EscapeIsTheBackKeyOnceAPressAndTheWheelTurnsInNotches) {
  auto key = [](SDL_Keycode _sym, Uint8 _repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = _sym;
    e.key.repeat = _repeat;
    return e;
  };
  auto wheel = [](Sint32 _y, Uint32 _direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = _y;
    e.wheel.direction = _direction;
    return e;
  };
  const struct {
    SDL_Event event;
    bool consumed;
    bool back;
    float wheel;
  } cases[] = {
      {key(SDLK_ESCAPE, 0), true, true, 0},
      {key(SDLK_ESCAPE, 1), false, false, 0},  // held down: the key repeats, the press does not
      {key(SDLK_a, 0), false, false, 0},
      {key(SDLK_F4, 0), false, false, 0},
      {wheel(-2, SDL_MOUSEWHEEL_NORMAL), true, false, -2},
      {wheel(-2, SDL_MOUSEWHEEL_FLIPPED), true, false, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mapper.HandleEvent(c.event), c.consumed);
    input.BeginFrame();
    EXPECT_EQ(input.BackPressed(), c.back);
    EXPECT_EQ(input.WheelDelta(), c.wheel);
    input.EndFrame();
    EXPECT_FALSE(input.BackPressed());
  }
}

}  // namespace
}  // namespace engine::sdl
