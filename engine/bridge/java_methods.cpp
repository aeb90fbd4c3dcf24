/*
 * Stores overloads in the order they were added and finds them by linear search. Add replaces an
 * entry with an identical signature, AddVoid wraps a body so that it fits the same table, and
 * Invoke turns a match into a JavaResult. The table has no lock, so it must be filled before calls
 * from several threads begin.
 */
#include "engine/bridge/java_methods.h"

#include <exception>

namespace engine {

bool JavaArgsMatch(const std::vector<JavaType>& params, const JavaArgs& args) {
  if (params.size() != args.size()) return false;
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (!IsPassableAs(TypeOf(args[i]), params[i])) return false;
  }
  return true;
}

JavaMethods& JavaMethods::Add(std::string name, std::vector<JavaType> params, JavaType result,
                              Body body) {
  for (Entry& e : m_entries) {
    if (e.name == name && e.params == params && e.result == result) {
      e.body = std::move(body);
      return *this;
    }
  }
  m_entries.push_back({std::move(name), std::move(params), result, std::move(body)});
  return *this;
}

JavaMethods& JavaMethods::AddVoid(std::string name, std::vector<JavaType> params,
                                  std::function<void(const JavaArgs& args)> body) {
  return Add(std::move(name), std::move(params), JavaType::Void,
             [body = std::move(body)](const JavaArgs& args) -> JavaValue {
               body(args);
               return std::monostate{};
             });
}

JavaResult JavaMethods::Invoke(std::string_view name, JavaType result, const JavaArgs& args) const {
  for (const Entry& e : m_entries) {
    // The result kind must be equal, and the first fit is used: null fits any reference parameter,
    // so the order of adding decides between such overloads.
    if (e.name != name || e.result != result || !JavaArgsMatch(e.params, args)) continue;
    try {
      JavaValue value = e.body(args);
      // Catches a body whose value does not fit its declared result, such as a string from a
      // method declared Int.
      if (!IsPassableAs(TypeOf(value), result)) {
        return {JavaError::Exception, {}, "the result has another kind"};
      }
      return {JavaError::None, std::move(value), {}};
    } catch (const std::exception& ex) {
      return {JavaError::Exception, {}, ex.what()};
    }
  }
  return {JavaError::NoSuchMethod, {}, {}};
}

bool JavaMethods::Has(std::string_view name) const {
  for (const Entry& e : m_entries) {
    if (e.name == name) return true;
  }
  return false;
}

}  // namespace engine
