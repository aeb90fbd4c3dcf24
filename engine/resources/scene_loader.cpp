#include "engine/resources/scene_loader.h"

#include <nlohmann/json.hpp>

#include <future>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr int kMaxTemplateDepth = 16;

// The root of a template document: its "object" member when it has one, else the document.
const nlohmann::json& TemplateRoot(const nlohmann::json& doc) {
  if (doc.is_object()) {
    const auto it = doc.find("object");
    if (it != doc.end()) return *it;
  }
  return doc;
}

std::optional<nlohmann::json> ReadJson(std::string_view path) {
  const auto text = Resources::ReadText(path, {".json"});
  if (!text) return std::nullopt;
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    Log::Error("scene", "%.*s is not valid JSON", static_cast<int>(path.size()), path.data());
    return std::nullopt;
  }
  return doc;
}

// The one scene read ahead (Prefetch), with the root and path it was read from.
struct ReadAhead {
  int index = -1;
  std::string file;
  std::future<std::optional<nlohmann::json>> doc;
};
// Never destroyed: a read still running at exit must not be waited for by static destruction.
ReadAhead& Ahead() {
  static auto* ahead = new ReadAhead();
  return *ahead;
}
std::string AheadKey(const std::string& path) {
  return Resources::Root().string() + '\0' + path;
}

class Builder {
 public:
  explicit Builder(std::string context) : m_context(std::move(context)) {}

  GameObject* Build(const nlohmann::json& desc, Transform* parent, int depth) {
    // Each level of children costs stack; a hostile file nesting thousands deep would overflow
    // it, so the whole branch past the limit is refused (one line per build).
    if (m_nesting >= SceneLoader::kMaxNesting) {
      if (!m_nestingReported) {
        Log::Error("scene", "%s: objects nest deeper than %d; the deeper ones are left out",
                   m_context.c_str(), SceneLoader::kMaxNesting);
        m_nestingReported = true;
      }
      return nullptr;
    }
    if (!desc.is_object()) {
      Log::Error("scene", "%s: an object must be a JSON object", m_context.c_str());
      return nullptr;
    }
    GameObject* object = nullptr;
    const FieldReader fields(desc, &m_resolver, m_context);
    const std::string templatePath = fields.String("template");
    if (!templatePath.empty()) {
      object = BuildTemplate(templatePath, parent, depth);
      if (object == nullptr) return nullptr;
    } else {
      object = &World::Current().CreateObject(fields.String("name", "Object"), parent);
      // An object is in its parent's layer unless it names its own (a layer applies to
      // everything below the object that sets it).
      if (parent != nullptr) object->SetLayer(parent->Object().Layer());
    }
    Apply(*object, desc, depth);
    return object;
  }

  void Resolve(GameObject* root) { m_resolver.Resolve(root); }

 private:
  GameObject* BuildTemplate(const std::string& path, Transform* parent, int depth) {
    if (depth >= kMaxTemplateDepth) {
      Log::Error("scene", "%s: templates nest deeper than %d (a cycle?)", m_context.c_str(),
                 kMaxTemplateDepth);
      return nullptr;
    }
    const auto doc = ReadJson(path);
    if (!doc) return nullptr;
    // A template's references are relative to its own root; its nesting adds to this one's.
    Builder inner(path);
    inner.m_nesting = m_nesting;
    GameObject* object = inner.Build(TemplateRoot(*doc), parent, depth + 1);
    m_nestingReported = m_nestingReported || inner.m_nestingReported;
    if (object != nullptr) inner.Resolve(object);
    return object;
  }

  void Apply(GameObject& object, const nlohmann::json& desc, int depth) {
    const FieldReader f(desc, &m_resolver, m_context + "/" + object.Name());
    if (f.Has("name")) object.SetName(f.String("name", object.Name()));
    if (f.Has("tag")) object.SetTag(f.String("tag", object.Tag()));
    if (f.Has("layer")) object.SetLayer(f.Int("layer", 0), true);
    Transform& t = object.GetTransform();
    t.SetLocalPosition(f.Vector3("position", t.LocalPosition()));
    t.SetLocalRotation(f.Float("rotation", t.LocalRotation()));
    if (f.Has("scale") && f.Raw("scale").is_number()) {
      const float s = f.Float("scale", 1.0f);
      t.SetLocalScale({s, s, s});
    } else {
      t.SetLocalScale(f.Vector3("scale", t.LocalScale()));
    }
    const auto& components = f.Raw("components");
    if (components.is_array()) {
      for (const auto& c : components) AddComponent(object, c);
    }
    const auto& children = f.Raw("children");
    if (children.is_array()) {
      ++m_nesting;
      for (const auto& child : children) Build(child, &t, depth);
      --m_nesting;
    }
    // Last, so that the object's own children are built even when it starts inactive.
    if (f.Has("active")) object.SetActive(f.Bool("active", true));
  }

