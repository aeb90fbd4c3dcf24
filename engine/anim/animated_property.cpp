/*
 * Fills and serves the table that turns a property name into typed accessors. The first call to
 * Instance builds the table and its built-in entries; later registrations wrap a plain getter or
 * setter in the common AnimatedProperty form and go through Add, and Find hands out a pointer into
 * the table. Entries are overwritten in place and never erased, which is what keeps those pointers
 * usable.
 */
#include "engine/anim/animated_property.h"

#include "engine/core/transform.h"

namespace engine {
namespace {

// One channel of a Vec3 member of Transform, as a getter and setter pair.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
void RegisterChannels(AnimatedProperties& props, const std::string& base) {
  props.RegisterFloat(
      base + ".x", [](GameObject& o) { return (o.GetTransform().*Get)().x; },
      [](GameObject& o, float v) {
        // The setter takes a whole vector, so the current one is read first and one channel
        // changed: x set to 5 on (1, 2, 3) stores (5, 2, 3).
        Vec3 p = (o.GetTransform().*Get)();
        p.x = v;
        (o.GetTransform().*Set)(p);
      });
  props.RegisterFloat(
      base + ".y", [](GameObject& o) { return (o.GetTransform().*Get)().y; },
      [](GameObject& o, float v) {
        Vec3 p = (o.GetTransform().*Get)();
        p.y = v;
        (o.GetTransform().*Set)(p);
      });
  props.RegisterFloat(
      base + ".z", [](GameObject& o) { return (o.GetTransform().*Get)().z; },
      [](GameObject& o, float v) {
        Vec3 p = (o.GetTransform().*Get)();
        p.z = v;
        (o.GetTransform().*Set)(p);
      });
}

}  // namespace

AnimatedProperties& AnimatedProperties::Instance() {
  static AnimatedProperties registry;
  return registry;
}

AnimatedProperties::AnimatedProperties() {
  RegisterBuiltIns();
}

// Registers through `*this`, because this runs inside the constructor: calling Instance() here
// would re-enter the initialization of its own static.
void AnimatedProperties::RegisterBuiltIns() {
  RegisterChannels<&Transform::LocalPosition, &Transform::SetLocalPosition>(
      *this, "Transform.localPosition");
  RegisterChannels<&Transform::LocalScale, &Transform::SetLocalScale>(*this,
                                                                      "Transform.localScale");
  RegisterFloat(
      "Transform.localRotation", [](GameObject& o) { return o.GetTransform().LocalRotation(); },
      [](GameObject& o, float v) { o.GetTransform().SetLocalRotation(v); });
  RegisterBool("GameObject.active", [](GameObject& o, bool v) { o.SetActive(v); });
}

void AnimatedProperties::Add(std::string name, AnimatedProperty property) {
  // The name is copied into the entry before the next statement moves it away as the map key.
  property.name = name;
  // Assigning into an existing entry keeps its address, which loaded clips hold.
  m_properties[std::move(name)] = std::move(property);
}

void AnimatedProperties::RegisterFloat(std::string name, std::function<float(GameObject&)> get,
                                       std::function<void(GameObject&, float)> set) {
  AnimatedProperty p;
  p.kind = PropertyKind::Float;
  // The object itself is the source, so this form yields a value on each call, unlike the
  // component forms, which may find nothing.
  p.getFloat = [get = std::move(get)](GameObject& o) -> std::optional<float> { return get(o); };
  p.setFloat = [set = std::move(set)](GameObject& o, float v) {
    set(o, v);
    // Reports success unconditionally, as no component lookup can fail; callers therefore see no
    // missing target for such a property.
    return true;
  };
  Add(std::move(name), std::move(p));
}

void AnimatedProperties::RegisterBool(std::string name,
                                      std::function<void(GameObject&, bool)> set) {
  AnimatedProperty p;
  p.kind = PropertyKind::Bool;
  p.setBool = [set = std::move(set)](GameObject& o, bool v) {
    set(o, v);
    return true;
  };
  Add(std::move(name), std::move(p));
}

void AnimatedProperties::RegisterResource(
    std::string name, std::function<void(GameObject&, const std::string&)> set) {
  AnimatedProperty p;
  p.kind = PropertyKind::Resource;
  p.setResource = [set = std::move(set)](GameObject& o, const std::string& v) {
    set(o, v);
    return true;
  };
  Add(std::move(name), std::move(p));
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view name) const {
  // The map's transparent comparator lets a string_view be looked up without building a string.
  const auto it = m_properties.find(name);
  return it == m_properties.end() ? nullptr : &it->second;
}

}  // namespace engine
