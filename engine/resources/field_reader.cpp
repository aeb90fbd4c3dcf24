/*
 * Turns the JSON fields of a scene object into typed values, and ties object references together
 * in a second step. The typed getters look a name up through Field, return the fallback when it is
 * absent, and log and return the fallback when its kind is wrong, so bad data doesn't stop a load.
 * References can name objects that do not exist yet, so Reference and ReferenceAt only queue a
 * path and a callback in the shared ReferenceResolver. Resolve must run after those objects are
 * built.
 */
#include "engine/resources/field_reader.h"

#include <nlohmann/json.hpp>

#include "engine/core/data_failure.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// Gives one null value that lives as long as the process, so readers and references made for
// absent fields never dangle.
const nlohmann::json& NullJson() {
  static const nlohmann::json null;
  return null;
}
}  // namespace

void ReferenceResolver::Add(std::string path, Assign assign, std::string context) {
  m_pending.push_back({std::move(path), std::move(assign), std::move(context)});
}

void ReferenceResolver::Resolve(GameObject* root) {
  // A callback must not call Add: growing m_pending would invalidate this loop.
  for (Pending& p : m_pending) {
    GameObject* target = nullptr;
    // A leading '/' searches the whole world; other paths start at root, with "." naming root
    // itself. With a null root, relative paths stay unresolved.
    if (!p.path.empty() && p.path.front() == '/') {
      target = World::Current().Find(p.path);
    } else if (root != nullptr) {
      target = p.path == "." ? root : root->Find(p.path);
    }
    if (target == nullptr) {
      // After a damaged file has been said (the run ends), what it leaves unresolved is no news.
      if (DataFailure::IsRaised()) continue;
      Log::Error("resources", "%s: reference '%s' names no object",
                 p.context.empty() ? "scene" : p.context.c_str(), p.path.c_str());
      continue;
    }
    p.assign(target);
  }
  // Entries that found nothing are dropped too, so a second Resolve does not retry them.
  m_pending.clear();
}

// Keeps a pointer to the JSON, not a copy: the document must outlive this reader and those made
// from it by Record and Records.
FieldReader::FieldReader(const nlohmann::json& fields, ReferenceResolver* resolver,
                         std::string context)
    : m_fields(&fields), m_resolver(resolver), m_context(std::move(context)) {}

// A field set to null is still found, so Has is true for it and Float, say, logs it as the wrong
// kind. Only a missing name gives nullptr.
const nlohmann::json* FieldReader::Field(std::string_view name) const {
  if (!m_fields->is_object()) return nullptr;
  const auto it = m_fields->find(name);
  return it == m_fields->end() ? nullptr : &*it;
}

bool FieldReader::Has(std::string_view name) const {
  return Field(name) != nullptr;
}

void FieldReader::WrongKind(std::string_view name, const char* expected) const {
  Log::Error("resources", "%s: field '%.*s' is not %s", m_context.c_str(),
             static_cast<int>(name.size()), name.data(), expected);
}

void FieldReader::MissingComponent(const std::string& context, const GameObject* object) {
  Log::Error("resources", "%s: object '%s' lacks the referenced component", context.c_str(),
             object->Name().c_str());
}

float FieldReader::Float(std::string_view name, float fallback) const {
  const nlohmann::json* f = Field(name);
  if (f == nullptr) return fallback;
  if (!f->is_number()) {
    WrongKind(name, "a number");
    return fallback;
  }
  return f->get<float>();
}

int FieldReader::Int(std::string_view name, int fallback) const {
  const nlohmann::json* f = Field(name);
  if (f == nullptr) return fallback;
  if (!f->is_number()) {
    WrongKind(name, "a number");
    return fallback;
  }
  // Read as a double so the range is checked before the cast, which is undefined for values an int
  // cannot hold. Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
  const double v = f->get<double>();
  if (v < -2147483648.0 || v > 2147483647.0) {
    WrongKind(name, "a 32-bit integer");
    return fallback;
  }
  return static_cast<int>(v);
}

bool FieldReader::Bool(std::string_view name, bool fallback) const {
  const nlohmann::json* f = Field(name);
  if (f == nullptr) return fallback;
  if (!f->is_boolean()) {
    WrongKind(name, "true or false");
    return fallback;
  }
  return f->get<bool>();
}

std::string FieldReader::String(std::string_view name, std::string_view fallback) const {
  const nlohmann::json* f = Field(name);
  if (f == nullptr) return std::string(fallback);
  if (!f->is_string()) {
    WrongKind(name, "a string");
    return std::string(fallback);
  }
  return f->get<std::string>();
}

// Shares Vector3's checks, so [x, y, z] is accepted as well and its z is dropped.
Vec2 FieldReader::Vector2(std::string_view name, Vec2 fallback) const {
  const Vec3 v = Vector3(name, Vec3(fallback));
  return v.XY();
}

Vec3 FieldReader::Vector3(std::string_view name, Vec3 fallback) const {
  const nlohmann::json* f = Field(name);
  if (f == nullptr) return fallback;
  if (!f->is_array() || f->size() < 2 || f->size() > 3) {
    WrongKind(name, "a vector [x, y] or [x, y, z]");
    return fallback;
  }
  for (const auto& e : *f) {
    if (!e.is_number()) {
      WrongKind(name, "a vector of numbers");
      return fallback;
    }
  }
  // Two numbers leave z at the fallback's: [1, 2] with a fallback of (0, 0, 5) gives (1, 2, 5).
  return {(*f)[0].get<float>(), (*f)[1].get<float>(),
          f->size() == 3 ? (*f)[2].get<float>() : fallback.z};
}

