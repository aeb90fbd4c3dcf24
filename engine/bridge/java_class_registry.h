#pragma once
// The desktop's Java: a registry of C++ classes that stand in for Java classes, each registered
// under its Java class name with the parameter kinds of its constructor. It is the bridge's
// backend unless a platform installs another (JavaBridge::SetBackend). Modules register their
// classes in one explicit function at start-up (self-registering statics in static libraries are
// dropped by the linker).
//
// Threads: every operation may be called from any thread; a method runs on its caller's thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/java_backend.h"
#include "engine/bridge/java_methods.h"

namespace engine {

// An instance of a registered class: its constructor fills m_methods.
class JavaClassObject {
 public:
  JavaClassObject() = default;
  JavaClassObject(const JavaClassObject&) = delete;
  JavaClassObject& operator=(const JavaClassObject&) = delete;
  virtual ~JavaClassObject() = default;

  [[nodiscard]] const JavaMethods& Methods() const { return m_methods; }

 protected:
  JavaMethods m_methods;
};

class JavaClassRegistry final : public JavaBackend {
 public:
  // Gets arguments already checked against the constructor's kinds; an empty result means the
  // constructor failed (a Java exception).
  using Factory = std::function<std::unique_ptr<JavaClassObject>(const JavaArgs& args)>;

  [[nodiscard]] static JavaClassRegistry& Instance();

  // Adds a constructor; one with the same parameter kinds replaces the old one.
  void Register(std::string className, std::vector<JavaType> params, Factory factory);
  // Removes the class's constructors; objects already made live on.
  void Unregister(std::string_view className);
  [[nodiscard]] bool HasClass(std::string_view className) const;
  // Objects created and not yet deleted.
  [[nodiscard]] std::size_t ObjectCount() const;

  [[nodiscard]] JavaNewResult NewObject(std::string_view className, const JavaArgs& args) override;
  [[nodiscard]] JavaResult CallMethod(std::uint64_t object, std::string_view method,
                                      JavaType result, const JavaArgs& args) override;
  void DeleteObject(std::uint64_t object) override;

 private:
  JavaClassRegistry() = default;

  struct Constructor {
    std::vector<JavaType> params;
    Factory factory;
  };
  mutable std::mutex m_mutex;
  std::map<std::string, std::vector<Constructor>, std::less<>> m_classes;
  std::map<std::uint64_t, std::shared_ptr<JavaClassObject>> m_objects;
  std::uint64_t m_nextObject = 1;
};

}  // namespace engine
