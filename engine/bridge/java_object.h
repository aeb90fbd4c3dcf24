#pragma once
// The program's handle on one Java object: created by class name, called by method name with
// boolean, int, float and String arguments, released when the handle goes. A class or method that
// does not exist (or whose parameter kinds do not match) is one error line and an empty result,
// never a crash; calls on a handle whose creation failed do nothing.
//
// Threads: a handle may be used from any thread, but not from two at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bridge/java_backend.h"
#include "engine/bridge/java_value.h"

namespace engine {

class JavaObject {
 public:
  JavaObject() = default;
  // An invalid handle (logged) when the class or a constructor for these kinds is missing.
  [[nodiscard]] static JavaObject Create(std::string_view className, const JavaArgs& args = {});

  JavaObject(JavaObject&& other) noexcept;
  JavaObject& operator=(JavaObject&& other) noexcept;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;
  ~JavaObject();

  [[nodiscard]] bool IsValid() const { return m_object != 0; }
  [[nodiscard]] const std::string& ClassName() const { return m_className; }

  // A method without a result; false when it could not be called.
  bool Call(std::string_view method, const JavaArgs& args = {}) const;
  // Methods with a result of that kind; empty when the call failed.
  [[nodiscard]] std::optional<bool> CallBool(std::string_view method,
                                             const JavaArgs& args = {}) const;
  [[nodiscard]] std::optional<int> CallInt(std::string_view method,
                                           const JavaArgs& args = {}) const;
  [[nodiscard]] std::optional<float> CallFloat(std::string_view method,
                                               const JavaArgs& args = {}) const;
  [[nodiscard]] std::optional<std::string> CallString(std::string_view method,
                                                      const JavaArgs& args = {}) const;

 private:
  JavaObject(std::shared_ptr<JavaBackend> backend, std::uint64_t object, std::string className);
  [[nodiscard]] std::optional<JavaValue> Invoke(std::string_view method, JavaType result,
                                                const JavaArgs& args) const;
  void Release();

  std::shared_ptr<JavaBackend> m_backend;
  std::uint64_t m_object = 0;
  std::string m_className;
};

}  // namespace engine
