/*
 * Runs an HTTP server on an inner loopback port behind a HeaderTap that owns the public one. Each
 * request outside /_control/ goes through Handle, which records it, finds its route, takes a
 * matching fault, has the AnswerBook build the normal answer and then alters that answer as the
 * fault demands. Control requests read and change the same fault table and request log that Handle
 * uses. Start has to finish its checks, binding and routes before the serving thread runs, and
 * Stop wakes delayed handlers before it waits for them.
 */
#include "tools/refserver/ref_server.h"

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/gzip.h"
#include "tools/refserver/answer_book.h"
#include "tools/refserver/header_tap.h"

#ifndef KG_REFSERVER_DATA_DIR
#define KG_REFSERVER_DATA_DIR "tools/refserver/data"
#endif

namespace refserver {
namespace {

// A content type that cpp-httplib does not compress on its own (it compresses only exact
// matches such as "application/json"), so that every body leaves exactly as built here.
constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr std::size_t kMaxRequestBody = 64u * 1024u * 1024u;
constexpr std::array<const char*, 6> kRecordedHeaders = {
    "Accept-Encoding", "Content-Type", "Content-Encoding", "User-Agent", "Expect", "Host"};

// Recorded fields can hold arbitrary bytes, and by default dump throws on invalid UTF-8; the
// replace handler puts a replacement character there instead, so one odd request cannot make the
// whole list unreadable.
std::string Dump(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SetJson(httplib::Response& res, int status, const nlohmann::json& value) {
  res.status = status;
  res.set_content(Dump(value), kJsonType);
}

std::string Bytes(const std::string& text, bool gzip) {
  if (!gzip) return text;
  const auto packed = engine::Gzip::Compress(text);
  return packed ? std::string(packed->begin(), packed->end()) : std::string();
}

}  // namespace

// Handler threads reach this state through `this`, so it must outlive them. `options` has to stay
// declared before `book`, since members are built in declaration order and the constructor takes
// the book's folder from `options`.
struct RefServer::Impl {
  RefServerOptions options;
  AnswerBook book;
  FaultTable faults;
  RequestLog log;
  httplib::Server server;
  HeaderTap tap;  // the public port, in front of the server
  std::thread thread;
  int port = 0;
  bool started = false;  // a server object starts once
  std::atomic<bool> running{false};
  std::mutex stopMutex;
  std::condition_variable stopSignal;
  bool stopping = false;

  explicit Impl(RefServerOptions o)
      : options(std::move(o)),
        book(options.dataDir.empty() ? RefServer::DefaultDataDir() : options.dataDir) {}

  // Waits, unless the server stops first.
  void Delay(int milliseconds) {
    // The predicate is tested before the first sleep and after each wake-up, so a stray wake-up
    // does not shorten the delay, and a handler that gets here after Stop has set the flag does
    // not wait at all.
    std::unique_lock lock(stopMutex);
    stopSignal.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping; });
  }

