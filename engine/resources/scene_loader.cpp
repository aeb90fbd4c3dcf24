#include "engine/resources/scene_loader.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/data_failure.h"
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
    Log::Error("scene", "%.*s.json is damaged: not valid JSON%s", static_cast<int>(path.size()),
               path.data(), text->empty() ? " (empty)" : "");
    return std::nullopt;
  }
  return doc;
}

// Template documents by resource path, read with a scene ahead of its build; nothing for one that
// could not be read (and was logged then).
using TemplateDocs = std::map<std::string, std::optional<nlohmann::json>, std::less<>>;

// A scene document read ahead, with the templates it names and what its components' read-aheads
// loaded into caches that drop what nothing holds (kept until the scene is built).
struct SceneRead {
  std::optional<nlohmann::json> doc;
  TemplateDocs templates;
  ComponentRegistry::Keep keep;
};

// Set while StopReadAhead waits: the read then walks no further.
std::atomic<bool> g_stopReading{false};

// Walks a scene read ahead as the Builder will build it: reads the templates it names and runs
// the components' read-aheads (ComponentRegistry), so that the build finds their files loaded.
// Runs on the read-ahead thread; every template is walked once.
class AheadWalker {
 public:
  AheadWalker(SceneRead& read, std::string context)
      : m_templates(read.templates), m_keep(read.keep), m_context(std::move(context)) {}

  void Walk(const nlohmann::json& desc, int nesting, int templateDepth) {
    if (nesting >= SceneLoader::kMaxNesting || !desc.is_object()) return;
    if (g_stopReading.load(std::memory_order_relaxed)) return;
    const auto templ = desc.find("template");
    if (templ != desc.end() && templ->is_string() && templateDepth < kMaxTemplateDepth) {
      const std::string path = templ->get<std::string>();
      if (m_templates.find(path) == m_templates.end()) {
        const auto& doc = m_templates.emplace(path, ReadJson(path)).first->second;
        if (doc) Walk(TemplateRoot(*doc), nesting, templateDepth + 1);
      }
    }
    const auto components = desc.find("components");
    if (components != desc.end() && components->is_array()) {
      const ComponentRegistry& registry = ComponentRegistry::Instance();
      for (const auto& c : *components) {
        if (g_stopReading.load(std::memory_order_relaxed)) return;
        const auto type = c.is_object() ? c.find("type") : c.end();
        if (type == c.end() || !type->is_string()) continue;
        registry.ReadAheadFor(type->get<std::string>(), FieldReader(c, nullptr, m_context), m_keep);
      }
    }
    const auto children = desc.find("children");
    if (children != desc.end() && children->is_array()) {
      for (const auto& child : *children) Walk(child, nesting + 1, templateDepth);
    }
  }

 private:
  TemplateDocs& m_templates;
  ComponentRegistry::Keep& m_keep;
  std::string m_context;
};

SceneRead ReadScene(const std::string& path) {
  SceneRead read;
  read.doc = ReadJson(path);
  if (!read.doc || !read.doc->is_object()) return read;
  const auto objects = read.doc->find("objects");
  if (objects == read.doc->end() || !objects->is_array()) return read;
  AheadWalker walker(read, path);
  for (const auto& o : *objects) walker.Walk(o, 0, 0);
  return read;
}

// The one scene read ahead (Prefetch), with the root and path it was read from.
struct ReadAhead {
  int index = -1;
  std::string file;
  std::future<SceneRead> read;
  std::future<void> freeing;  // the last scene's documents, being freed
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
  // `ahead`: templates read ahead with the scene, used instead of reading them again.
  explicit Builder(std::string context, const TemplateDocs* ahead = nullptr)
      : m_context(std::move(context)), m_ahead(ahead) {}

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
    std::optional<nlohmann::json> own;
    const nlohmann::json* doc = nullptr;
    const auto ahead = m_ahead != nullptr ? m_ahead->find(path) : TemplateDocs::const_iterator{};
    if (m_ahead != nullptr && ahead != m_ahead->end()) {
      doc = ahead->second ? &*ahead->second : nullptr;
    } else {
      own = ReadJson(path);
      doc = own ? &*own : nullptr;
    }
    if (doc == nullptr) {
      // A scene without one of its templates would be a dead end (logged when it was read).
      DataFailure::Raise();
      return nullptr;
    }
    if (!TemplateRoot(*doc).is_object()) {
      Log::Error("scene", "%s.json is damaged: a template must hold one object", path.c_str());
      DataFailure::Raise();
      return nullptr;
    }
    // A template's references are relative to its own root; its nesting adds to this one's.
    Builder inner(path, m_ahead);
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
  const TemplateDocs* m_ahead;
  ReferenceResolver m_resolver;
  int m_nesting = 0;  // levels of children above the object being built
  bool m_nestingReported = false;
};

