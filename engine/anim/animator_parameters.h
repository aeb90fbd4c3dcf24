#pragma once
// The parameter values of one running animator controller, and the test of a transition's
// conditions against them. A trigger stays set until a transition that tests it is taken (which
// consumes it) or until it is reset.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class AnimatorParameters {
 public:
  // Every parameter back at its starting value (none without a controller).
  void Reset(const AnimatorController* controller);

  // Each returns false when the controller has no parameter of that name and type; that is
  // logged once per name.
  bool SetTrigger(std::string_view name);
  bool ResetTrigger(std::string_view name);
  bool SetBool(std::string_view name, bool value);
  bool SetFloat(std::string_view name, float value);
  bool SetInteger(std::string_view name, int value);

  // The value, or false / 0 for an unknown name.
  [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
  [[nodiscard]] bool GetBool(std::string_view name) const;
  [[nodiscard]] float GetFloat(std::string_view name) const;
  [[nodiscard]] int GetInteger(std::string_view name) const;

  // Whether every condition of `transition` holds now.
  [[nodiscard]] bool Hold(const AnimatorTransition& transition) const;
  // Clears the triggers that `transition` tests: it has been taken.
  void Consume(const AnimatorTransition& transition);

 private:
  struct Value {
    bool flag = false;  // bools and triggers
    float number = 0.0f;
    int integer = 0;
  };
  // The index of the parameter, or -1 (logged once) for an unknown name or another type.
  int Index(std::string_view name, AnimatorParameterType type);
  [[nodiscard]] int IndexQuiet(std::string_view name, AnimatorParameterType type) const;

  const AnimatorController* m_controller = nullptr;
  std::vector<Value> m_values;
  std::set<std::string, std::less<>> m_reported;
};

}  // namespace engine