  void AddComponent(GameObject& object, const nlohmann::json& desc) {
    if (!desc.is_object() || !desc.contains("type") || !desc.find("type")->is_string()) {
      Log::Error("scene", "%s/%s: a component needs a \"type\"", m_context.c_str(),
                 object.Name().c_str());
      return;
    }
    const std::string type = desc.find("type")->get<std::string>();
    std::unique_ptr<Component> component = ComponentRegistry::Instance().Create(type);
    if (!component) {
      Log::Error("scene", "%s/%s: unknown component type '%s'", m_context.c_str(),
                 object.Name().c_str(), type.c_str());
      return;
    }
    const FieldReader fields(desc, &m_resolver, m_context + "/" + object.Name() + ":" + type);
    component->Load(fields);
    const bool enabled = fields.Bool("enabled", true);
    Component& added = object.AddComponent(std::move(component));
    if (!enabled) added.SetEnabled(false);
  }

  std::string m_context;
  ReferenceResolver m_resolver;
  int m_nesting = 0;  // levels of children above the object being built
  bool m_nestingReported = false;
};

std::vector<std::string> SceneList() {
  std::vector<std::string> scenes;
  const auto doc = ReadJson("scenes");
  if (!doc || !doc->is_object()) return scenes;
  const auto list = doc->find("scenes");
  if (list == doc->end() || !list->is_array()) return scenes;
  for (const auto& s : *list) {
    if (s.is_string()) scenes.push_back(s.get<std::string>());
  }
  return scenes;
}

}  // namespace

GameObject* SceneLoader::Build(const nlohmann::json& object, Transform* parent,
                               std::string_view context) {
  World& world = World::Current();
  world.BeginConstruction();
  Builder builder{std::string(context)};
  GameObject* root = builder.Build(object, parent, 0);
  builder.Resolve(root);
  world.EndConstruction();
  return root;
}

GameObject* SceneLoader::Instantiate(std::string_view path, Transform* parent) {
  const auto doc = ReadJson(path);
  if (!doc) return nullptr;
  return Build(TemplateRoot(*doc), parent, path);
}

bool SceneLoader::BuildScene(const nlohmann::json& scene, std::string_view context) {
  const auto objects = scene.is_object() ? scene.find("objects") : scene.end();
  if (!scene.is_object() || objects == scene.end() || !objects->is_array()) {
    Log::Error("scene", "%.*s: a scene needs an \"objects\" list", static_cast<int>(context.size()),
               context.data());
    return false;
  }
  World& world = World::Current();
  world.BeginConstruction();
  Builder builder{std::string(context)};
  for (const auto& o : *objects) builder.Build(o, nullptr, 0);
  // References inside a scene are absolute ("/Root/Child"); templates resolve their own.
  builder.Resolve(nullptr);
  world.EndConstruction();
  return true;
}

int SceneLoader::SceneCount() {
  return static_cast<int>(SceneList().size());
}

bool SceneLoader::LoadScene(int index) {
  const std::vector<std::string> scenes = SceneList();
  if (index < 0 || index >= static_cast<int>(scenes.size())) {
    Log::Error("scene", "no scene with build index %d", index);
    return false;
  }
  const std::string& path = scenes[static_cast<std::size_t>(index)];
  std::optional<nlohmann::json> doc;
  ReadAhead& ahead = Ahead();
  if (ahead.index == index && ahead.file == AheadKey(path) && ahead.doc.valid()) {
    doc = ahead.doc.get();
    ahead.index = -1;
  } else {
    doc = ReadJson(path);
  }
  if (!doc) return false;
  if (!doc->is_object()) {
    Log::Error("scene", "%s: a scene must be a JSON object", path.c_str());
    return false;
  }
  World& world = World::Current();
  world.NewScene(FieldReader(*doc, nullptr, path).String("name", path), index);
  return BuildScene(*doc, path);
}

void SceneLoader::Prefetch(int index) {
  const std::vector<std::string> scenes = SceneList();
  if (index < 0 || index >= static_cast<int>(scenes.size())) return;
  const std::string path = scenes[static_cast<std::size_t>(index)];
  ReadAhead& ahead = Ahead();
  if (ahead.index == index && ahead.file == AheadKey(path)) return;
  ahead.index = index;
  ahead.file = AheadKey(path);
  // A read still running for another scene is waited for here, as its future goes.
  ahead.doc = std::async(std::launch::async, [path] { return ReadJson(path); });
}

void SceneLoader::RequestLoadScene(int index) {
  World::Current().RequestSceneLoad([index] { LoadScene(index); });
}

}  // namespace engine