Color FieldReader::Colour(std::string_view name, Color fallback) const {
  const nlohmann::json* f = Field(name);
  if (f == nullptr) return fallback;
  if (f->is_string()) {
    // Text that does not parse falls through to the error at the end, as does an array holding a
    // non-number.
    if (auto c = Color::Parse(f->get<std::string>())) return *c;
  } else if (f->is_array() && (f->size() == 3 || f->size() == 4)) {
    bool numbers = true;
    for (const auto& e : *f) numbers = numbers && e.is_number();
    if (numbers) {
      return {(*f)[0].get<float>(), (*f)[1].get<float>(), (*f)[2].get<float>(),
              f->size() == 4 ? (*f)[3].get<float>() : 1.0f};
    }
  }
  WrongKind(name, "a colour");
  return fallback;
}

std::vector<float> FieldReader::Floats(std::string_view name) const {
  std::vector<float> out;
  const nlohmann::json* f = Field(name);
  if (f == nullptr) return out;
  if (!f->is_array()) {
    WrongKind(name, "a list of numbers");
    return out;
  }
  for (const auto& e : *f) {
    // Other kinds are skipped without a log, so positions can shift: [1, "a", 3] gives {1, 3}.
    if (e.is_number()) out.push_back(e.get<float>());
  }
  return out;
}

std::vector<std::string> FieldReader::Strings(std::string_view name) const {
  std::vector<std::string> out;
  const nlohmann::json* f = Field(name);
  if (f == nullptr) return out;
  if (!f->is_array()) {
    WrongKind(name, "a list of strings");
    return out;
  }
  for (const auto& e : *f) {
    if (e.is_string()) out.push_back(e.get<std::string>());
  }
  return out;
}

FieldReader FieldReader::Record(std::string_view name) const {
  const nlohmann::json* f = Field(name);
  // A missing or non-object field yields a reader over null, in which each lookup finds nothing,
  // so nested reads end in their fallbacks.
  return FieldReader(f != nullptr && f->is_object() ? *f : NullJson(), m_resolver,
                     m_context + "." + std::string(name));
}

std::vector<FieldReader> FieldReader::Records(std::string_view name) const {
  std::vector<FieldReader> out;
  const nlohmann::json* f = Field(name);
  if (f == nullptr || !f->is_array()) return out;
  for (std::size_t i = 0; i < f->size(); ++i) {
    // Elements that are not objects still get a reader, so result i matches array element i.
    out.emplace_back((*f)[i], m_resolver,
                     m_context + "." + std::string(name) + "[" + std::to_string(i) + "]");
  }
  return out;
}

const nlohmann::json& FieldReader::Raw(std::string_view name) const {
  const nlohmann::json* f = Field(name);
  return f != nullptr ? *f : NullJson();
}

std::size_t FieldReader::ArraySize(std::string_view name) const {
  const nlohmann::json* f = Field(name);
  return f != nullptr && f->is_array() ? f->size() : 0;
}

void FieldReader::Reference(std::string_view name, ReferenceResolver::Assign assign) const {
  const nlohmann::json* f = Field(name);
  // Null means no object on purpose: nothing is queued or logged, and the target keeps its value.
  if (f == nullptr || f->is_null()) return;
  if (!f->is_string()) {
    WrongKind(name, "an object path");
    return;
  }
  if (m_resolver == nullptr) {
    Log::Error("resources", "%s: references cannot be read here", m_context.c_str());
    return;
  }
  m_resolver->Add(f->get<std::string>(), std::move(assign), m_context + "." + std::string(name));
}

void FieldReader::ReferenceAt(std::string_view name, std::size_t index,
                              ReferenceResolver::Assign assign) const {
  const nlohmann::json* f = Field(name);
  if (f == nullptr || !f->is_array() || index >= f->size()) return;
  const auto& e = (*f)[index];
  if (!e.is_string() || m_resolver == nullptr) {
    if (!e.is_null()) WrongKind(name, "a list of object paths");
    return;
  }
  m_resolver->Add(e.get<std::string>(), std::move(assign),
                  m_context + "." + std::string(name) + "[" + std::to_string(index) + "]");
}

void FieldReader::Object(std::string_view name, GameObject*& slot) const {
  // The slot is captured by reference and written in Resolve, so it must stay at the same address
  // until then.
  Reference(name, [&slot](GameObject* o) { slot = o; });
}

void FieldReader::Objects(std::string_view name, std::vector<GameObject*>& slots) const {
  const std::size_t count = ArraySize(name);
  // Sized before queuing, so each callback has its place and unresolved entries stay null at their
  // own index. The vector must not be moved, destroyed or shortened before Resolve. Unlike Object,
  // a missing field clears what was there.
  slots.assign(count, nullptr);
  for (std::size_t i = 0; i < count; ++i) {
    ReferenceAt(name, i, [&slots, i](GameObject* o) { slots[i] = o; });
  }
}

}  // namespace engine
