// The Java bridge over the desktop class registry: creating objects and calling methods by name
// with each argument and result kind, unknown classes and methods and wrong kinds as logged empty
// results, and proxies called back from another thread, safely also while they go away.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/java_bridge.h"
#include "engine/bridge/java_class_registry.h"
#include "engine/bridge/java_object.h"
#include "engine/bridge/java_proxy.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A counter with one method of every kind, and a method that throws.
class Counter final : public JavaClassObject {
 public:
  // Each method is a lambda that captures this, so the table belongs to one object. The lambdas
  // dereference JavaArg without a check and rely on the declared parameter kinds having been
  // matched before the call.
  explicit Counter(int start) : m_value(start) {
    m_methods.AddVoid("Add", {JavaType::Int},
                      [this](const JavaArgs& a) { m_value += *JavaArg<int>(a, 0); });
    m_methods.Add("Get", {}, JavaType::Int, [this](const JavaArgs&) { return JavaValue(m_value); });
    // The cast comes before the division, so an odd count keeps its half: 7 gives 3.5, not 3.
    m_methods.Add("Half", {}, JavaType::Float,
                  [this](const JavaArgs&) { return JavaValue(static_cast<float>(m_value) / 2); });
    m_methods.Add("IsEven", {}, JavaType::Bool,
                  [this](const JavaArgs&) { return JavaValue(m_value % 2 == 0); });
    // With a count of 10, the arguments "n=" and true give "n=10!"; false would leave out the
    // mark.
    m_methods.Add("Describe", {JavaType::String, JavaType::Bool}, JavaType::String,
                  [this](const JavaArgs& a) {
                    return JavaValue(*JavaArg<std::string>(a, 0) + std::to_string(m_value) +
                                     (*JavaArg<bool>(a, 1) ? "!" : ""));
                  });
    // Throws on purpose, to show that an exception in a method reaches the caller as a failed call
    // and does not unwind through it.
    m_methods.AddVoid("Fail", {}, [](const JavaArgs&) { throw std::runtime_error("boom"); });
  }

 private:
  int m_value;
};

// Answers Ping(text) by calling its proxy's OnPong from a thread of its own.
class Echo final : public JavaClassObject {
 public:
  explicit Echo(JavaProxyRef proxy) : m_proxy(std::move(proxy)) {
    m_methods.AddVoid("Ping", {JavaType::String}, [this](const JavaArgs& a) {
      // Copied out because the thread may still run after Ping has returned, when the argument
      // list may be gone.
      const std::string text = *JavaArg<std::string>(a, 0);
      // Ping returns without waiting for the callback; the thread is kept so that the destructor
      // can join it.
      m_threads.emplace_back([this, text] {
        JavaBridge::InvokeProxy(m_proxy, "OnPong", {text, 42, true, 1.5f});
      });
    });
  }
  // The threads read m_proxy through this, so they must end before the members go. Destroying a
  // thread that is still joinable would also terminate the process.
  ~Echo() override {
    for (std::thread& t : m_threads) t.join();
  }

 private:
  JavaProxyRef m_proxy;
  std::vector<std::thread> m_threads;
};

