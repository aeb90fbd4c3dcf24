// Sprites drawn offscreen and saved as a PNG: a vector sun (rasterized at the density the frame
// needs), the same sun mirrored and tinted, and a nine-slice card stretched to a size of its own.
// Usage: example_sprites [out.png]
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/platform/sdl/sdl_image_writer.h"
#include "engine/platform/sdl/sdl_render_device.h"
#include "engine/render/camera.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {
// Authored at 200 px per world unit: this sun is 0.8 units across.
constexpr const char* kSun = R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160">
  <circle cx="80" cy="80" r="76" fill="#FF9F1C"/>
  <circle cx="80" cy="80" r="60" fill="#FFD23F"/>
  <circle cx="60" cy="70" r="8" fill="#3D2C2E"/><circle cx="100" cy="70" r="8" fill="#3D2C2E"/>
  <circle cx="57" cy="67" r="3" fill="#FFFFFF"/><circle cx="97" cy="67" r="3" fill="#FFFFFF"/>
  <path d="M58 98 Q80 118 102 98" stroke="#3D2C2E" stroke-width="6" fill="none"
        stroke-linecap="round"/>
</svg>)";
// A card with 24-pixel rounded corners, for nine-slice drawing.
constexpr const char* kCard = R"(<svg xmlns="http://www.w3.org/2000/svg" width="72" height="72">
  <rect width="72" height="72" rx="24" fill="#FFFFFF"/>
</svg>)";
}  // namespace

int main(int argc, char** argv) {
  using namespace engine;
  ImageDecoder::SetCurrent(std::make_shared<sdl::SdlImageDecoder>());
  const auto device = sdl::SdlRenderDevice::CreateOffscreen(640, 480);
  if (!device) return 1;

  World world;
  GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  cameraObject.SetTag("MainCamera");
  cameraObject.AddComponent<Camera>().SetBackgroundColor(*Color::Parse("#8FD3FF"));

  const auto sun = Sprite::Create(Texture::FromSvg(kSun, "sun"));
  GameObject& left = world.CreateObject("sun");
  left.GetTransform().SetPosition({-1, 0.4f, 0});
  left.AddComponent<SpriteRenderer>().SetSprite(sun);

  GameObject& right = world.CreateObject("sun mirrored");
  right.GetTransform().SetPosition({1, 0.4f, 0});
  right.GetTransform().SetLocalScale({1.5f, 1.5f, 1});  // drawn bigger, rasterized sharper
  auto& tinted = right.AddComponent<SpriteRenderer>();
  tinted.SetSprite(sun);
  tinted.SetFlipX(true);
  tinted.SetColor(*Color::Parse("#FF8FABFF"));

  // Borders of 24 source pixels stay 24 / 200 units wide however far the card stretches.
  GameObject& card = world.CreateObject("card");
  card.GetTransform().SetPosition({0, -0.9f, 1});  // behind the suns
  auto& panel = card.AddComponent<SpriteRenderer>();
  panel.SetSprite(Sprite::Create(Texture::FromSvg(kCard, "card"), {0.5f, 0.5f}, 200,
                                 SpriteBorder{24, 24, 24, 24}));
  panel.SetDrawMode(SpriteDrawMode::Sliced);
  panel.SetSize({3.2f, 0.8f});
  panel.SetColor(*Color::Parse("#FFE3B3"));

  RenderSystem renderer(*device);
  world.Step();
  renderer.Render(world);
  const bool saved = sdl::SavePng(device->ReadPixels(), argc > 1 ? argv[1] : "sprites.png");
  device->Present();
  return saved ? 0 : 1;
}
