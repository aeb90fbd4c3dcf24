#pragma once
// The program's implementation of a Java interface: a handler that receives each call by method
// name and arguments, registered with the bridge for as long as this object lives. Pass Ref() to
// the Java object that is to call back.
//
// Threads: the handler runs on the caller's thread (a plug-in thread), never two calls at once.
// Destroying the proxy waits for a call in flight and guarantees that no call follows.

#include <string>

#include "engine/bridge/java_bridge.h"

namespace engine {

class JavaProxy {
 public:
  JavaProxy(std::string interfaceName, JavaBridge::ProxyHandler handler);
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;
  ~JavaProxy();

  [[nodiscard]] const JavaProxyRef& Ref() const { return m_ref; }
  [[nodiscard]] const std::string& InterfaceName() const { return m_ref.interfaceName; }

 private:
  JavaProxyRef m_ref;
};

}  // namespace engine
