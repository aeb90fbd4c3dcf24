#pragma once
// The seam between animation and the modules whose components it animates: a registry of named
// properties ("Transform.localPosition.x", "SpriteRenderer.color.a", "GameObject.active") with
// the functions that read and write them on an object. Clips name properties; the animator finds
// the object by path and calls the property's setter. Animation knows no component type itself.
//
// A module registers each of its properties with one call, at start-up (before clips load):
//
//   auto& props = AnimatedProperties::Instance();
//   props.RegisterFloat<SpriteRenderer>("SpriteRenderer.color.a",
//       [](const SpriteRenderer& r) { return r.GetColor().a; },
//       [](SpriteRenderer& r, float a) { Color c = r.GetColor(); c.a = a; r.SetColor(c); });
//   props.RegisterResource<SpriteRenderer>("SpriteRenderer.sprite",
//       [](SpriteRenderer& r, const std::string& path) { r.SetSprite(path); });
//
// The component-typed forms find the first component of that type on the target object (an
// object without one is skipped). Transform and GameObject properties are built in. Registering
// a name again replaces its functions; properties already resolved by loaded clips see the change.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace engine {

// Float properties are interpolated and cross-faded; Bool and Resource (a resource path, such as
// a sprite's) are stepped: they switch at key times, and half-way through a cross-fade.
enum class PropertyKind { Float, Bool, Resource };

struct AnimatedProperty {
  std::string name;
  PropertyKind kind = PropertyKind::Float;
  // Each returns false (or nothing) when the object lacks what the property lives on.
  std::function<std::optional<float>(GameObject&)> getFloat;
  std::function<bool(GameObject&, float)> setFloat;
  std::function<bool(GameObject&, bool)> setBool;
  std::function<bool(GameObject&, const std::string&)> setResource;
};

class AnimatedProperties {
 public:
  // The process's registry, with the Transform and GameObject properties already in it.
  [[nodiscard]] static AnimatedProperties& Instance();

  // Properties reached through the object itself.
  void RegisterFloat(std::string name, std::function<float(GameObject&)> get,
                     std::function<void(GameObject&, float)> set);
  void RegisterBool(std::string name, std::function<void(GameObject&, bool)> set);
  void RegisterResource(std::string name, std::function<void(GameObject&, const std::string&)> set);

  // Properties of a component type T found on the object.
  template <class T>
  void RegisterFloat(std::string name, std::function<float(const T&)> get,
                     std::function<void(T&, float)> set) {
    AnimatedProperty p;
    p.kind = PropertyKind::Float;
    p.getFloat = [get](GameObject& o) -> std::optional<float> {
      const T* c = o.GetComponent<T>();
      if (c == nullptr) return std::nullopt;
      return get(*c);
    };
    p.setFloat = [set](GameObject& o, float v) {
      T* c = o.GetComponent<T>();
      if (c != nullptr) set(*c, v);
      return c != nullptr;
    };
    Add(std::move(name), std::move(p));
  }
  template <class T>
  void RegisterBool(std::string name, std::function<void(T&, bool)> set) {
    AnimatedProperty p;
    p.kind = PropertyKind::Bool;
    p.setBool = [set](GameObject& o, bool v) {
      T* c = o.GetComponent<T>();
      if (c != nullptr) set(*c, v);
      return c != nullptr;
    };
    Add(std::move(name), std::move(p));
  }
  template <class T>
  void RegisterResource(std::string name, std::function<void(T&, const std::string&)> set) {
    AnimatedProperty p;
    p.kind = PropertyKind::Resource;
    p.setResource = [set](GameObject& o, const std::string& v) {
      T* c = o.GetComponent<T>();
      if (c != nullptr) set(*c, v);
      return c != nullptr;
    };
    Add(std::move(name), std::move(p));
  }

  // The property of that name; nullptr when none is registered. The pointer stays valid for the
  // life of the process.
  [[nodiscard]] const AnimatedProperty* Find(std::string_view name) const;

 private:
  AnimatedProperties();
  void Add(std::string name, AnimatedProperty property);
  void RegisterBuiltIns();

  std::map<std::string, AnimatedProperty, std::less<>> m_properties;
};

}  // namespace engine
