#pragma once
// The process's Java bridge: the backend that creates objects and calls methods (the desktop's
// class registry unless a platform installs its own, JNI on Android), and the table of proxies
// through which Java code calls the program back.
//
// Threads: every operation may be called from any thread. Proxy handlers run on the thread of the
// Java code that invokes them (the plug-in's own threads), one call at a time per proxy.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/bridge/java_backend.h"
#include "engine/bridge/java_value.h"

namespace engine {

class JavaBridge {
 public:
  // Receives a proxy call: the Java method's name and its arguments.
  using ProxyHandler = std::function<void(std::string_view method, const JavaArgs& args)>;

  // Installs the backend for objects created from now on; an empty pointer restores the
  // desktop's class registry. Objects made through the old backend keep using it.
  static void SetBackend(std::shared_ptr<JavaBackend> backend);
  [[nodiscard]] static std::shared_ptr<JavaBackend> Backend();

  // Proxies. Register returns the reference to pass to Java code. After Unregister returns, the
  // handler is not running and will not run again (a call in flight on another thread is waited
  // for; a handler may unregister its own proxy).
  [[nodiscard]] static JavaProxyRef RegisterProxy(std::string interfaceName, ProxyHandler handler);
  static void UnregisterProxy(const JavaProxyRef& proxy);

  // What Java code calls to invoke a proxy. False (and one log line) when the proxy is unknown or
  // was unregistered, so a late call from a plug-in thread is dropped safely.
  static bool InvokeProxy(const JavaProxyRef& proxy, std::string_view method, const JavaArgs& args);
};

}  // namespace engine
