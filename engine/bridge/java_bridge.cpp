/*
 * Keeps the process-wide backend pointer and the proxy table behind one mutex. That mutex guards
 * lookups and changes only; a handler runs under its entry's own callMutex, after the table lock
 * is released. So a handler can register or look up proxies itself, and a slow one does not hold
 * up the table. Shared pointers keep an entry alive between lookup and call even if it is erased
 * meanwhile.
 */
#include "engine/bridge/java_bridge.h"

#include <map>
#include <mutex>

#include "engine/bridge/java_class_registry.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct ProxyEntry {
  std::string interfaceName;
  // Held while the handler runs, so that unregistering waits for a call in flight. Recursive so
  // that a handler may unregister its own proxy.
  std::recursive_mutex callMutex;
  JavaBridge::ProxyHandler handler;  // empty once unregistered
};

struct BridgeState {
  std::mutex mutex;
  std::shared_ptr<JavaBackend> backend;
  std::map<std::uint64_t, std::shared_ptr<ProxyEntry>> proxies;
  std::uint64_t nextProxy = 1;
};

// Never destroyed: plug-in threads may still call in while the process exits.
BridgeState& State() {
  static BridgeState* state = new BridgeState();
  return *state;
}

std::shared_ptr<JavaBackend> DesktopBackend() {
  // The registry is not owned by this pointer, hence the deleter that does nothing.
  static const std::shared_ptr<JavaBackend> registry(&JavaClassRegistry::Instance(),
                                                     [](JavaBackend*) {});
  return registry;
}

}  // namespace

void JavaBridge::SetBackend(std::shared_ptr<JavaBackend> backend) {
  BridgeState& s = State();
  const std::lock_guard lock(s.mutex);
  s.backend = std::move(backend);
}

std::shared_ptr<JavaBackend> JavaBridge::Backend() {
  BridgeState& s = State();
  {
    const std::lock_guard lock(s.mutex);
    // Returned as a shared pointer, so a caller's backend stays alive even if SetBackend replaces
    // it.
    if (s.backend) return s.backend;
  }
  return DesktopBackend();
}

JavaProxyRef JavaBridge::RegisterProxy(std::string interfaceName, ProxyHandler handler) {
  BridgeState& s = State();
  auto entry = std::make_shared<ProxyEntry>();
  entry->interfaceName = interfaceName;
  entry->handler = std::move(handler);
  const std::lock_guard lock(s.mutex);
  // Ids start at 1 and are not reused, so a stale reference finds nothing instead of a newer
  // proxy.
  const std::uint64_t id = s.nextProxy++;
  s.proxies.emplace(id, std::move(entry));
  return JavaProxyRef{id, std::move(interfaceName)};
}

void JavaBridge::UnregisterProxy(const JavaProxyRef& proxy) {
  BridgeState& s = State();
  std::shared_ptr<ProxyEntry> entry;
  {
    const std::lock_guard lock(s.mutex);
    const auto it = s.proxies.find(proxy.id);
    if (it == s.proxies.end()) return;
    entry = std::move(it->second);
    s.proxies.erase(it);
  }
  // Taken only after the table lock is released: waiting here with that lock held would deadlock
  // with a running handler that registers or looks up a proxy.
  const std::lock_guard call(entry->callMutex);
  entry->handler = nullptr;
}

bool JavaBridge::InvokeProxy(const JavaProxyRef& proxy, std::string_view method,
                             const JavaArgs& args) {
  BridgeState& s = State();
  std::shared_ptr<ProxyEntry> entry;
  {
    const std::lock_guard lock(s.mutex);
    const auto it = s.proxies.find(proxy.id);
    if (it != s.proxies.end()) entry = it->second;
  }
  if (entry == nullptr) {
    Log::Warning("bridge", "call %s on a proxy that is gone: dropped",
                 JavaSignature(method, args).c_str());
    return false;
  }
  const std::lock_guard call(entry->callMutex);
  // Unregistering can finish between the lookup and this lock, leaving an empty handler; calling
  // an empty std::function would throw.
  if (!entry->handler) return false;
  entry->handler(method, args);
  return true;
}

}  // namespace engine
