#pragma once
// Maps the type names used in scene data ("SpriteRenderer", "C_Bus") to factories. Each module
// registers its types in one function (RegisterRenderComponents and the like) that the runtime
// calls at start-up; explicit calls, because self-registering statics in static libraries are
// dropped by the linker.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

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

 private:
  std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace engine
