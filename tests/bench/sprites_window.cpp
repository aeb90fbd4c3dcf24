// Sprite throughput in a real window: N moving 48 px sprites drawn through the engine for a
// number of seconds, the same workload as SDL's testsprite2 (one picture, bouncing at the
// window's edges, no vsync). Prints one line ending in "NN.N fps". The render driver is SDL's
// choice or SDL_RENDER_DRIVER (opengl, software, ...), as for testsprite2.
// Usage: sprites_window N SECONDS WxH
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {
using namespace engine;

// 40 authoring pixels, 0.2 units: 48 px on a 720-line window under the 3-unit game camera.
constexpr const char* kBall =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
    R"(<circle cx="20" cy="20" r="19" fill="#FF9F1C"/>)"
    R"(<circle cx="14" cy="13" r="5" fill="#FFD23F"/></svg>)";

// Bounces inside the camera's view, like testsprite2's sprites inside the window.
class Mover : public Component {
 public:
  Vec2 velocity;
  Vec2 half;
  void Update() override {
    Transform& t = GetTransform();
    Vec3 p = t.LocalPosition();
    p.x += velocity.x * Time::DeltaTime();
    p.y += velocity.y * Time::DeltaTime();
    if (p.x < -half.x || p.x > half.x) velocity.x = -velocity.x;
    if (p.y < -half.y || p.y > half.y) velocity.y = -velocity.y;
    t.SetLocalPosition(p);
  }
};

bool ParseSize(const std::string& text, int& w, int& h) {
  return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w >= 16 && h >= 16;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0, height = 0;
  if (argc != 4 || std::atoi(argv[1]) < 1 || std::atof(argv[2]) <= 0 ||
      !ParseSize(argv[3], width, height)) {
    std::fprintf(stderr, "usage: sprites_window N SECONDS WxH\n");
    return 2;
  }
  const int count = std::atoi(argv[1]);
  const double seconds = std::atof(argv[2]);

  sdl::SdlPlatform platform;
  PlatformOptions options;
  options.width = width;
  options.height = height;
  options.title = "sprites_window";
  std::string error;
  if (!platform.Open(options, error)) {
    std::fprintf(stderr, "sprites_window: %s\n", error.c_str());
    return 1;
  }

  Random::Seed(7);
  World world;
  GameObject& cam = world.CreateObject("camera");
  cam.GetTransform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>().SetBackgroundColor(*Color::Parse("#8FD3FF"));
  const float halfHeight = 1.5f - 0.1f;
  const float halfWidth = 1.5f * static_cast<float>(width) / static_cast<float>(height) - 0.1f;
  const auto ball = Sprite::Create(Texture::FromSvg(kBall, "ball"));
  for (int i = 0; i < count; ++i) {
    GameObject& o = world.CreateObject("ball");
    o.GetTransform().SetPosition(
        {Random::Range(-halfWidth, halfWidth), Random::Range(-halfHeight, halfHeight), 0});
    o.AddComponent<SpriteRenderer>().SetSprite(ball);
    auto& mover = o.AddComponent<Mover>();
    mover.velocity = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    mover.half = {halfWidth, halfHeight};
  }

  RenderSystem renderer(platform.Render());
  Input input;
  world.Step();
  renderer.Render(world);
  platform.Render().Present();

  const double start = platform.Now();
  double last = start;
  long frames = 0;
  while (!platform.QuitRequested() && last - start < seconds) {
    platform.PollEvents(input);
    const double now = platform.Now();
    world.Step(static_cast<float>(now - last));
    last = now;
    renderer.Render(world);
    platform.Render().Present();
    ++frames;
  }
  const double elapsed = platform.Now() - start;
  std::printf("sprites_window: %d sprites, %dx%d, %ld frames in %.2f s: %.1f fps\n", count, width,
              height, frames, elapsed, static_cast<double>(frames) / elapsed);
  return 0;
}
