#pragma once
// The values that cross the seam between the program and Java code: the argument and result kinds
// of a plug-in's methods (boolean, int, float, String), the app's current activity, and a
// reference to a proxy that the program registered. Only values cross; neither side ever holds an
// object of the other, so a JNI layer can convert each kind to and from its Java counterpart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The app's current activity (on Android the player activity; on the desktop a placeholder).
struct JavaActivity {
  bool operator==(const JavaActivity&) const = default;
};

// A proxy that the program registered (JavaProxy) under the name of the Java interface it
// implements; Java code calls it back through JavaBridge::InvokeProxy.
struct JavaProxyRef {
  std::uint64_t id = 0;
  std::string interfaceName;
  [[nodiscard]] bool IsValid() const { return id != 0; }
  bool operator==(const JavaProxyRef&) const = default;
};

// Java's null, as a String (or other reference) argument may be. A null matches any parameter of
// a reference kind (String, Activity, Proxy); JavaArg<std::string> of it is empty, so callers that
// read a missing text as "" do so with value_or("").
struct JavaNull {
  bool operator==(const JavaNull&) const = default;
};

enum class JavaType { Void, Bool, Int, Float, String, Activity, Proxy, Null };

// Void (std::monostate) is the result of a method without one.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaActivity,
                               JavaProxyRef, JavaNull>;
using JavaArgs = std::vector<JavaValue>;

[[nodiscard]] JavaType TypeOf(const JavaValue& value);
// Whether a value of kind `arg` may be passed for a parameter of kind `param`: the same kind, or
// null for a reference kind.
[[nodiscard]] bool IsPassableAs(JavaType arg, JavaType param);
// The Java spelling of a kind: "boolean", "int", "float", "String", ...
[[nodiscard]] const char* JavaTypeName(JavaType type);
// "Load(String, int)": for log lines, which show the kinds of the arguments, never their values.
[[nodiscard]] std::string JavaSignature(std::string_view method, const JavaArgs& args);
[[nodiscard]] std::string JavaSignature(std::string_view method,
                                        const std::vector<JavaType>& params);

// The argument at `index` if it has that kind; empty otherwise.
template <class T>
[[nodiscard]] std::optional<T> JavaArg(const JavaArgs& args, std::size_t index) {
  if (index >= args.size()) return std::nullopt;
  if (const T* v = std::get_if<T>(&args[index])) return *v;
  return std::nullopt;
}

}  // namespace engine