// Collects log text for as long as it lives. The mutex is needed because bridge calls, and so log
// lines, may come from other threads than the test's.
struct LogCapture {
  std::mutex mutex;
  std::vector<std::string> lines;
  LogCapture() {
    Log::SetSink([this](LogLevel, std::string_view, std::string_view text) {
      const std::lock_guard lock(mutex);
      lines.emplace_back(text);
    });
  }
  // The sink holds a pointer to this object, so it is taken out before the lines and the mutex are
  // destroyed.
  ~LogCapture() { Log::SetSink({}); }
  std::size_t Count() {
    const std::lock_guard lock(mutex);
    return lines.size();
  }
  bool Contains(std::string_view part) {
    const std::lock_guard lock(mutex);
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

// The classes are registered once for the whole suite in the shared registry, while each test gets
// its own log and so starts with no lines.
struct JavaBridgeTest : ::testing::Test {
  static void SetUpTestSuite() {
    JavaClassRegistry& r = JavaClassRegistry::Instance();
    r.Register("test.Counter", {JavaType::Int},
               [](const JavaArgs& a) { return std::make_unique<Counter>(*JavaArg<int>(a, 0)); });
    r.Register("test.Echo", {JavaType::Proxy}, [](const JavaArgs& a) {
      return std::make_unique<Echo>(*JavaArg<JavaProxyRef>(a, 0));
    });
    // A factory that returns null stands for a constructor that fails; Create must then give an
    // invalid handle.
    r.Register("test.Refusing", {}, [](const JavaArgs&) { return nullptr; });
  }
  LogCapture log;
};

// Starts at 7 and adds 3, so Get is 10, Half is 5 and IsEven is true. The empty log at the end
// shows that successful calls write nothing.
TEST_F(JavaBridgeTest, CreatesByClassNameAndCallsEveryKindByMethodName) {
  const JavaObject counter = JavaObject::Create("test.Counter", {7});
  ASSERT_TRUE(counter.IsValid());
  EXPECT_EQ(counter.ClassName(), "test.Counter");
  EXPECT_TRUE(counter.Call("Add", {3}));
  EXPECT_EQ(counter.CallInt("Get"), 10);
  EXPECT_EQ(counter.CallFloat("Half"), 5.0f);
  EXPECT_EQ(counter.CallBool("IsEven"), true);
  EXPECT_EQ(counter.CallString("Describe", {std::string("n="), true}), "n=10!");
  EXPECT_EQ(log.Count(), 0u);
}

TEST_F(JavaBridgeTest, UnknownNamesAndWrongKindsAreLoggedEmptyResults) {
  const JavaObject missing = JavaObject::Create("test.NoSuchClass");
  EXPECT_FALSE(missing.IsValid());
  // Calls on an invalid handle are allowed: they give false or an empty optional.
  EXPECT_FALSE(missing.Call("Add", {1}));
  EXPECT_EQ(missing.CallInt("Get"), std::nullopt);
  EXPECT_TRUE(log.Contains("test.NoSuchClass"));

  // The text "7" is not converted to the int the constructor declares.
  EXPECT_FALSE(JavaObject::Create("test.Counter", {std::string("7")}).IsValid());  // no such ctor
  EXPECT_FALSE(JavaObject::Create("test.Refusing").IsValid());  // the constructor failed

  const JavaObject counter = JavaObject::Create("test.Counter", {1});
  // Taken after the failed creations above, so that only the lines of the cases below are counted.
  const std::size_t before = log.Count();
  struct Case {
    const char* what;
    bool ok;
  };
  // The calls run here, in order, while the array is filled; the loop below only checks their
  // stored results.
  const Case cases[] = {
      {"unknown method", counter.Call("Reset")},
      {"wrong argument kind", counter.Call("Add", {1.0f})},
      {"wrong argument count", counter.Call("Add", {1, 2})},
      {"wrong result kind", counter.CallString("Get").has_value()},
      {"result asked of a void method", counter.CallInt("Add", {1}).has_value()},
      {"the method throws", counter.Call("Fail")},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.ok) << c.what;
  // Exactly one line for each failed call, so six here: neither silence nor a repeated report
  // passes.
  EXPECT_EQ(log.Count() - before, std::size(cases));
  // Still the starting 1. Had the void Add run before its missing result was noticed, this would
  // be 2.
  EXPECT_EQ(counter.CallInt("Get"), 1);  // nothing above reached the object
}

TEST_F(JavaBridgeTest, LogLinesShowArgumentKindsNeverValues) {
  // The second argument is an int where a bool is declared, so the call fails and its log line has
  // to describe the arguments.
  const JavaObject counter = JavaObject::Create("test.Counter", {1});
  (void)counter.CallString("Describe", {std::string("secret-token-123"), 5});
  EXPECT_TRUE(log.Contains("Describe(String, int)"));
  EXPECT_FALSE(log.Contains("secret-token-123"));
}

TEST_F(JavaBridgeTest, HandleReleasesItsObject) {
  // The registry outlives single tests, so the count is compared with its value before and not
  // with zero.
  const std::size_t before = JavaClassRegistry::Instance().ObjectCount();
  {
    JavaObject a = JavaObject::Create("test.Counter", {1});
    JavaObject b = std::move(a);
    EXPECT_FALSE(a.IsValid());  // NOLINT(bugprone-use-after-move): moved-from is empty
    EXPECT_EQ(JavaClassRegistry::Instance().ObjectCount(), before + 1);
  }
  EXPECT_EQ(JavaClassRegistry::Instance().ObjectCount(), before);
}

// The locals are shared with Echo's thread under the mutex. Their order matters at the end: the
// lock is released first, then echo joins its thread, and only then do the proxy and the captured
// locals go.
TEST_F(JavaBridgeTest, ProxyIsCalledBackOnTheJavaSidesThread) {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::pair<std::string, JavaArgs>> calls;
  std::thread::id caller;
  const JavaProxy proxy("test.IOnPong", [&](std::string_view method, const JavaArgs& args) {
    const std::lock_guard lock(mutex);
    calls.emplace_back(std::string(method), args);
    caller = std::this_thread::get_id();
    arrived.notify_all();
  });
  const JavaObject echo = JavaObject::Create("test.Echo", {proxy.Ref()});
  ASSERT_TRUE(echo.IsValid());
  echo.Call("Ping", {std::string("hello")});

  std::unique_lock lock(mutex);
  // The predicate also covers a callback that came before the wait began, and the time limit turns
  // a lost call into a failure instead of a hang.
  ASSERT_TRUE(arrived.wait_for(lock, 5s, [&] { return !calls.empty(); }));
  EXPECT_NE(caller, std::this_thread::get_id());
  EXPECT_EQ(calls[0].first, "OnPong");
  EXPECT_EQ(calls[0].second, (JavaArgs{std::string("hello"), 42, true, 1.5f}));
}

TEST_F(JavaBridgeTest, ProxyGoneDropsLateCallsAndWaitsForOneInFlight) {
  std::atomic<bool> entered{false};
  std::atomic<bool> finished{false};
  std::atomic<int> calls{0};
  auto proxy = std::make_unique<JavaProxy>("test.ISlow", [&](std::string_view, const JavaArgs&) {
    ++calls;
    entered = true;
    std::this_thread::sleep_for(50ms);
    finished = true;
  });
  // The reference is held apart from the proxy, so it can still be used once the proxy is gone.
  const JavaProxyRef ref = proxy->Ref();
  // The proxy may only be reset once the callback has been entered, hence the spin on entered;
  // otherwise the call could be dropped instead of being in flight.
  std::thread java([ref] { EXPECT_TRUE(JavaBridge::InvokeProxy(ref, "OnSlow", {})); });
  while (!entered) std::this_thread::yield();
  proxy.reset();  // must wait for the call in flight
  // Set only after the callback's 50 ms sleep, so a reset that did not wait would find it still
  // false.
  EXPECT_TRUE(finished);
  java.join();

  // The same reference now reports false, and the count staying at 1 shows that the handler did
  // not run again.
  EXPECT_FALSE(JavaBridge::InvokeProxy(ref, "OnSlow", {}));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
