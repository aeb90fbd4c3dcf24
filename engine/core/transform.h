#pragma once
// Position, rotation about the depth axis and scale of one object relative to its parent, and the
// object's place in the hierarchy. A negative x scale mirrors. World values are derived from the
// parent chain on demand; nothing is cached, so a change anywhere is seen at once.

#include <string_view>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/vec.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : m_owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& Object() const { return m_owner; }

  // Local values.
  [[nodiscard]] Vec3 LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(Vec3 p) { m_localPosition = p; }
  [[nodiscard]] float LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(float degrees) { m_localRotation = degrees; }
  [[nodiscard]] Vec3 LocalScale() const { return m_localScale; }
  void SetLocalScale(Vec3 s) { m_localScale = s; }

  // World values. Setting a world value changes the local one so that the result lands there.
  [[nodiscard]] Vec3 Position() const;
  void SetPosition(Vec3 world);
  // The sum of the chain's rotations, with a mirrored ancestor turning the sense.
  [[nodiscard]] float Rotation() const;
  void SetRotation(float worldDegrees);
  [[nodiscard]] Vec3 LossyScale() const;

  [[nodiscard]] Affine LocalMatrix() const;
  [[nodiscard]] Affine LocalToWorld() const;
  [[nodiscard]] Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  [[nodiscard]] Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
  [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Apply(world); }

  // Hierarchy. With worldPositionStays the local values change so that the world position,
  // rotation and scale stay as they were; without it the local values are kept as they are.
  // Parenting to itself or to one of its descendants is refused (logged, no change).
  [[nodiscard]] Transform* Parent() const { return m_parent; }
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] const std::vector<Transform*>& Children() const { return m_children; }
  [[nodiscard]] std::size_t ChildCount() const { return m_children.size(); }
  [[nodiscard]] Transform* Child(std::size_t index) const;
  [[nodiscard]] int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // A child by relative path "a/b/c"; empty for no such child.
  [[nodiscard]] Transform* Find(std::string_view path) const;
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  friend class World;
  void Detach();

  GameObject& m_owner;
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  Vec3 m_localPosition{};
  float m_localRotation = 0.0f;
  Vec3 m_localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
