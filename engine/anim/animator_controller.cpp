/*
 * Turns a JSON description into an immutable AnimatorController that animators can share. Control
 * runs from Load through FromText to Parse, which reads the parameters first and then each layer,
 * because conditions are stored as indices into the finished parameter list. Within a layer the
 * states come before the transitions for the same reason: a transition keeps the index of its
 * target state. The parse methods return false or nothing at the first problem, and that abandons
 * the whole controller, so callers get a complete one or none.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_json.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Returns false so that a bool parser can log and give up in one statement. Parse returns an
// optional and therefore has to return nullopt itself after calling this.
bool Fail(const std::string& context, const char* why) {
  Log::Error("anim", "%s: %s", context.c_str(), why);
  return false;
}

// A string member; `fallback` when absent, nothing when not a string.
std::optional<std::string> StringMember(const Json& j, const char* key, std::string fallback = {}) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// An empty result means the member is present but of the wrong kind, which callers treat as an
// error, while an absent member quietly gives the fallback. An explicit JSON null counts as the
// wrong kind.
std::optional<bool> BoolMember(const Json& j, const char* key, bool fallback) {
  const auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

}  // namespace

// The arithmetic is unsigned so that the multiplication may wrap. The result is then reinterpreted
// as int and is often negative: an empty name hashes to 2166136261, which comes back as
// -2128831035.
int AnimatorNameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    // Through unsigned char, because a plain char above 127 may be negative and would sign-extend
    // into the upper bits, giving different hashes on different platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

float AnimatorState::Length() const {
  const float length = clip != nullptr ? clip->Length() : 0.0f;
  // The result is above zero whatever the clip reports, so callers may divide by it.
  return length > 0.0f ? length : 1.0f;
}

// A linear search whose result stays valid because states are only appended while parsing.
// ParseLayer also uses it on the partly filled list to catch duplicate names.
int AnimatorLayer::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (std::size_t i = 0; i < m_parameters.size(); ++i) {
    if (m_parameters[i].name == parameterName) return static_cast<int>(i);
  }
  return -1;
}

// Fills m_parameters in file order. That order fixes the indices held by conditions and by the
// value list in AnimatorParameters. A controller without a "parameters" member is valid and has
// none.
bool AnimatorController::ParseParameters(const Json& json) {
  const std::string context = "controller '" + m_name + "' parameters";
  const auto list = json.find("parameters");
  if (list == json.end()) return true;
  if (!list->is_array()) return Fail(context, "must be a list");
  for (const Json& p : *list) {
    const auto name = p.is_object() ? StringMember(p, "name") : std::nullopt;
    const auto type = p.is_object() ? StringMember(p, "type") : std::nullopt;
    if (!name || name->empty() || !type) return Fail(context, "each needs a name and a type");
    // Each accepted parameter is appended before the next is read, so this sees all earlier names
    // and a name maps to one index.
    if (FindParameter(*name) >= 0) return Fail(context, "two parameters share a name");
    AnimatorParameter param;
    param.name = *name;
    const auto def = p.find("default");
    const bool hasDefault = def != p.end();
    // A trigger's "default" is not read; a trigger starts cleared.
    if (*type == "trigger") {
      param.type = AnimatorParameterType::Trigger;
    } else if (*type == "bool") {
      param.type = AnimatorParameterType::Bool;
      if (hasDefault && !def->is_boolean()) return Fail(context, "a bool's default is true/false");
      param.flag = hasDefault && def->get<bool>();
    } else if (*type == "float") {
      param.type = AnimatorParameterType::Float;
      // A missing default becomes 0 inside the same optional, so the check below fails only for a
      // default that could not be read as a number.
      const auto v = hasDefault ? anim_json::Float(*def) : std::optional<float>(0.0f);
      if (!v) return Fail(context, "a float's default is a number");
      param.number = *v;
    } else if (*type == "int") {
      param.type = AnimatorParameterType::Int;
      if (hasDefault && !def->is_number_integer())
        return Fail(context, "an int's default is an integer");
      // Read into a wider type so that the range can be tested before narrowing: 3000000000 is
      // refused here instead of turning into a negative int.
      const long long v = hasDefault ? def->get<long long>() : 0;
      if (v < -2147483648LL || v > 2147483647LL)
        return Fail(context, "an int's default is too large");
      param.integer = static_cast<int>(v);
    } else {
      return Fail(context, "type must be trigger, bool, float or int");
    }
    m_parameters.push_back(std::move(param));
  }
  return true;
}

// Resolves the parameter name to an index and picks a mode that suits the parameter's type, so
// that evaluating a condition later needs no names. ParseParameters must have run before this.
bool AnimatorController::ParseCondition(const Json& json, AnimatorCondition& out,
                                        const std::string& context) {
  const auto name = json.is_object() ? StringMember(json, "param") : std::nullopt;
  if (!name) return Fail(context, "a condition needs \"param\"");
  out.parameter = FindParameter(*name);
  if (out.parameter < 0) return Fail(context + " '" + *name + "'", "no such parameter");
  const AnimatorParameterType type = m_parameters[static_cast<std::size_t>(out.parameter)].type;

  static constexpr std::pair<const char*, AnimatorConditionMode> kComparators[] = {
      {"equals", AnimatorConditionMode::Equals},
      {"notEqual", AnimatorConditionMode::NotEqual},
      {"greater", AnimatorConditionMode::Greater},
      {"less", AnimatorConditionMode::Less}};
  // Stays null until a comparison key is found, which is how a second one is noticed. {"param":
  // "speed", "greater": 1, "less": 5} is refused; a range takes two conditions in the transition's
  // list.
  const Json* value = nullptr;
  out.mode = AnimatorConditionMode::If;
  for (const auto& [key, mode] : kComparators) {
    const auto it = json.find(key);
    if (it == json.end()) continue;
    if (value != nullptr) return Fail(context, "a condition has one comparison");
    value = &*it;
    out.mode = mode;
  }
  switch (type) {
    case AnimatorParameterType::Trigger:
      if (value != nullptr) return Fail(context, "a trigger condition has no comparison");
      return true;
    case AnimatorParameterType::Bool:
      // A bool named without a comparison means "is true", the If mode set above.
      if (value == nullptr) return true;
      if (out.mode != AnimatorConditionMode::Equals || !value->is_boolean()) {
        return Fail(context, "a bool condition is {\"param\", \"equals\": true/false}");
      }
      // Equality with a bool is folded into If or IfNot, so {"param": "grounded", "equals": false}
      // is stored as IfNot and evaluation only has to look at the flag.
      out.mode = value->get<bool>() ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
      return true;
    case AnimatorParameterType::Float:
    case AnimatorParameterType::Int: {
      // A missing comparison and a comparison with something other than a number both end up empty
      // here and share one error. The threshold is kept as float for int parameters too.
      const auto threshold = value != nullptr ? anim_json::Float(*value) : std::nullopt;
      if (!threshold) return Fail(context, "a number condition compares with a number");
      const bool equality =
          out.mode == AnimatorConditionMode::Equals || out.mode == AnimatorConditionMode::NotEqual;
      if (type == AnimatorParameterType::Float && equality) {
        return Fail(context, "a float condition is greater or less");
      }
      out.threshold = *threshold;
      return true;
    }
  }
  return false;
}

// Reads one transition into `out`, which is only complete when this returns true. The layer must
// already hold all its states. `anyState` marks entries of the layer's anyState list, which follow
// a stricter rule on exit times.
bool AnimatorController::ParseTransition(const Json& json, const AnimatorLayer& layer,
                                         bool anyState, AnimatorTransition& out,
                                         const std::string& context) {
  if (!json.is_object()) return Fail(context, "a transition is an object");
  const auto to = StringMember(json, "to");
  // A missing target, one of the wrong kind and an unknown name all end at -1 and fail together.
  out.to = to ? layer.FindState(*to) : -1;
  if (out.to < 0) return Fail(context, "\"to\" names no state of the layer");
  const auto hasExit = BoolMember(json, "hasExitTime", false);
  const auto exitTime = anim_json::FloatMember(json, "exitTime", 1.0f);
  const auto duration = anim_json::FloatMember(json, "duration", 0.25f);
  const auto fixed = BoolMember(json, "fixedDuration", true);
  const auto offset = anim_json::FloatMember(json, "offset", 0.0f);
  const auto toSelf = BoolMember(json, "canTransitionToSelf", true);
  // The emptiness tests come first because the two comparisons dereference their optionals. The
  // offset is checked only for being a number, not for its sign.
  if (!hasExit || !exitTime || !duration || !fixed || !offset || !toSelf || *duration < 0.0f ||
      *exitTime < 0.0f) {
    return Fail(context, "a transition field has the wrong kind or a negative value");
  }
  // An exit time is measured on the source state's normalized time, and an any-state transition
  // has no single source state.
  if (anyState && *hasExit) return Fail(context, "an any-state transition has no exit time");
  out.hasExitTime = *hasExit;
  out.exitTime = *exitTime;
  out.duration = *duration;
  out.fixedDuration = *fixed;
  out.offset = *offset;
  out.canTransitionToSelf = *toSelf;
  const auto conditions = json.find("conditions");
  if (conditions != json.end()) {
    if (!conditions->is_array()) return Fail(context, "conditions must be a list");
    for (const Json& c : *conditions) {
      AnimatorCondition condition;
      // ParseCondition has already logged the reason, so nothing is added here.
      if (!ParseCondition(c, condition, context)) return false;
      out.conditions.push_back(condition);
    }
  }
  // An empty condition list counts as holding, so without this check such a transition would be
  // eligible at every moment. Together with the rule above, it also means that an any-state
  // transition has at least one condition.
  if (!out.hasExitTime && out.conditions.empty()) {
    return Fail(context, "a transition needs conditions or an exit time");
  }
  return true;
}

// Fills a layer whose name the caller has already set, since the log context is built from it. The
// work takes two passes over the states: the first creates them, the second adds transitions,
// which may point forward to a state listed later.
bool AnimatorController::ParseLayer(const Json& json, AnimatorLayer& layer) {
  const std::string context = "controller '" + m_name + "' layer '" + layer.name + "'";
  const auto states = json.find("states");
  if (states == json.end() || !states->is_array() || states->empty()) {
    return Fail(context, "needs a list of states");
  }
  // States first, so that transitions can name any of them.
  for (const Json& s : *states) {
    const auto name = s.is_object() ? StringMember(s, "name") : std::nullopt;
    if (!name || name->empty()) return Fail(context, "each state needs a name");
    // Names must be unique because transitions and defaultState refer to states by name, and
    // FindState would only reach the first of two.
    if (layer.FindState(*name) >= 0) return Fail(context, "two states share a name");
    AnimatorState state;
    state.name = *name;
    state.nameHash = AnimatorNameHash(state.name);
    const std::string stateContext = context + " state '" + state.name + "'";
    const auto clip = s.find("clip");
    // The result of Load is not tested, so a state whose path yields no clip is kept and simply
    // animates nothing. A malformed inline clip, in contrast, fails the whole controller. An
    // absent or null clip leaves the pointer empty.
    if (clip != s.end() && clip->is_string()) {
      state.clip = AnimationClip::Load(clip->get<std::string>());  // a missing clip is logged
    } else if (clip != s.end() && clip->is_object()) {
      // An inline clip has no path, so it is named after its owner: state "run" of controller
      // "hero" gives "hero/run".
      auto inlineClip = AnimationClip::Parse(*clip, m_name + "/" + state.name);
      if (!inlineClip) return false;
      state.clip = std::make_shared<const AnimationClip>(std::move(*inlineClip));
    } else if (clip != s.end() && !clip->is_null()) {
      return Fail(stateContext, "clip is a resource path or a clip object");
    }
    const auto speed = anim_json::FloatMember(s, "speed", 1.0f);
    // Must follow the clip, whose own flag is the fallback. Without a clip the fallback is false.
    const auto loop = BoolMember(s, "loop", state.clip != nullptr && state.clip->IsLooping());
    if (!speed || !loop) return Fail(stateContext, "speed is a number and loop true/false");
    state.speed = *speed;
    state.loop = *loop;
    layer.states.push_back(std::move(state));
  }
  // The first pass appended exactly one state per JSON entry or failed, so index i means the same
  // state in both lists, and each entry is known to be an object.
  for (std::size_t i = 0; i < states->size(); ++i) {
    const auto transitions = (*states)[i].find("transitions");
    if (transitions == (*states)[i].end()) continue;
    if (!transitions->is_array()) return Fail(context, "transitions must be a list");
    const std::string stateContext = context + " state '" + layer.states[i].name + "'";
    for (const Json& t : *transitions) {
      AnimatorTransition transition;
      if (!ParseTransition(t, layer, false, transition, stateContext)) return false;
      layer.states[i].transitions.push_back(std::move(transition));
    }
  }
  const auto anyState = json.find("anyState");
  if (anyState != json.end()) {
    if (!anyState->is_array()) return Fail(context, "anyState must be a list");
    for (const Json& t : *anyState) {
      AnimatorTransition transition;
      if (!ParseTransition(t, layer, true, transition, context + " anyState")) return false;
      layer.anyState.push_back(std::move(transition));
    }
  }
  // Without the member the first state listed is the default; front() is valid because an empty
  // list was refused at the top. A value of the wrong kind becomes -1 and fails below.
  const auto defaultState = StringMember(json, "defaultState", layer.states.front().name);
  layer.defaultState = defaultState ? layer.FindState(*defaultState) : -1;
  if (layer.defaultState < 0) return Fail(context, "defaultState names no state");
  const auto weight = anim_json::FloatMember(json, "weight", 1.0f);
  if (!weight) return Fail(context, "weight is a number");
  // Out-of-range weights are pulled in, not refused: 1.7 becomes 1 and -0.5 becomes 0.
  layer.weight = std::clamp(*weight, 0.0f, 1.0f);
  return true;
}

// Works on a local controller that is returned only after every part has parsed, so a half-built
// one never reaches the caller. The name is moved into it, hence the use of m_name from there on.
std::optional<AnimatorController> AnimatorController::Parse(const Json& json, std::string name) {
  AnimatorController controller(std::move(name));
  const std::string context = "controller '" + controller.m_name + "'";
  if (!json.is_object()) {
    Fail(context, "is not a JSON object");
    return std::nullopt;
  }
  if (!controller.ParseParameters(json)) return std::nullopt;
  // Either a list of layers, or layer 0's fields at the top.
  const auto layers = json.find("layers");
  // When "layers" is present it wins, and layer fields at the top level are not read.
  if (layers != json.end()) {
    if (!layers->is_array() || layers->empty()) {
      Fail(context, "layers must be a list of at least one layer");
      return std::nullopt;
    }
    for (std::size_t i = 0; i < layers->size(); ++i) {
      AnimatorLayer layer;
      // A layer without a name is called after its index, so the second one becomes "Layer 1".
      const auto layerName = (*layers)[i].is_object()
                                 ? StringMember((*layers)[i], "name", "Layer " + std::to_string(i))
                                 : std::nullopt;
      if (!layerName) {
        Fail(context, "a layer is an object with a name");
        return std::nullopt;
      }
      layer.name = *layerName;
      if (!controller.ParseLayer((*layers)[i], layer)) return std::nullopt;
      controller.m_layers.push_back(std::move(layer));
    }
  } else {
    AnimatorLayer layer;
    layer.name = "Base Layer";
    if (!controller.ParseLayer(json, layer)) return std::nullopt;
    controller.m_layers.push_back(std::move(layer));
  }
  // Overrides whatever weight the data gave layer 0. Both branches above add at least one layer,
  // so front() exists.
  controller.m_layers.front().weight = 1.0f;
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromText(std::string_view text,
                                                                       std::string name) {
  Json json;
  // Json::parse throws on bad syntax; this turns the exception into a log line and a null result,
  // the same outcome as a controller that Parse refuses.
  try {
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    Log::Error("anim", "controller '%s': %s", name.c_str(), e.what());
    return nullptr;
  }
  auto controller = Parse(json, std::move(name));
  if (!controller) return nullptr;
  return std::make_shared<const AnimatorController>(std::move(*controller));
}

// The path doubles as the controller's name, so log lines and the names of inline clips point back
// to the file.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
  return anim_json::LoadCached<AnimatorController>(
      path, "animator controller",
      [path](const std::string& text) { return FromText(text, std::string(path)); });
}

}  // namespace engine