  void Routes() {
    server.set_payload_max_length(kMaxRequestBody);
    // Idle keep-alive connections hold a handler thread; a short time-out keeps Stop quick.
    server.set_keep_alive_timeout(1);
    // Headers and body go out in separate writes; without this each answer waits for the
    // client's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
      if (req.path.rfind("/_control/", 0) == 0) return;
      engine::Log::Info("refserver", "%s %s -> %d", req.method.c_str(), req.path.c_str(),
                        res.status);
    });
    server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      Handle(req, res, {}, req.body.size());
    });
    // Reading through the content reader lets the form parts be stored in the order they arrive.
    server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
      std::vector<FormField> fields;
      std::string body;
      if (req.is_multipart_form_data()) {
        reader(
            [&fields](const httplib::MultipartFormData& part) {
              fields.push_back({part.name, "", part.content_type});
              return true;
            },
            [&fields](const char* data, std::size_t n) {
              // One part's data may come in several pieces, each belonging to the part announced
              // last: "com.ex" and "ample" join into "com.example".
              if (!fields.empty()) fields.back().value.append(data, n);
              return true;
            });
      } else {
        reader([&body](const char* data, std::size_t n) {
          body.append(data, n);
          return true;
        });
      }
      if (req.path.rfind("/_control/", 0) == 0) {
        Control(req, res, body);
        return;
      }
      Handle(req, res, std::move(fields), body.size());
    });
  }

  void Control(const httplib::Request& req, httplib::Response& res, const std::string& body) {
    const std::string& path = req.path;
    if (path == "/_control/fault" && req.method == "POST") {
      const nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
      // This text stands when parsing fails, because the test below then stops before AddJson,
      // which is handed `error` for a reason of its own.
      std::string error = "the body is not JSON";
      if (value.is_discarded() || !faults.AddJson(value, error)) {
        SetJson(res, 400, {{"error", error}});
        return;
      }
      SetJson(res, 200, {{"ok", true}, {"faults", faults.List().size()}});
    } else if (path == "/_control/faults" && req.method == "GET") {
      nlohmann::json list = nlohmann::json::array();
      for (const Fault& f : faults.List()) list.push_back(f.ToJson());
      SetJson(res, 200, list);
    } else if (path == "/_control/requests" && req.method == "GET") {
      const std::string only = req.get_param_value("path");
      nlohmann::json list = nlohmann::json::array();
      for (const RecordedRequest& r : log.All()) {
        if (only.empty() || r.path == only) list.push_back(r.ToJson());
      }
      SetJson(res, 200, list);
    } else if (path == "/_control/reset" && req.method == "POST") {
      faults.Clear();
      log.Clear();
      SetJson(res, 200, {{"ok", true}});
    } else {
      SetJson(res, 404, {{"error", "no such control"}});
    }
  }

  void Handle(const httplib::Request& req, httplib::Response& res, std::vector<FormField> fields,
              std::size_t bodyBytes) {
    // GET control requests come in this way, while POST ones branch off earlier. Leaving before
    // the record is made keeps them out of the log and away from the faults.
    if (req.path.rfind("/_control/", 0) == 0) {
      Control(req, res, {});
      return;
    }
    RecordedRequest record;
    record.method = req.method;
    record.path = req.path;
    const std::size_t q = req.target.find('?');
    if (q != std::string::npos) record.query = req.target.substr(q + 1);
    for (const char* name : kRecordedHeaders) {
      if (req.has_header(name)) record.headers.emplace_back(name, req.get_header_value(name));
    }
    record.rawHeaders = tap.Take(req.get_header_value(HeaderTap::kTagHeader));
    record.fields = std::move(fields);
    record.bodyBytes = record.fields.empty() ? bodyBytes : 0;

    const std::optional<Route> route = AnswerBook::Find(req.path);
    // A fault is taken only when path and method both fit a route. A GET on /api/init gets its 405
    // and leaves a fault with count 2 at 2, ready for the POST it was meant for.
    const std::optional<Fault> fault =
        route && route->method == req.method ? faults.Take(req.path) : std::nullopt;
    if (fault) record.fault = ToString(fault->kind);
    // Logged after the fault is taken, so that the record can name it, but before any delay or
    // sending, so that a test can see a request whose answer is still held back.
    log.Add(record);

    if (!route) {
      SetJson(res, 404, {{"E", "unknown path"}});
      return;
    }
    if (route->method != req.method) {
      SetJson(res, 405, {{"E", "method not allowed"}});
      return;
    }
    // The wait comes before Make, so a data file edited meanwhile is answered in its new form.
    if (fault && fault->kind == FaultKind::Delay) Delay(fault->number);

    Answer answer = book.Make(*route, record);
    if (fault) {
      // Status and Empty answer at once, without a Content-Encoding header. NotGzip, BadJson and
      // Body change the answer before it is packed, so on a gzip route BadJson unpacks well and
      // fails only in the JSON parser. Drop and Truncated work on the packed bytes further down.
      switch (fault->kind) {
        case FaultKind::Status:
          SetJson(res, fault->number, {{"E", "injected status"}});
          return;
        case FaultKind::Empty:
          res.status = 200;
          res.set_content("", kJsonType);
          return;
        case FaultKind::NotGzip:
          answer.gzip = false;
          break;
        case FaultKind::BadJson:
          answer.text = R"({"E": this is not JSON)";
          break;
        case FaultKind::Body:
          answer.text = fault->text;
          break;
        case FaultKind::Delay:
        case FaultKind::Drop:
        case FaultKind::Truncated:
          break;
      }
    }
    std::string bytes = Bytes(answer.text, answer.gzip);
    res.status = answer.status;
    if (answer.gzip) res.set_header("Content-Encoding", "gzip");
    // Halved after compression and before set_content, so the announced length matches the
    // shortened body: 301 bytes become 150.
    if (fault && fault->kind == FaultKind::Truncated) bytes.resize(bytes.size() / 2);
    if (fault && fault->kind == FaultKind::Drop) {
      // The headers announce the whole body; half of it is sent and the connection is closed.
      auto shared = std::make_shared<std::string>(std::move(bytes));
      // The provider runs after Handle has returned, so it holds a share of the bytes; a reference
      // to a local would dangle by then.
      res.set_content_provider(shared->size(), kJsonType,
                               [shared](std::size_t, std::size_t, httplib::DataSink& sink) {
                                 sink.write(shared->data(), shared->size() / 2);
                                 return false;
                               });
      return;
    }
    res.set_content(bytes, answer.contentType.empty() ? kJsonType : answer.contentType.c_str());
  }
};

