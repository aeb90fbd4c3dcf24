// The Java bridge on the desktop: a C++ class stands in for a Java class under its Java name; the
// program creates it by that name, calls its methods by name, and hands it a proxy that it calls
// back from a thread of its own.
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/bridge/java_bridge.h"
#include "engine/bridge/java_class_registry.h"
#include "engine/bridge/java_object.h"
#include "engine/bridge/java_proxy.h"

namespace {

// "com.example.Greeter": Greet(name) answers OnGreeting(text) later, on another thread.
class Greeter final : public engine::JavaClassObject {
 public:
  explicit Greeter(engine::JavaProxyRef listener) : m_listener(std::move(listener)) {
    m_methods.AddVoid("Greet", {engine::JavaType::String}, [this](const engine::JavaArgs& a) {
      const std::string name = *engine::JavaArg<std::string>(a, 0);
      m_worker = std::thread([this, name] {
        engine::JavaBridge::InvokeProxy(m_listener, "OnGreeting", {"Hello, " + name + "!"});
      });
    });
    m_methods.Add("Version", {}, engine::JavaType::Int,
                  [](const engine::JavaArgs&) { return engine::JavaValue(3); });
  }
  ~Greeter() override {
    if (m_worker.joinable()) m_worker.join();
  }

 private:
  engine::JavaProxyRef m_listener;
  std::thread m_worker;
};

}  // namespace

int main() {
  engine::JavaClassRegistry::Instance().Register(
      "com.example.Greeter", {engine::JavaType::Proxy}, [](const engine::JavaArgs& args) {
        return std::make_unique<Greeter>(*engine::JavaArg<engine::JavaProxyRef>(args, 0));
      });

  std::promise<std::string> greeting;
  const engine::JavaProxy listener(
      "com.example.IGreetingListener",
      [&greeting](std::string_view method, const engine::JavaArgs& args) {
        if (method == "OnGreeting") greeting.set_value(*engine::JavaArg<std::string>(args, 0));
      });

  const engine::JavaObject greeter =
      engine::JavaObject::Create("com.example.Greeter", {listener.Ref()});
  std::printf("version %d\n", greeter.CallInt("Version").value_or(-1));
  greeter.Call("Greet", {std::string("kindergarten")});

  std::future<std::string> answer = greeting.get_future();
  if (answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
    std::printf("%s\n", answer.get().c_str());
  }
  // An unknown method is one log line and an empty result.
  std::printf("missing: %s\n", greeter.CallInt("NoSuchMethod") ? "answered" : "empty");
  return 0;
}
