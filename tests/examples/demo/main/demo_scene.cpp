// The engine's showcase scene with its own behaviours: idle motion, a toy that pops when tapped and
// a ball a finger can drag. Takes the program's flags (--headless, --frames, --screenshot ...).
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/sdl/sdl_platform.h"
#include "engine/resources/scene_loader.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/runtime.h"
#include "tests/examples/demo/demo_components.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const engine::CommandLineResult parsed = engine::CommandLine::Parse(args);
  if (!parsed.options) {
    std::fprintf(stderr, "example_demo_scene: %s\n", parsed.error.c_str());
    return 2;
  }
  app::RegisterDemoComponents();
  engine::Runtime runtime(*parsed.options, std::make_unique<engine::sdl::SdlPlatform>());
  std::string error;
  if (!runtime.Init(error)) {
    std::fprintf(stderr, "example_demo_scene: %s\n", error.c_str());
    return 2;
  }
  std::ifstream file(KG_DEMO_SCENE);
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json scene = nlohmann::json::parse(text.str(), nullptr, false);
  if (scene.is_discarded() || !engine::SceneLoader::BuildScene(scene, "demo")) {
    std::fprintf(stderr, "example_demo_scene: cannot build %s\n", KG_DEMO_SCENE);
    return 2;
  }
  return runtime.Run();
}