bool BuildObjects(const nlohmann::json& scene, std::string_view context,
                  const TemplateDocs* ahead) {
  const auto objects = scene.is_object() ? scene.find("objects") : scene.end();
  if (!scene.is_object() || objects == scene.end() || !objects->is_array()) {
    Log::Error("scene", "%.*s: a scene needs an \"objects\" list", static_cast<int>(context.size()),
               context.data());
    return false;
  }
  World& world = World::Current();
  world.BeginConstruction();
  Builder builder{std::string(context), ahead};
  for (const auto& o : *objects) builder.Build(o, nullptr, 0);
  // References inside a scene are absolute ("/Root/Child"); templates resolve their own.
  builder.Resolve(nullptr);
  world.EndConstruction();
  return true;
}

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
  if (!TemplateRoot(*doc).is_object()) {
    Log::Error("scene", "%.*s.json is damaged: a template must hold one object",
               static_cast<int>(path.size()), path.data());
    return nullptr;
  }
  return Build(TemplateRoot(*doc), parent, path);
}

bool SceneLoader::BuildScene(const nlohmann::json& scene, std::string_view context) {
  return BuildObjects(scene, context, nullptr);
}

int SceneLoader::SceneCount() {
  return static_cast<int>(SceneList().size());
}

bool SceneLoader::LoadScene(int index) {
  const std::vector<std::string> scenes = SceneList();
  if (index < 0 || index >= static_cast<int>(scenes.size())) {
    Log::Error("scene", "scenes.json lists no scene with build index %d", index);
    return false;
  }
  const std::string& path = scenes[static_cast<std::size_t>(index)];
  SceneRead read;
  ReadAhead& ahead = Ahead();
  if (ahead.index == index && ahead.file == AheadKey(path) && ahead.read.valid()) {
    read = ahead.read.get();
    ahead.index = -1;
  } else {
    read.doc = ReadJson(path);
  }
  const std::optional<nlohmann::json>& doc = read.doc;
  if (!doc) return false;
  if (!doc->is_object()) {
    Log::Error("scene", "%s: a scene must be a JSON object", path.c_str());
    return false;
  }
  World& world = World::Current();
  world.NewScene(FieldReader(*doc, nullptr, path).String("name", path), index);
  const bool built = BuildObjects(*doc, path, &read.templates);
  // The built scene holds what was kept for it now. The documents are trees of a hundred thousand
  // nodes and freeing them costs a third of the build: a thread of its own does that.
  read.keep.clear();
  ahead.freeing = std::async(std::launch::async, [docs = std::move(read)]() mutable {
    const SceneRead gone = std::move(docs);
  });
  return built;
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
  ahead.read = std::async(std::launch::async, [path] { return ReadScene(path); });
}

void SceneLoader::StopReadAhead() {
  ReadAhead& ahead = Ahead();
  g_stopReading = true;
  if (ahead.read.valid()) ahead.read.wait();
  if (ahead.freeing.valid()) ahead.freeing.wait();
  // The read stopped part way: a later load reads the scene itself.
  ahead.read = {};
  ahead.index = -1;
  ahead.file.clear();
  g_stopReading = false;
}

bool SceneLoader::ReadAheadStopping() {
  return g_stopReading.load(std::memory_order_relaxed);
}

void SceneLoader::RequestLoadScene(int index) {
  // A scene the program moves to and cannot load would leave it on the old one for ever: the
  // line saying why is logged, and the run ends.
  World::Current().RequestSceneLoad([index] {
    if (!LoadScene(index)) DataFailure::Raise();
  });
}

}  // namespace engine
