/*
 * Registers each camera in a process-wide list and turns its settings, its object's transform and
 * one shared output size into conversions between world and pixels. ViewHalfHeight is the base:
 * PixelsPerUnit comes from it, WorldToPixels joins that scale with View, and ScreenToWorld inverts
 * the result. Nothing is cached here, so a conversion made after SetOutputSize already uses the
 * new size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/field_reader.h"

namespace engine {
namespace {
// A zero half height would make PixelsPerUnit divide by zero and leave WorldToPixels without an
// inverse.
constexpr float kMinOrthographicSize = 1e-4f;

std::uint64_t g_nextCreation = 0;
int g_outputWidth = 1280;
int g_outputHeight = 720;

// Allocated once and not freed, so a camera destroyed during static teardown can still unregister
// itself.
std::vector<Camera*>& List() {
  static auto* list = new std::vector<Camera*>();
  return *list;
}

bool InWorld(const Camera& camera, const World* world) {
  return camera.IsActiveAndEnabled() && &camera.Object().GetWorld() == world;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: std::tolower is undefined for a negative char other than EOF.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

Camera::Camera() : m_creationIndex(g_nextCreation++) {
  List().push_back(this);
}

// std::remove keeps the order of the others, so the list stays in creation order, which Main
// relies on.
Camera::~Camera() {
  auto& list = List();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::SetOrthographicSize(float halfHeight) {
  m_orthographicSize =
      std::isfinite(halfHeight) ? std::max(halfHeight, kMinOrthographicSize) : 1.5f;
}

float Camera::Aspect() {
  return static_cast<float>(g_outputWidth) / static_cast<float>(g_outputHeight);
}

// With a size of 1.5 and a minimum width of 4 on a 720x1280 output, the aspect is 0.5625 and the
// half height becomes 2 / 0.5625, about 3.56.
float Camera::ViewHalfHeight() const {
  return std::max(m_orthographicSize, m_minViewWidth * 0.5f / Aspect());
}

float Camera::PixelsPerUnit() const {
  return static_cast<float>(g_outputHeight) / (2.0f * ViewHalfHeight());
}

Vec2 Camera::ViewSize() const {
  const float half = ViewHalfHeight();
  return {2.0f * half * Aspect(), 2.0f * half};
}

Affine Camera::View() const {
  const Transform& t = GetTransform();
  return Affine::Trs(t.Position(), t.Rotation(), {1, 1, 1}).Inverse();
}

Affine Camera::WorldToPixels() const {
  const float ppu = PixelsPerUnit();
  // The negative ppu turns y up into y down, and the offsets put the camera's axis at the middle
  // of the output, (640, 360) at 1280x720.
  const Affine toPixels{ppu,
                        0,
                        0,
                        -ppu,
                        static_cast<float>(g_outputWidth) * 0.5f,
                        static_cast<float>(g_outputHeight) * 0.5f};
  return toPixels * View();
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Affine toWorld = WorldToPixels().Inverse();
  return toWorld.Apply(screen);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  return WorldToPixels().Apply(world);
}

Camera* Camera::Main() {
  const World* world = World::CurrentOrNull();
  if (world == nullptr) return nullptr;
  Camera* first = nullptr;
  // A tagged camera wins wherever it stands in the list, so the fallback is returned only after
  // the whole walk.
  for (Camera* camera : List()) {
    if (!InWorld(*camera, world)) continue;
    if (camera->Object().CompareTag("MainCamera")) return camera;
    if (first == nullptr) first = camera;
  }
  return first;
}

const std::vector<Camera*>& Camera::All() {
  return List();
}

// The lower bound of 1 keeps Aspect from dividing by a zero height.
void Camera::SetOutputSize(int width, int height) {
  g_outputWidth = std::max(width, 1);
  g_outputHeight = std::max(height, 1);
}

int Camera::OutputWidth() {
  return g_outputWidth;
}
int Camera::OutputHeight() {
  return g_outputHeight;
}

// Current values serve as the defaults, and an unknown clearFlags is logged and leaves the old
// flag in place.
void Camera::Load(const FieldReader& fields) {
  SetOrthographicSize(fields.Float("orthographicSize", m_orthographicSize));
  m_cullingMask =
      static_cast<std::uint32_t>(fields.Int("cullingMask", static_cast<int>(m_cullingMask)));
  m_depth = fields.Float("depth", m_depth);
  if (fields.Has("clearFlags")) {
    const std::string flags = fields.String("clearFlags", "SolidColor");
    if (EqualsIgnoringCase(flags, "SolidColor")) {
      m_clearFlags = ClearFlags::SolidColor;
    } else if (EqualsIgnoringCase(flags, "Nothing")) {
      m_clearFlags = ClearFlags::Nothing;
    } else {
      Log::Error("render", "%s: unknown clearFlags '%s'", fields.Context().c_str(), flags.c_str());
    }
  }
  m_backgroundColor = fields.Colour("backgroundColor", m_backgroundColor);
}

}  // namespace engine
