#pragma once
// Read access to one component's fields in scene data, by field name. Every getter takes the value
// to use when the field is absent or of the wrong kind (a wrong kind is also logged once), so a
// component's Load reads like its list of fields with their defaults:
//
//   void Load(const FieldReader& f) override {
//     m_speed = f.Float("speed", 1.0f);
//     f.Object("target", m_target);          // filled once the whole scene is built
//     f.Component("fader", m_fader);         // the referenced object's component of that type
//   }
//
// Forms in the data: numbers, booleans, strings, vectors as [x, y] or [x, y, z], colours as
// "#RRGGBB[AA]" or [r, g, b, a] (0..1), object references as a path string "/Root/Child" (from a
// scene root) or "Child/Grandchild" (from the template's root), resources as a path string.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/vec.h"

namespace engine {

// Collects object references while a scene or template is built and fills them afterwards.
class ReferenceResolver {
 public:
  using Assign = std::function<void(GameObject*)>;
  // `context` names the field that holds the reference, for the line logged when it names no
  // object.
  void Add(std::string path, Assign assign, std::string context = {});
  // Resolves every collected path against `root` (relative paths) and the world (absolute ones).
  void Resolve(GameObject* root);

 private:
  struct Pending {
    std::string path;
    Assign assign;
    std::string context;
  };
  std::vector<Pending> m_pending;
};

class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, ReferenceResolver* resolver, std::string context);

  [[nodiscard]] bool Has(std::string_view name) const;
  [[nodiscard]] float Float(std::string_view name, float fallback) const;
  [[nodiscard]] int Int(std::string_view name, int fallback) const;
  [[nodiscard]] bool Bool(std::string_view name, bool fallback) const;
  [[nodiscard]] std::string String(std::string_view name, std::string_view fallback = {}) const;
  [[nodiscard]] Vec2 Vector2(std::string_view name, Vec2 fallback = {}) const;
  [[nodiscard]] Vec3 Vector3(std::string_view name, Vec3 fallback = {}) const;
  [[nodiscard]] engine::Color Colour(std::string_view name, engine::Color fallback = {}) const;
  [[nodiscard]] std::vector<float> Floats(std::string_view name) const;
  [[nodiscard]] std::vector<std::string> Strings(std::string_view name) const;

  // Nested records: an object field, or the elements of an array of objects.
  [[nodiscard]] FieldReader Record(std::string_view name) const;
  [[nodiscard]] std::vector<FieldReader> Records(std::string_view name) const;

  // The raw value (null when absent), for readers of structured fields (curves, clips).
  [[nodiscard]] const nlohmann::json& Raw(std::string_view name) const;

  // References, filled after construction; a missing target leaves the slot as it is (logged).
  void Object(std::string_view name, GameObject*& slot) const;
  void Objects(std::string_view name, std::vector<GameObject*>& slots) const;
  // The assignment runs after this reader is gone (readers are temporaries of a component's
  // Load), so it captures what it needs by value and never the reader itself.
  template <class T>
  void Component(std::string_view name, T*& slot) const {
    Reference(name, [&slot, context = m_context](GameObject* o) {
      slot = o->GetComponent<T>();
      if (slot == nullptr) MissingComponent(context, o);
    });
  }
  template <class T>
  void Components(std::string_view name, std::vector<T*>& slots) const {
    const std::size_t count = ArraySize(name);
    slots.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i) {
      ReferenceAt(name, i, [&slots, i, context = m_context](GameObject* o) {
        slots[i] = o->GetComponent<T>();
        if (slots[i] == nullptr) MissingComponent(context, o);
      });
    }
  }

  [[nodiscard]] const std::string& Context() const { return m_context; }

 private:
  [[nodiscard]] const nlohmann::json* Field(std::string_view name) const;
  [[nodiscard]] std::size_t ArraySize(std::string_view name) const;
  void Reference(std::string_view name, ReferenceResolver::Assign assign) const;
  void ReferenceAt(std::string_view name, std::size_t index,
                   ReferenceResolver::Assign assign) const;
  void WrongKind(std::string_view name, const char* expected) const;
  static void MissingComponent(const std::string& context, const GameObject* object);

  const nlohmann::json* m_fields;
  ReferenceResolver* m_resolver;
  std::string m_context;
};

}  // namespace engine
