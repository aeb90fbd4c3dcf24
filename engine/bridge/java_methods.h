#pragma once
// The method table of a class that stands in for Java code on the desktop: overloads by name,
// parameter kinds and result kind, as a JNI method id is looked up by name and signature. A call
// whose name or kinds match no entry is NoSuchMethod; a body that throws is Exception.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/java_backend.h"
#include "engine/bridge/java_value.h"

namespace engine {

class JavaMethods {
 public:
  // Returns the result (std::monostate for void). Arguments arrive already checked against the
  // declared parameter kinds, so JavaArg<T> of a declared index comes back empty only for a null
  // passed as a reference (JavaNull).
  using Body = std::function<JavaValue(const JavaArgs& args)>;

  // Adds an overload; one with the same name, parameters and result replaces the old one.
  JavaMethods& Add(std::string name, std::vector<JavaType> params, JavaType result, Body body);
  // Shorthand for a method without a result.
  JavaMethods& AddVoid(std::string name, std::vector<JavaType> params,
                       std::function<void(const JavaArgs& args)> body);

  [[nodiscard]] JavaResult Invoke(std::string_view name, JavaType result,
                                  const JavaArgs& args) const;
  [[nodiscard]] bool Has(std::string_view name) const;

 private:
  struct Entry {
    std::string name;
    std::vector<JavaType> params;
    JavaType result;
    Body body;
  };
  std::vector<Entry> m_entries;
};

// Whether `args` fit `params` one by one: the same kinds, or null for a reference kind.
[[nodiscard]] bool JavaArgsMatch(const std::vector<JavaType>& params, const JavaArgs& args);

}  // namespace engine
