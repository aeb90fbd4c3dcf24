#pragma once
// A stand-in for a drawing component in animation tests: a sprite path and a colour alpha,
// registered as animated properties the way the render module registers its own. It also stands
// in for "SpriteRenderer.sprite", which the example data uses. Properties must be registered
// before the clips that name them load (clips are cached), so every fixture registers first.

#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/animated_property.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine::test {

class Probe : public Component {
 public:
  std::string sprite;
  float alpha = 1.0f;
};

inline void RegisterProbeProperties() {
  auto& props = AnimatedProperties::Instance();
  props.RegisterFloat<Probe>(
      "Probe.alpha", [](const Probe& p) { return p.alpha; },
      [](Probe& p, float a) { p.alpha = a; });
  props.RegisterResource<Probe>("Probe.sprite",
                                [](Probe& p, const std::string& path) { p.sprite = path; });
  props.RegisterResource<Probe>("SpriteRenderer.sprite",
                                [](Probe& p, const std::string& path) { p.sprite = path; });
}

// Counts the error lines logged while it lives.
class ErrorCounter {
 public:
  ErrorCounter() {
    Log::SetSink([this](LogLevel level, std::string_view, std::string_view) {
      if (level == LogLevel::Error) ++m_errors;
    });
  }
  ErrorCounter(const ErrorCounter&) = delete;
  ErrorCounter& operator=(const ErrorCounter&) = delete;
  ~ErrorCounter() { Log::SetSink({}); }
  // The count since the last call.
  int Take() { return std::exchange(m_errors, 0); }

 private:
  int m_errors = 0;
};

}  // namespace engine::test
