// The six children of the game side by side in the game camera's frame (orthographic, 3 units
// high), drawn offscreen and saved as a PNG: a look at their art and at any state of their
// animation sets at any moment.
// Usage: example_players [out.png] [state] [seconds] [controller] [shown part]
//   state       a state of the animation set to play ("Idle" when absent); a list separated by
//               commas gives each child its own, in turn
//   seconds     how long to play it before the picture is taken (0)
//   controller  the animation set ("Game/Players/Controllers/Player")
//   shown part  a part to switch on in every child, such as "Body/Torso/Backpack1"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_components.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/platform/sdl/sdl_image_writer.h"
#include "engine/platform/sdl/sdl_render_device.h"
#include "engine/render/camera.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/resources/scene_loader.h"

int main(int argc, char** argv) {
  using namespace engine;
  const std::string out = argc > 1 ? argv[1] : "players.png";
  const std::string state = argc > 2 ? argv[2] : "Idle";
  const float seconds = argc > 3 ? std::strtof(argv[3], nullptr) : 0.0f;
  const std::string controller = argc > 4 ? argv[4] : "Game/Players/Controllers/Player";
  const std::string shown = argc > 5 ? argv[5] : "";

  ImageDecoder::SetCurrent(std::make_shared<sdl::SdlImageDecoder>());
  RegisterRenderComponents();
  RegisterAnimComponents();
  RegisterPhysicsComponents();
  const auto device = sdl::SdlRenderDevice::CreateOffscreen(1280, 720);
  if (!device) return 1;

  World world;
  world.SetFixedDeltaTime(1.0f / 60.0f);
  GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.SetOrthographicSize(1.5f);
  camera.SetBackgroundColor(*Color::Parse("#FFE3B3"));

  Animator* animators[6] = {};
  for (int i = 0; i < 6; ++i) {
    const std::string path = "Game/Players/Player" + std::to_string(i);
    GameObject* child = SceneLoader::Instantiate(path);
    if (child == nullptr) {
      std::fprintf(stderr, "cannot build %s\n", path.c_str());
      return 1;
    }
    child->GetTransform().SetPosition({-2.2f + 0.88f * static_cast<float>(i), -0.55f, 0});
    if (GameObject* part = shown.empty() ? nullptr : child->Find(shown)) part->SetActive(true);
    animators[i] = child->GetComponent<Animator>();
    if (animators[i] == nullptr || !animators[i]->LoadController(controller)) return 1;
  }
  world.Step();
  std::vector<std::string> states;
  for (std::size_t from = 0; from <= state.size();) {
    const std::size_t comma = std::min(state.find(',', from), state.size());
    states.push_back(state.substr(from, comma - from));
    from = comma + 1;
  }
  for (std::size_t i = 0; i < 6; ++i) animators[i]->Play(states[i % states.size()]);
  for (float t = 0; t < seconds; t += 1.0f / 60.0f) world.Step();

  RenderSystem renderer(*device);
  renderer.Render(world);
  const bool saved = sdl::SavePng(device->ReadPixels(), out);
  device->Present();
  return saved ? 0 : 1;
}
