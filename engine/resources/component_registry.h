#pragma once
// Maps the type names used in scene data ("SpriteRenderer", "C_Bus") to factories. Each module
// registers its types in one function (RegisterRenderComponents and the like) that the runtime
// calls at start-up; explicit calls, because self-registering statics in static libraries are
// dropped by the linker.
//
// A type may also register a read-ahead: given the component's fields, it loads the files a Load
// of them will ask for (an animator's controller and clips) into their shared caches, on the
// thread that reads a scene ahead (SceneLoader::Prefetch), so that building the scene finds them
// loaded. A read-ahead runs off the main thread: it may only fill caches that are safe to fill
// from there, and sees the fields without object references. What it loads into a cache that
// drops unused entries (sprites) it puts in `keep`, which holds it until the scene is built.
// Types register before any scene is read ahead.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class FieldReader;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Keep = std::vector<std::shared_ptr<const void>>;
  using ReadAhead = std::function<void(const FieldReader& fields, Keep& keep)>;

  [[nodiscard]] static ComponentRegistry& Instance();

  template <class T>
  void Register(std::string name) {
    m_factories[std::move(name)] = [] { return std::make_unique<T>(); };
  }
  void Register(std::string name, Factory factory) {
    m_factories[std::move(name)] = std::move(factory);
  }
  // An empty pointer for an unknown type name.
  [[nodiscard]] std::unique_ptr<Component> Create(std::string_view name) const;
  [[nodiscard]] bool Has(std::string_view name) const;

  void RegisterReadAhead(std::string name, ReadAhead readAhead) {
    m_readAheads[std::move(name)] = std::move(readAhead);
  }
  // Runs the type's read-ahead on the fields; nothing for a type without one.
  void ReadAheadFor(std::string_view name, const FieldReader& fields, Keep& keep) const;

 private:
  std::map<std::string, Factory, std::less<>> m_factories;
  std::map<std::string, ReadAhead, std::less<>> m_readAheads;
};

}  // namespace engine
