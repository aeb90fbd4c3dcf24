/*
 * Ties a handler's registration to this object's lifetime: the constructor registers it, the
 * destructor unregisters it.
 */
#include "engine/bridge/java_proxy.h"

namespace engine {

JavaProxy::JavaProxy(std::string interfaceName, JavaBridge::ProxyHandler handler)
    : m_ref(JavaBridge::RegisterProxy(std::move(interfaceName), std::move(handler))) {}

JavaProxy::~JavaProxy() {
  JavaBridge::UnregisterProxy(m_ref);
}

}  // namespace engine
