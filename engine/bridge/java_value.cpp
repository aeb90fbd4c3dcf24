/*
 * Classifies the variant values that cross between the program and Java, and spells their kinds
 * for log text. TypeOf turns a value into its kind, and both signature builders end in
 * JavaTypeName.
 */
#include "engine/bridge/java_value.h"

namespace engine {

// The cases follow the order of alternatives in JavaValue, so reordering the variant means
// renumbering them. Index 0, the empty monostate, falls to the default.
JavaType TypeOf(const JavaValue& value) {
  switch (value.index()) {
    case 1:
      return JavaType::Bool;
    case 2:
      return JavaType::Int;
    case 3:
      return JavaType::Float;
    case 4:
      return JavaType::String;
    case 5:
      return JavaType::Activity;
    case 6:
      return JavaType::Proxy;
    case 7:
      return JavaType::Null;
    default:
      return JavaType::Void;
  }
}

// The rule is one-way and never widens: Null passes for String but String not for Null, and Int
// does not pass for Float.
bool IsPassableAs(JavaType arg, JavaType param) {
  if (arg == param) return true;
  return arg == JavaType::Null &&
         (param == JavaType::String || param == JavaType::Activity || param == JavaType::Proxy);
}

const char* JavaTypeName(JavaType type) {
  switch (type) {
    case JavaType::Void:
      return "void";
    case JavaType::Bool:
      return "boolean";
    case JavaType::Int:
      return "int";
    case JavaType::Float:
      return "float";
    case JavaType::String:
      return "String";
    case JavaType::Activity:
      return "Activity";
    case JavaType::Proxy:
      return "Proxy";
    case JavaType::Null:
      return "null";
  }
  return "?";
}

std::string JavaSignature(std::string_view method, const std::vector<JavaType>& params) {
  std::string text(method);
  text += '(';
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i > 0) text += ", ";
    text += JavaTypeName(params[i]);
  }
  text += ')';
  return text;
}

std::string JavaSignature(std::string_view method, const JavaArgs& args) {
  std::vector<JavaType> params;
  params.reserve(args.size());
  for (const JavaValue& a : args) params.push_back(TypeOf(a));
  return JavaSignature(method, params);
}

}  // namespace engine
