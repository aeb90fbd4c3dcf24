#pragma once
// Builds objects from scene data. A scene file lists root objects; a template file holds one
// object; both are JSON documents described in docs/scene-format.md. The build list
// (resources/scenes.json) maps build indices to scene files: 0 the preloader, 1 the game.
//
// Building runs inside World::BeginConstruction/EndConstruction: every component's Load runs,
// then references are resolved, then Awake and OnEnable run for what is active. Unknown component
// types and malformed objects are logged and skipped; the rest of the scene still loads.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class SceneLoader {
 public:
  // Levels of "children" one build may nest (templates included); deeper objects are left out
  // with one log line, so that no file can exhaust the stack.
  static constexpr int kMaxNesting = 256;

  // Instantiates the template at `path` ("Vemu/vemuCenter" -> resources/Vemu/vemuCenter.json)
  // under `parent`; nullptr when the file is missing or malformed.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  // Builds one object description (as in a template) under `parent`.
  static GameObject* Build(const nlohmann::json& object, Transform* parent,
                           std::string_view context = "inline");

  // Replaces the active scene at once with the scene of that build index. False (and the old
  // scene kept) when the index or the file is bad.
  static bool LoadScene(int index);
  // Loads at the end of the current frame, as a scene change from inside an update must.
  static void RequestLoadScene(int index);
  // Reads and parses the file of the scene of that build index on a thread of its own, with the
  // templates it names and what its components' read-aheads load (ComponentRegistry: animation
  // controllers and clips), so that a later LoadScene of it only builds the objects (a
  // preloader's successor, read while the preloader shows). One scene ahead at a time; LoadScene
  // waits for it if it is not done, and reads the file itself if another scene, or another
  // resource root, was read ahead.
  static void Prefetch(int index);
  // Stops a read ahead where it is and waits for it (one component's files at most) and for the
  // last scene's documents to be freed; what it read is dropped. For the end of the program,
  // before the decoders and caches the read fills go.
  static void StopReadAhead();
  // True while StopReadAhead waits: a component's read-ahead that loads many files asks between
  // them and stops.
  [[nodiscard]] static bool ReadAheadStopping();
  [[nodiscard]] static int SceneCount();
  // Builds the objects of a scene document into the active scene.
  static bool BuildScene(const nlohmann::json& scene, std::string_view context);
};

}  // namespace engine