RefServer::RefServer(RefServerOptions options)
    : m_impl(std::make_unique<Impl>(std::move(options))) {}

// Handlers and the serving thread use Impl, and destroying a joinable std::thread ends the
// program, so everything is stopped before m_impl goes.
RefServer::~RefServer() {
  Stop();
}

bool RefServer::Start() {
  Impl& impl = *m_impl;
  // The flag is set before the checks below, so an object whose first Start failed is not tried
  // again: later calls return false.
  if (impl.started) return impl.running;
  impl.started = true;
  if (!std::filesystem::is_directory(impl.book.DataDir())) {
    engine::Log::Error("refserver", "no data folder at %s", impl.book.DataDir().string().c_str());
    return false;
  }
  if (!impl.log.Open(impl.options.recordFile)) {
    engine::Log::Error("refserver", "cannot open the record file %s",
                       impl.options.recordFile.string().c_str());
    return false;
  }
  if (!impl.options.faultsFile.empty()) {
    std::ifstream in(impl.options.faultsFile);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json value = nlohmann::json::parse(text.str(), nullptr, false);
    std::string error = "not JSON";
    if (!in || value.is_discarded() || !impl.faults.AddJson(value, error)) {
      engine::Log::Error("refserver", "faults file %s: %s",
                         impl.options.faultsFile.string().c_str(), error.c_str());
      return false;
    }
  }
  impl.Routes();
  // The server listens behind the tap on a loopback port of its own; the tap holds the public
  // one (without SO_REUSEPORT, so a second server cannot share it).
  const int inner = impl.server.bind_to_any_port("127.0.0.1");
  // The tap starts only if the inner bind worked, as it needs that port to relay to. Either
  // failure ends up as -1.
  impl.port = inner > 0 && impl.tap.Start(impl.options.host, impl.options.port, inner)
                  ? impl.tap.Port()
                  : -1;
  if (impl.port <= 0) {
    engine::Log::Error("refserver", "cannot listen on %s:%d (is another server using the port?)",
                       impl.options.host.c_str(), impl.options.port);
    return false;
  }
  // The address needs the real port, known only after binding, and must be in place before the
  // thread below starts handlers that read it.
  impl.book.SetSelf(BaseUrl());
  {
    const std::lock_guard lock(impl.stopMutex);
    impl.stopping = false;
  }
  impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
  // httplib's stop() does nothing until the accept loop runs, so a Stop right after Start would
  // leave the thread accepting forever: wait (boundedly) for the loop to be up.
  for (int i = 0; i < 5000 && !impl.server.is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  impl.running = true;  // set even on failure so that Stop joins the thread
  if (!impl.server.is_running()) {
    engine::Log::Error("refserver", "the server thread did not start");
    Stop();
    return false;
  }
  return true;
}

// The order matters: delayed handlers are woken first so that nothing waits out their delay, then
// the tap stops bringing in connections, then the server ends and its thread is joined. Without a
// running server the call does nothing, so the destructor may repeat it.
void RefServer::Stop() {
  Impl& impl = *m_impl;
  if (!impl.running) return;
  {
    const std::lock_guard lock(impl.stopMutex);
    // Set under the mutex, so that a handler between testing the flag and going to sleep cannot
    // miss the notification.
    impl.stopping = true;
  }
  impl.stopSignal.notify_all();
  impl.tap.Stop();
  impl.server.stop();
  if (impl.thread.joinable()) impl.thread.join();
  impl.running = false;
}

bool RefServer::IsRunning() const {
  return m_impl->running;
}

int RefServer::Port() const {
  return m_impl->port;
}

std::string RefServer::BaseUrl() const {
  // Usable once Start has succeeded: the port is 0 before that and -1 after a failed bind.
  return "http://" + m_impl->options.host + ":" + std::to_string(m_impl->port);
}

void RefServer::AddFault(Fault fault) {
  m_impl->faults.Add(std::move(fault));
}

std::vector<RecordedRequest> RefServer::Requests() const {
  return m_impl->log.All();
}

void RefServer::Reset() {
  m_impl->faults.Clear();
  m_impl->log.Clear();
}

std::filesystem::path RefServer::DefaultDataDir() {
  return KG_REFSERVER_DATA_DIR;
}

}  // namespace refserver
