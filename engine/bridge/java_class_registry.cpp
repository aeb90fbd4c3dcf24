/*
 * Maps class names to factories and object numbers to live instances, both under m_mutex.
 * NewObject picks a factory, runs it and stores the result under a fresh number; CallMethod
 * resolves that number and passes the call to the object's method table. Factories and method
 * bodies run outside the lock, so they can call back into the registry. Calls on one object are
 * not serialised here, so a class used from several threads needs its own locking.
 */
#include "engine/bridge/java_class_registry.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

JavaClassRegistry& JavaClassRegistry::Instance() {
  // Never destroyed: plug-in threads may still use their objects while the process exits.
  static JavaClassRegistry* registry = new JavaClassRegistry();
  return *registry;
}

void JavaClassRegistry::Register(std::string className, std::vector<JavaType> params,
                                 Factory factory) {
  const std::lock_guard lock(m_mutex);
  // The subscript creates the class on first use; later calls add overloads to the same list.
  std::vector<Constructor>& ctors = m_classes[std::move(className)];
  for (Constructor& c : ctors) {
    if (c.params == params) {
      c.factory = std::move(factory);
      return;
    }
  }
  ctors.push_back({std::move(params), std::move(factory)});
}

void JavaClassRegistry::Unregister(std::string_view className) {
  const std::lock_guard lock(m_mutex);
  if (const auto it = m_classes.find(className); it != m_classes.end()) m_classes.erase(it);
}

bool JavaClassRegistry::HasClass(std::string_view className) const {
  const std::lock_guard lock(m_mutex);
  return m_classes.find(className) != m_classes.end();
}

std::size_t JavaClassRegistry::ObjectCount() const {
  const std::lock_guard lock(m_mutex);
  return m_objects.size();
}

JavaNewResult JavaClassRegistry::NewObject(std::string_view className, const JavaArgs& args) {
  Factory factory;
  {
    const std::lock_guard lock(m_mutex);
    const auto it = m_classes.find(className);
    if (it == m_classes.end()) return {JavaError::NoSuchClass, 0};
    for (const Constructor& c : it->second) {
      // The factory is copied so that it survives a Register or Unregister once the lock is gone.
      // The loop runs on after a match: when a null argument fits several constructors, the last
      // one added is used.
      if (JavaArgsMatch(c.params, args)) factory = c.factory;
    }
  }
  if (!factory) return {JavaError::NoSuchMethod, 0};
  // The constructor runs without the lock: it may create objects or start threads of its own.
  std::shared_ptr<JavaClassObject> object;
  try {
    object = factory(args);
  } catch (const std::exception& e) {
    Log::Error("bridge", "constructor of %.*s threw: %s", static_cast<int>(className.size()),
               className.data(), e.what());
  }
  // Covers both a factory that threw and one that returned an empty pointer.
  if (object == nullptr) return {JavaError::Exception, 0};
  const std::lock_guard lock(m_mutex);
  const std::uint64_t id = m_nextObject++;
  m_objects.emplace(id, std::move(object));
  return {JavaError::None, id};
}

JavaResult JavaClassRegistry::CallMethod(std::uint64_t object, std::string_view method,
                                         JavaType result, const JavaArgs& args) {
  std::shared_ptr<JavaClassObject> target;
  {
    const std::lock_guard lock(m_mutex);
    const auto it = m_objects.find(object);
    if (it == m_objects.end()) return {JavaError::NoSuchObject, {}, {}};
    // This reference keeps the object alive if another thread deletes it during the call; it is
    // then destroyed when the call ends.
    target = it->second;
  }
  return target->Methods().Invoke(method, result, args);
}

void JavaClassRegistry::DeleteObject(std::uint64_t object) {
  std::shared_ptr<JavaClassObject> doomed;
  {
    const std::lock_guard lock(m_mutex);
    const auto it = m_objects.find(object);
    if (it == m_objects.end()) return;
    // Moved out first, so that erasing the entry does not run the destructor under the lock.
    doomed = std::move(it->second);
    m_objects.erase(it);
  }
  // Destroyed here, outside the lock: a destructor may wait for the object's own threads.
}

}  // namespace engine
