#pragma once
// What a platform provides behind the Java bridge: on Android a JNI layer that creates Java
// objects and calls their methods; on the desktop the registry of C++ classes that stand in for
// the plug-in (JavaClassRegistry). Objects are named by numbers that only the backend resolves.
// Every operation may be called from any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bridge/java_value.h"

namespace engine {

enum class JavaError { None, NoSuchClass, NoSuchMethod, NoSuchObject, Exception };

struct JavaResult {
  JavaError error = JavaError::None;
  JavaValue value;      // of the requested result kind when error is None
  std::string message;  // what the Java code said when it failed (Exception)
  [[nodiscard]] bool IsOk() const { return error == JavaError::None; }
};

struct JavaNewResult {
  JavaError error = JavaError::None;
  std::uint64_t object = 0;  // non-zero when error is None
};

class JavaBackend {
 public:
  JavaBackend() = default;
  JavaBackend(const JavaBackend&) = delete;
  JavaBackend& operator=(const JavaBackend&) = delete;
  virtual ~JavaBackend() = default;

  // Constructs `className` with the constructor whose parameters match the argument kinds.
  [[nodiscard]] virtual JavaNewResult NewObject(std::string_view className,
                                                const JavaArgs& args) = 0;
  // Calls the method whose name, parameter kinds and result kind match.
  [[nodiscard]] virtual JavaResult CallMethod(std::uint64_t object, std::string_view method,
                                              JavaType result, const JavaArgs& args) = 0;
  // Releases the program's reference; unknown numbers are ignored.
  virtual void DeleteObject(std::uint64_t object) = 0;
};

}  // namespace engine
