/*
 * Keeps the changing values of one animator's parameters apart from the shared, constant
 * controller. Reset builds a value list parallel to the controller's parameter list, so the
 * indices stored in conditions address both. Setters and getters find a parameter by name and
 * type, while Hold and Consume work straight from those indices. A caller tests a transition with
 * Hold and, once it takes it, calls Consume to clear its triggers. The controller is held by plain
 * pointer, so it must outlive its use here or be replaced through Reset.
 */
#include "engine/anim/animator_parameters.h"

#include "engine/core/log.h"

namespace engine {
namespace {
const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger:
      return "trigger";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
  }
  return "?";
}
}  // namespace

// Must be called again whenever the controller changes, since the old values and indices mean
// nothing for another one. With a null controller the value list stays empty, so setters fail and
// getters give false or 0.
void AnimatorParameters::Reset(const AnimatorController* controller) {
  // Restarting the same controller keeps the record of reported names, so its warnings are not
  // repeated on every reset.
  if (controller != m_controller) m_reported.clear();
  m_controller = controller;
  m_values.clear();
  if (controller == nullptr) return;
  for (const AnimatorParameter& p : controller->Parameters()) {
    // One entry per parameter in the same order. The flag is taken from bools only, so triggers
    // start cleared.
    m_values.push_back({p.type == AnimatorParameterType::Bool && p.flag, p.number, p.integer});
  }
}

// A name that exists with another type is treated like an unknown one, so a caller can't write the
// wrong field of a value. Getters use this form because it logs nothing and is const.
int AnimatorParameters::IndexQuiet(std::string_view name, AnimatorParameterType type) const {
  if (m_controller == nullptr) return -1;
  const int index = m_controller->FindParameter(name);
  if (index < 0 || m_controller->Parameters()[static_cast<std::size_t>(index)].type != type) {
    return -1;
  }
  return index;
}

int AnimatorParameters::Index(std::string_view name, AnimatorParameterType type) {
  const int index = IndexQuiet(name, type);
  // The record is by name alone: after a failed SetBool on "x", a failed SetFloat on "x" stays
  // silent.
  if (index < 0 && m_reported.find(name) == m_reported.end()) {
    m_reported.emplace(name);
    // A string_view need not end in a null character, so its length is passed along with the
    // pointer.
    Log::Warning("anim", "controller '%s' has no %s parameter '%.*s'",
                 m_controller != nullptr ? m_controller->Name().c_str() : "(none)", TypeName(type),
                 static_cast<int>(name.size()), name.data());
  }
  return index;
}

// The result tells whether the parameter was found, not what its value was. Setting a trigger that
// is already set changes nothing, so two calls before a transition still count as one.
bool AnimatorParameters::SetTrigger(std::string_view name) {
  const int i = Index(name, AnimatorParameterType::Trigger);
  if (i >= 0) m_values[static_cast<std::size_t>(i)].flag = true;
  return i >= 0;
}

bool AnimatorParameters::ResetTrigger(std::string_view name) {
  const int i = Index(name, AnimatorParameterType::Trigger);
  if (i >= 0) m_values[static_cast<std::size_t>(i)].flag = false;
  return i >= 0;
}

bool AnimatorParameters::SetBool(std::string_view name, bool value) {
  const int i = Index(name, AnimatorParameterType::Bool);
  if (i >= 0) m_values[static_cast<std::size_t>(i)].flag = value;
  return i >= 0;
}

bool AnimatorParameters::SetFloat(std::string_view name, float value) {
  const int i = Index(name, AnimatorParameterType::Float);
  if (i >= 0) m_values[static_cast<std::size_t>(i)].number = value;
  return i >= 0;
}

bool AnimatorParameters::SetInteger(std::string_view name, int value) {
  const int i = Index(name, AnimatorParameterType::Int);
  if (i >= 0) m_values[static_cast<std::size_t>(i)].integer = value;
  return i >= 0;
}

// Reading a trigger does not consume it.
bool AnimatorParameters::IsTriggerSet(std::string_view name) const {
  const int i = IndexQuiet(name, AnimatorParameterType::Trigger);
  return i >= 0 && m_values[static_cast<std::size_t>(i)].flag;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
  const int i = IndexQuiet(name, AnimatorParameterType::Bool);
  return i >= 0 && m_values[static_cast<std::size_t>(i)].flag;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
  const int i = IndexQuiet(name, AnimatorParameterType::Float);
  return i >= 0 ? m_values[static_cast<std::size_t>(i)].number : 0.0f;
}

int AnimatorParameters::GetInteger(std::string_view name) const {
  const int i = IndexQuiet(name, AnimatorParameterType::Int);
  return i >= 0 ? m_values[static_cast<std::size_t>(i)].integer : 0;
}

// True for an empty condition list, which is what lets a transition depend on its exit time alone.
// It changes nothing, so several transitions can be tested before one is chosen.
bool AnimatorParameters::Hold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    // An index outside the list, such as the default -1, makes the transition fail instead of
    // skipping the condition. Past this check the controller is not null, because the list has
    // entries only when Reset was given one.
    if (c.parameter < 0 || static_cast<std::size_t>(c.parameter) >= m_values.size()) return false;
    const Value& v = m_values[static_cast<std::size_t>(c.parameter)];
    const bool isInt = m_controller->Parameters()[static_cast<std::size_t>(c.parameter)].type ==
                       AnimatorParameterType::Int;
    // Ints are compared as floats against the shared threshold: an integer of 3 with Greater and
    // 2.5 tests 3.0 > 2.5 and holds.
    const float number = isInt ? static_cast<float>(v.integer) : v.number;
    bool holds = false;
    switch (c.mode) {
      // Serves triggers and bools alike, since both live in the flag.
      case AnimatorConditionMode::If:
        holds = v.flag;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !v.flag;
        break;
      case AnimatorConditionMode::Greater:
        holds = number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        holds = number == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        holds = number != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Call it only for a transition that is really taken; otherwise its triggers are lost without
// effect. Bools and numbers keep their values. A trigger cleared here also stops holding for other
// transitions that test it.
void AnimatorParameters::Consume(const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions) {
    if (c.parameter < 0 || static_cast<std::size_t>(c.parameter) >= m_values.size()) continue;
    if (m_controller->Parameters()[static_cast<std::size_t>(c.parameter)].type ==
        AnimatorParameterType::Trigger) {
      m_values[static_cast<std::size_t>(c.parameter)].flag = false;
    }
  }
}

}  // namespace engine
