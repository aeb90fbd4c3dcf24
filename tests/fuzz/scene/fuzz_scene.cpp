// Scene and template documents built into a world: any bytes, no throw, no overflow, no leak.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/world.h"
#include "engine/resources/scene_loader.h"
#include "tests/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kg_fuzz::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return 0;
  engine::World world;
  (void)engine::SceneLoader::BuildScene(doc, "fuzz");
  (void)engine::SceneLoader::Build(doc, nullptr, "fuzz");
  return 0;
}
