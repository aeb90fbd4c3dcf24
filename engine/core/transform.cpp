/*
 * Derives world values by walking the parent pointers up to the root, and turns world values back
 * into local ones through the parent. A link is stored at both ends, as the child's parent pointer
 * and as an entry in the parent's child list, so SetParent and Detach change the two together.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

Affine Transform::LocalMatrix() const {
  return Affine::Trs(m_localPosition, m_localRotation, m_localScale);
}

Affine Transform::LocalToWorld() const {
  Affine m = LocalMatrix();
  // Each parent's matrix goes on the left, so a point passes through the object's own matrix first
  // and the root's last.
  for (const Transform* p = m_parent; p != nullptr; p = p->m_parent) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::Position() const {
  return LocalToWorld().Apply({0, 0, 0});
}

void Transform::SetPosition(Vec3 world) {
  m_localPosition = m_parent != nullptr ? m_parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
  float r = m_localRotation;
  for (const Transform* p = m_parent; p != nullptr; p = p->m_parent) {
    // One negative axis flips the sense of rotation, two cancel out. A local 30 under a mirrored
    // parent at 10 gives 10 - 30 = -20.
    const bool mirrored = (p->m_localScale.x < 0.0f) != (p->m_localScale.y < 0.0f);
    r = p->m_localRotation + (mirrored ? -r : r);
  }
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  if (m_parent == nullptr) {
    m_localRotation = worldDegrees;
    return;
  }
  const float parentRotation = m_parent->Rotation();
  const Affine pm = m_parent->LocalToWorld();
  const bool mirrored = pm.Determinant() < 0.0f;
  // Solves Rotation() for the local angle: under a mirrored parent at 10, a wanted -20 gives 10 -
  // (-20) = 30.
  m_localRotation = mirrored ? parentRotation - worldDegrees : worldDegrees - parentRotation;
}

Vec3 Transform::LossyScale() const {
  Vec3 s = m_localScale;
  for (const Transform* p = m_parent; p != nullptr; p = p->m_parent) {
    s = {s.x * p->m_localScale.x, s.y * p->m_localScale.y, s.z * p->m_localScale.z};
  }
  return s;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at the object itself, so it counts as its own child; SetParent needs that to refuse
  // itself as parent.
  for (const Transform* p = this; p != nullptr; p = p->m_parent) {
    if (p == &ancestor) return true;
  }
  return false;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return true;
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("core", "cannot parent %s under its own descendant", m_owner.Name().c_str());
    return false;
  }
  // Read before the link changes, since afterwards the new chain would give other values.
  const Vec3 worldPos = Position();
  const float worldRot = Rotation();
  const Vec3 worldScale = LossyScale();
  const bool wasActive = m_owner.IsActiveInHierarchy();

  Detach();
  m_parent = parent;
  if (parent != nullptr) parent->m_children.push_back(this);

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = parent != nullptr ? parent->LossyScale() : Vec3{1, 1, 1};
    // A parent scale of nearly zero cannot be divided out, so the world scale is then used as the
    // local one.
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  m_owner.OnParentChanged(wasActive);
  return true;
}

void Transform::Detach() {
  if (m_parent == nullptr) return;
  auto& siblings = m_parent->m_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  m_parent = nullptr;
}

Transform* Transform::Child(std::size_t index) const {
  return index < m_children.size() ? m_children[index] : nullptr;
}

int Transform::SiblingIndex() const {
  if (m_parent == nullptr) return 0;
  const auto& s = m_parent->m_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (m_parent == nullptr) return;
  auto& s = m_parent->m_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The size no longer counts this object: among three siblings, index 5 becomes 2, the last
  // place.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// Follows the first child of each name and does not go back to a later namesake. Empty parts are
// skipped, and an empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* c : current->m_children) {
      if (c->m_owner.Name() == part) {
        next = c;
        break;
      }
    }
    current = next;
  }
  return const_cast<Transform*>(current);
}

}  // namespace engine
