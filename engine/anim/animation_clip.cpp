/*
 * Builds clips from JSON or code and applies them to an object hierarchy. Load parses a file's
 * text through the shared cache; Parse checks each track and passes it to AddCurve or AddSteps,
 * which resolve the property name to a registry entry once, so playback does no name lookup for
 * properties. Properties must therefore be registered before a clip is built. Sample maps the time
 * into the clip, finds each track's object by path and calls the property's setter, curves first
 * and step tracks second.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/anim/anim_json.h"
#include "engine/anim/curve_reader.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// The phrases are worded to fit both messages that use them: "takes a number" and "[time, a
// resource path]".
const char* KindName(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Float:
      return "a number";
    case PropertyKind::Bool:
      return "true or false";
    case PropertyKind::Resource:
      return "a resource path";
  }
  return "?";
}

// Resolves a property for a curve (`stepped` false) or a step track (`stepped` true), logging and
// returning nullptr on an unknown name or a kind that does not suit the track.
const AnimatedProperty* FindProperty(const std::string& clip, std::string_view name, bool stepped) {
  const AnimatedProperty* p = AnimatedProperties::Instance().Find(name);
  if (p == nullptr) {
    Log::Error("anim", "clip '%s': no animated property '%.*s'", clip.c_str(),
               static_cast<int>(name.size()), name.data());
    return nullptr;
  }
  // Refuses when both sides agree: a Float property asked for as stepped (true == true), or a Bool
  // or Resource one asked for as a curve (false == false).
  if ((p->kind == PropertyKind::Float) == stepped) {
    Log::Error("anim", "clip '%s': property '%.*s' takes %s", clip.c_str(),
               static_cast<int>(name.size()), name.data(), KindName(p->kind));
    return nullptr;
  }
  return p;
}

// Parses one step track's keys for a property of `kind`; empty when malformed.
std::vector<AnimationClip::StepKey> StepKeys(const nlohmann::json& keys, PropertyKind kind,
                                             const std::string& context) {
  std::vector<AnimationClip::StepKey> out;
  if (!keys.is_array()) return out;
  for (const auto& k : keys) {
    const bool shaped = k.is_array() && k.size() == 2;
    const auto time = shaped ? anim_json::Float(k[0]) : std::nullopt;
    // `shaped` comes first so that k[1] is read only from an array of two.
    const bool valueOk =
        shaped && (kind == PropertyKind::Bool ? k[1].is_boolean() : k[1].is_string());
    if (!time || !valueOk) {
      Log::Error("anim", "%s: a step key must be [time, %s]", context.c_str(), KindName(kind));
      // One bad key discards the whole track, not just that key, since the remaining keys would
      // play a different sequence.
      return {};
    }
    // Only the field matching the kind is filled; the other keeps its default and is not read when
    // the track is applied.
    AnimationClip::StepKey key;
    key.time = *time;
    if (kind == PropertyKind::Bool) {
      key.flag = k[1].get<bool>();
    } else {
      key.resource = k[1].get<std::string>();
    }
    out.push_back(std::move(key));
  }
  return out;
}

// Reports once per process that a track of a shared clip finds no target.
void ReportMissingTarget(const AnimationClip& clip, const std::string& path,
                         const AnimatedProperty& property) {
  static std::set<std::string> reported;
  // The key is made of text, not of the object, so twenty characters lacking the same arm produce
  // one line between them.
  std::string key = clip.Name() + "|" + path + "|" + property.name;
  if (!reported.insert(std::move(key)).second) return;
  Log::Warning("anim", "clip '%s': no target for '%s' at path '%s'", clip.Name().c_str(),
               property.name.c_str(), path.c_str());
}

}  // namespace

const AnimationClip::StepKey& AnimationClip::StepTrack::Sample(float time) const {
  KG_ASSERT(!keys.empty(), "a step track has at least one key");
  // The first key after `time`; the one before it is in force.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const StepKey& k) { return t < k.time; });
  // With keys at 0, 1 and 2, time 1 finds the key at 2 and steps back to the one at 1; time -0.5
  // finds the first key, which has nothing before it and is returned itself.
  return after == keys.begin() ? keys.front() : *(after - 1);
}

// Appends a track bound to the resolved property; on refusal the clip is left as it was.
bool AnimationClip::AddCurve(std::string path, std::string_view property, AnimationCurve curve) {
  const AnimatedProperty* p = FindProperty(m_name, property, false);
  if (p == nullptr) return false;
  m_curves.push_back({std::move(path), p, std::move(curve)});
  return true;
}

bool AnimationClip::AddSteps(std::string path, std::string_view property,
                             std::vector<StepKey> keys) {
  const AnimatedProperty* p = FindProperty(m_name, property, true);
  if (p == nullptr) return false;
  // Sample and Length both read a key without checking for one, so an empty track must not get in.
  if (keys.empty()) {
    Log::Error("anim", "clip '%s': a step track for '%s' has no keys", m_name.c_str(),
               p->name.c_str());
    return false;
  }
  // Sample's binary search needs this order. Stability keeps keys of equal time as they were
  // given, so the last one listed is the one in force.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const StepKey& a, const StepKey& b) { return a.time < b.time; });
  m_steps.push_back({std::move(path), p, std::move(keys)});
  return true;
}

float AnimationClip::Length() const {
  // A set length wins even when keys lie beyond it: with length 1 and a key at 2, playback never
  // reaches that key.
  if (m_length) return *m_length;
  float end = 0.0f;
  for (const CurveTrack& c : m_curves) end = std::max(end, c.curve.EndTime());
  for (const StepTrack& s : m_steps) end = std::max(end, s.keys.back().time);
  return end;
}

float AnimationClip::LocalTime(float time, bool loop) const {
  const float length = Length();
  // A clip of no length has only time 0; leaving here also keeps fmod from dividing by zero, which
  // would give NaN.
  if (!std::isfinite(time) || length <= 0.0f) return 0.0f;
  if (!loop) return std::clamp(time, 0.0f, length);
  // fmod keeps the sign of `time`, hence the correction: with length 2, time 5 gives 1, and -0.5
  // gives -0.5, then 1.5. A time equal to the length wraps to 0, whereas the clamped form stays at
  // the end.
  const float wrapped = std::fmod(time, length);
  return wrapped < 0.0f ? wrapped + length : wrapped;
}

void AnimationClip::Evaluate(GameObject& root, float time) const {
  Sample(root, time, m_loop);
}

void AnimationClip::Sample(GameObject& root, float time, bool loop) const {
  const float t = LocalTime(time, loop);
  for (const CurveTrack& c : m_curves) {
    // The path is resolved on each sample, so objects added, removed or renamed between samples
    // are taken into account.
    GameObject* target = root.Find(c.path);
    if (target == nullptr || !c.property->setFloat(*target, c.curve.Evaluate(t))) {
      ReportMissingTarget(*this, c.path, *c.property);
    }
  }
  // Tracks apply in list order, so when two of them drive one property of the same object, the
  // later write stands.
  for (const StepTrack& s : m_steps) {
    GameObject* target = root.Find(s.path);
    const StepKey& key = s.Sample(t);
    // The kind picks the setter that registration filled in; the others are empty std::functions,
    // and calling one throws.
    const bool applied =
        target != nullptr &&
        (s.property->kind == PropertyKind::Bool ? s.property->setBool(*target, key.flag)
                                                : s.property->setResource(*target, key.resource));
    if (!applied) ReportMissingTarget(*this, s.path, *s.property);
  }
}

// Fails at two levels: a non-object, a bad length or a bad loop flag refuses the whole clip, while
// an unusable track is dropped and the others still load.
std::optional<AnimationClip> AnimationClip::Parse(const nlohmann::json& json, std::string name) {
  if (!json.is_object()) {
    Log::Error("anim", "clip '%s' is not a JSON object", name.c_str());
    return std::nullopt;
  }
  AnimationClip clip(std::move(name));
  // `name` has been moved from by now, so the messages below read the clip's own copy.
  const std::string& clipName = clip.m_name;
  if (json.contains("length")) {
    const auto length = anim_json::Float(json["length"]);
    if (!length || *length < 0.0f) {
      Log::Error("anim", "clip '%s': length must be a number of seconds", clipName.c_str());
      return std::nullopt;
    }
    clip.m_length = *length;
  }
  if (json.contains("loop")) {
    if (!json["loop"].is_boolean()) {
      Log::Error("anim", "clip '%s': loop must be true or false", clipName.c_str());
      return std::nullopt;
    }
    clip.m_loop = json["loop"].get<bool>();
  }

  // A track's path and property, with the default property of its list.
  auto header = [&](const nlohmann::json& track, const char* defaultProperty, std::string& path,
                    std::string& property) {
    if (!track.is_object()) return false;
    const auto p = track.find("path");
    const auto q = track.find("property");
    if ((p != track.end() && !p->is_string()) || (q != track.end() && !q->is_string())) {
      return false;
    }
    // A track without a path animates the root object.
    path = p != track.end() ? p->get<std::string>() : std::string();
    property = q != track.end() ? q->get<std::string>() : std::string(defaultProperty);
    // An absent property falls back to the list's default; where that default is empty, the track
    // has to name one.
    return !property.empty();
  };

  const auto curves = json.find("curves");
  if (curves != json.end() && curves->is_array()) {
    for (std::size_t i = 0; i < curves->size(); ++i) {
      const auto& track = (*curves)[i];
      const std::string context = "clip '" + clipName + "' curves[" + std::to_string(i) + "]";
      std::string path, property;
      // Curves have no default property, so the empty string makes `header` reject a track without
      // one.
      if (!header(track, "", path, property) || !track.contains("curve")) {
        Log::Error("anim", "%s needs a property and a curve", context.c_str());
        continue;
      }
      auto curve = ParseCurve(track["curve"], context);
      if (curve) clip.AddCurve(std::move(path), property, std::move(*curve));
    }
  }
  // Sprite swaps and activation are both step tracks; the lists only differ in their default.
  const std::pair<const char*, const char*> stepLists[] = {
      {"sprites", "SpriteRenderer.sprite"}, {"active", "GameObject.active"}, {"steps", ""}};
  for (const auto& [list, defaultProperty] : stepLists) {
    const auto tracks = json.find(list);
    if (tracks == json.end() || !tracks->is_array()) continue;
    for (std::size_t i = 0; i < tracks->size(); ++i) {
      const auto& track = (*tracks)[i];
      const std::string context = "clip '" + clipName + "' " + list + "[" + std::to_string(i) + "]";
      std::string path, property;
      if (!header(track, defaultProperty, path, property)) {
        Log::Error("anim", "%s needs a property", context.c_str());
        continue;
      }
      // Resolved before the keys are read, because its kind decides whether their values must be
      // booleans or strings.
      const AnimatedProperty* p = FindProperty(clipName, property, true);
      if (p == nullptr) continue;
      // Absent keys become a null value, which StepKeys answers with an empty list, and the track
      // is left out.
      auto keys =
          StepKeys(track.contains("keys") ? track["keys"] : nlohmann::json(), p->kind, context);
      if (!keys.empty()) clip.AddSteps(std::move(path), property, std::move(keys));
    }
  }
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
  return anim_json::LoadCached<AnimationClip>(
      path, "clip", [path](const std::string& text) -> std::shared_ptr<const AnimationClip> {
        // The last argument turns exceptions off: bad text gives a discarded value, tested next.
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) {
          Log::Error("anim", "clip '%.*s' is not valid JSON", static_cast<int>(path.size()),
                     path.data());
          return nullptr;
        }
        // The resource path becomes the clip's name, so later log lines point to the file.
        auto clip = Parse(json, std::string(path));
        if (!clip) return nullptr;
        return std::make_shared<const AnimationClip>(std::move(*clip));
      });
}

}  // namespace engine
