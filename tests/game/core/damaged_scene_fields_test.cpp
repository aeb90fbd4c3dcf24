// The game scene with one component's field renamed, of the wrong kind, or referring to an object
// that lacks what it names: the scene builds the rest, the log names the object, and the game
// runs on.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/resources/scene_loader.h"
#include "tests/game/game_fixture.h"

namespace kg_test {
namespace {

// The component of `type` on the object at `path` ("Levels/MusicRoom/Drums") in a scene document.
nlohmann::json* ComponentAt(nlohmann::json& scene, const std::string& path,
                            const std::string& type) {
  nlohmann::json* list = &scene["objects"];
  nlohmann::json* object = nullptr;
  std::size_t from = 0;
  // `<=` lets the last segment through: with no slash left, `slash` is clamped to the path's size.
  // For "Levels/MusicRoom/Drums" `slash` is 6, 16, then 22, and `from` ends at 23, past the size
  // of 22. An empty path still makes one pass, so `object` is set or the function has returned.
  while (from <= path.size()) {
    const std::size_t slash = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, slash - from);
    // Cleared for each segment, or a missing child would leave its parent as the match.
    object = nullptr;
    for (nlohmann::json& o : *list) {
      if (o.value("name", "") == name) object = &o;
    }
    if (object == nullptr) return nullptr;
    // `[]` adds a null "children" to an object without one, so the search can alter the scene it
    // is given; looping over null does nothing.
    list = &(*object)["children"];
    from = slash + 1;
  }
  for (nlohmann::json& c : (*object)["components"]) {
    if (c.value("type", "") == type) return &c;
  }
  return nullptr;
}

class DamagedSceneFields : public GameFixture {};

TEST_F(DamagedSceneFields, TheSceneBuildsTheRestAndNamesTheObject) {
  struct Case {
    const char* path;
    const char* type;
    const char* field;
    const char* value;  // JSON; empty: the field is renamed away
  };
  const Case cases[] = {
      {"Levels/MusicRoom/Drums", "C_Drum", "mt_plates_paltes", ""},
      {"Levels/MusicRoom/Drums", "C_Drum", "mt_plates_0", R"("/Levels/NoSuchObject")"},
      {"Levels/MusicRoom/Synthesizer", "C_Synthesizer", "m_zPosPlayer", ""},
      {"Levels/MusicRoom/Stage", "C_Scene", "mc_color", R"(["#nope"])"},
      {"Levels/MusicRoom/Stage", "C_Scene", "ms_lightPlayerSR", R"("/Levels")"},
      {"Levels/MusicRoom/Stage", "C_Scene", "ms_spriteRender", R"(["/Levels", "/Levels"])"},
      {"Levels/MusicRoom", "C_MG_Music", "c_musicInstrument", ""},
      {"Levels/MusicRoom", "C_MG_Music", "c_speakerWork", R"(["/Levels", "/Levels"])"},
  };
  std::ifstream file(KG_RESOURCE_DIR "/Scenes/game.json");
  const nlohmann::json game = nlohmann::json::parse(file);
  std::vector<std::string> lines;
  engine::Log::SetSink([&lines](engine::LogLevel, std::string_view, std::string_view text) {
    lines.emplace_back(text);
  });
  for (const Case& c : cases) {
    const std::string what = std::string(c.type) + "." + c.field;
    // A fresh copy for each case keeps one case's damage out of the next.
    nlohmann::json scene = game;
    nlohmann::json* component = ComponentAt(scene, c.path, c.type);
    // These two asserts stop a case whose path, type or field is no longer in game.json from
    // passing without damaging anything.
    ASSERT_NE(component, nullptr) << what;
    ASSERT_TRUE(component->contains(c.field)) << what;
    if (*c.value == '\0') {
      (*component)[std::string(c.field) + "_renamed"] = (*component)[c.field];
      component->erase(c.field);
    } else {
      (*component)[c.field] = nlohmann::json::parse(c.value);
    }
    // Cleared before the build, so a line logged for an earlier case cannot satisfy this one.
    lines.clear();
    world->NewScene("game", 1);
    EXPECT_TRUE(engine::SceneLoader::BuildScene(scene, "Scenes/game")) << what;
    Frames(5);
    // The last segment: "Drums" for the first case. A path without a slash is kept whole, as `npos
    // + 1` wraps to 0.
    const std::string name = std::string(c.path).substr(std::string(c.path).rfind('/') + 1);
    const bool named = std::any_of(lines.begin(), lines.end(), [&name](const std::string& l) {
      return l.find(name) != std::string::npos;
    });
    EXPECT_TRUE(named) << what;
    // The table's paths have no leading slash because ComponentAt would take it as an empty first
    // name.
    EXPECT_NE(world->Find("/" + std::string(c.path)), nullptr) << what;
    EXPECT_NE(game::C_GameMananger::mc_this, nullptr) << what;
  }
}

}  // namespace
}  // namespace kg_test
