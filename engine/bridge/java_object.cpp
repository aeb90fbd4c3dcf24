/*
 * Owns one Java object through its backend and number, and turns calls on it into typed optionals.
 * Create obtains both, the typed calls go through Invoke and then As, and Release gives the number
 * back. Failures reported by the backend are logged here and come out as an empty object, false or
 * an empty optional.
 */
#include "engine/bridge/java_object.h"

#include <utility>

#include "engine/bridge/java_bridge.h"
#include "engine/core/log.h"

namespace engine {
namespace {

const char* ErrorText(JavaError error) {
  switch (error) {
    case JavaError::None:
      return "no error";
    case JavaError::NoSuchClass:
      return "no such class";
    case JavaError::NoSuchMethod:
      return "no such method";
    case JavaError::NoSuchObject:
      return "the object is gone";
    case JavaError::Exception:
      return "the Java code failed";
  }
  return "?";
}

// Copies the T out of the value; empty when the call failed or the value holds another kind.
template <class T>
std::optional<T> As(const std::optional<JavaValue>& value) {
  if (!value) return std::nullopt;
  if (const T* v = std::get_if<T>(&*value)) return *v;
  return std::nullopt;
}

}  // namespace

JavaObject JavaObject::Create(std::string_view className, const JavaArgs& args) {
  // The backend is kept with the object, since only it can resolve the number; a later SetBackend
  // leaves this object on the old one.
  std::shared_ptr<JavaBackend> backend = JavaBridge::Backend();
  const JavaNewResult made = backend->NewObject(className, args);
  if (made.error != JavaError::None || made.object == 0) {
    // A backend that reports None with number 0 counts as failed too, and is logged as "the object
    // is gone" rather than "no error".
    Log::Error("bridge", "cannot create %.*s with %s: %s", static_cast<int>(className.size()),
               className.data(), JavaSignature("constructor", args).c_str(),
               ErrorText(made.error == JavaError::None ? JavaError::NoSuchObject : made.error));
    return {};
  }
  return JavaObject(std::move(backend), made.object, std::string(className));
}

JavaObject::JavaObject(std::shared_ptr<JavaBackend> backend, std::uint64_t object,
                       std::string className)
    : m_backend(std::move(backend)), m_object(object), m_className(std::move(className)) {}

// Setting the source's number to 0 leaves it nothing to release, so its destructor does not delete
// the object that has moved here.
JavaObject::JavaObject(JavaObject&& other) noexcept
    : m_backend(std::move(other.m_backend)),
      m_object(std::exchange(other.m_object, 0)),
      m_className(std::move(other.m_className)) {}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
  // Without this check a self-assignment would release the very object it should keep.
  if (this != &other) {
    // Must come before the overwrite: afterwards the old number is lost and its object would stay
    // in the backend.
    Release();
    m_backend = std::move(other.m_backend);
    m_object = std::exchange(other.m_object, 0);
    m_className = std::move(other.m_className);
  }
  return *this;
}

JavaObject::~JavaObject() {
  Release();
}

void JavaObject::Release() {
  if (m_object != 0 && m_backend) m_backend->DeleteObject(m_object);
  // Clearing the number makes a second Release do nothing.
  m_object = 0;
  m_backend.reset();
}

std::optional<JavaValue> JavaObject::Invoke(std::string_view method, JavaType result,
                                            const JavaArgs& args) const {
  if (!IsValid()) {
    Log::Debug("bridge", "call %s on an object that was never created: ignored",
               JavaSignature(method, args).c_str());
    return std::nullopt;
  }
  JavaResult r = m_backend->CallMethod(m_object, method, result, args);
  if (!r.IsOk()) {
    Log::Error("bridge", "%s.%s returning %s: %s%s%s", m_className.c_str(),
               JavaSignature(method, args).c_str(), JavaTypeName(result), ErrorText(r.error),
               r.message.empty() ? "" : ": ", r.message.c_str());
    return std::nullopt;
  }
  // An OK result is still checked, because the backend is replaceable: an Int answered to a Bool
  // request is logged and dropped here.
  if (TypeOf(r.value) != result) {
    Log::Error("bridge", "%s.%s answered %s where %s was expected", m_className.c_str(),
               JavaSignature(method, args).c_str(), JavaTypeName(TypeOf(r.value)),
               JavaTypeName(result));
    return std::nullopt;
  }
  // Moved explicitly, since returning a member of a local would copy it.
  return std::move(r.value);
}

bool JavaObject::Call(std::string_view method, const JavaArgs& args) const {
  // A successful void call yields an optional holding std::monostate, so having a value means
  // success.
  return Invoke(method, JavaType::Void, args).has_value();
}
std::optional<bool> JavaObject::CallBool(std::string_view method, const JavaArgs& args) const {
  // Empty means failure, so a real false stays distinct from it; callers must test the optional
  // before its value.
  return As<bool>(Invoke(method, JavaType::Bool, args));
}
std::optional<int> JavaObject::CallInt(std::string_view method, const JavaArgs& args) const {
  return As<int>(Invoke(method, JavaType::Int, args));
}
std::optional<float> JavaObject::CallFloat(std::string_view method, const JavaArgs& args) const {
  return As<float>(Invoke(method, JavaType::Float, args));
}
std::optional<std::string> JavaObject::CallString(std::string_view method,
                                                  const JavaArgs& args) const {
  return As<std::string>(Invoke(method, JavaType::String, args));
}

}  // namespace engine
