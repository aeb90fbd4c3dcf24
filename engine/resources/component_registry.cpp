/*
 * Looks type names up in two independent maps, one of factories and one of read-aheads, so a type
 * can be created without having a read-ahead; std::less<> lets both be searched by string_view
 * without building a string.
 */
#include "engine/resources/component_registry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  const auto it = m_factories.find(name);
  return it == m_factories.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) const {
  return m_factories.find(name) != m_factories.end();
}

void ComponentRegistry::ReadAheadFor(std::string_view name, const FieldReader& fields,
                                     Keep& keep) const {
  const auto it = m_readAheads.find(name);
  if (it != m_readAheads.end() && it->second) it->second(fields, keep);
}

}  // namespace engine
