// Scene and template documents built into a world with every component type of the program
// registered (engine, game, SDK), as the program's scenes are: any bytes, no throw, no overflow, no
// leak, whatever a field or a reference names.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_components.h"
#include "engine/core/world.h"
#include "engine/particles/particle_components.h"
#include "engine/physics/physics_components.h"
#include "engine/prefs/preferences.h"
#include "engine/render/render_components.h"
#include "engine/resources/scene_loader.h"
#include "engine/text/text_components.h"
#include "game/top/game_components.h"
#include "sdk/core/sdk_components.h"
#include "tests/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  static const bool registered = [] {
    // What the SDK's components store goes to a folder of the fuzzer's own.
    char folder[] = "/tmp/kg_fuzz_store_scene_XXXXXX";
    if (::mkdtemp(folder) != nullptr) engine::Preferences::SetDataDirectory(folder);
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAudioComponents();
    engine::RegisterAnimComponents();
    engine::RegisterTextComponents();
    engine::RegisterParticleComponents();
    game::RegisterGameComponents();
    Vemu::RegisterSdkComponents();
    return true;
  }();
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return 0;
  engine::World world;
  (void)engine::SceneLoader::BuildScene(doc, "fuzz");
  (void)engine::SceneLoader::Build(doc, nullptr, "fuzz");
  // The first frames: Start and the first updates of what was built.
  world.Step(0.02f);
  world.Step(0.02f);
  return 0;
}
