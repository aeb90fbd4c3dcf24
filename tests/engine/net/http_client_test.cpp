// The HTTP client against the reference server on the loopback address: what arrives on the
// wire, what comes back, every injected fault as the client sees it, the time-outs and the cap.
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/gzip.h"
#include "engine/net/json_fields.h"
#include "engine/net/url.h"
#include "tests/engine/net/net_test_support.h"
#include "tools/refserver/ref_server.h"

namespace engine {
namespace {

using nettest::PollUntil;
using nettest::SecondsSince;
using refserver::Fault;
using refserver::FaultKind;

// Limit for unpacked answers, 1048576 bytes. Anything larger would count as failed inflation.
constexpr std::size_t kInflateCap = 1u << 20;

// Limits short enough that a hung transfer fails its test within seconds. Tests about one time-out
// start from these and shorten just that one.
HttpSettings QuickSettings() {
  HttpSettings s;
  s.connectTimeoutSeconds = 2.0;
  s.totalTimeoutSeconds = 5.0;
  return s;
}

// Each test gets its own server and client, so recorded requests and pending faults do not carry
// over. A server that fails to start ends the test in SetUp, before its body runs.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }

  // Sends on the given client, or on the fixture's when with is null, and polls that same client,
  // since polling one does not advance the transfers of another. It checks that the transfer
  // ended, not that it succeeded.
  std::shared_ptr<HttpTransfer> Run(HttpRequest request, HttpClient* with = nullptr) {
    HttpClient& c = with != nullptr ? *with : client;
    auto transfer = c.Send(std::move(request));
    EXPECT_TRUE(PollUntil(c, [&] { return transfer->IsDone(); }));
    return transfer;
  }
  // A complete, valid request to the endpoint that most faults are set on. Each call builds a new
  // one, so a test can change its cap or time-out without touching later requests.
  HttpRequest Init() {
    HttpRequest r = HttpRequest::Post(server.BaseUrl() + "/api/init?id=7&token=t",
                                      {{"Bundle", "com.example.kg"}, {"AdTypeId", "-2"}});
    r.headers = {{"Accept-Encoding", "gzip"}};
    return r;
  }

  // Declared first so that the client, and its connections, go before the server.
  refserver::RefServer server;
  HttpClient client{QuickSettings()};
};

TEST_F(HttpClientTest, GetReturnsStatusHeadersAndTheBodyAsSent) {
  HttpRequest request = HttpRequest::Get(server.BaseUrl() + "/stat/init/0/42");
  request.headers = {{"Accept-Encoding", "gzip"}};
  const auto t = Run(request);
  ASSERT_EQ(t->Result(), HttpResult::Ok) << t->ErrorText();
  EXPECT_TRUE(t->IsSuccess());
  EXPECT_EQ(t->Status(), 200);
  // Header names are matched without regard to case, as HTTP requires; the two lookups use
  // different spellings on purpose.
  EXPECT_EQ(t->Header("content-encoding"), "gzip");
  EXPECT_EQ(t->Header("CONTENT-TYPE"), "application/json; charset=utf-8");
  EXPECT_FALSE(t->Header("X-Absent").has_value());

  // The body is the gzip stream itself: the client decodes nothing on its own.
  const auto text = Gzip::InflateText(t->Body(), kInflateCap);
  // An ASSERT, because the next line dereferences the value.
  ASSERT_TRUE(text.has_value());
  const auto json = JsonFields::Parse(*text);
  ASSERT_TRUE(json.has_value());
  int period = 0;
  EXPECT_TRUE(JsonFields(*json).Object("G").Read("SessionPeriod", period));
  EXPECT_EQ(period, 45);

  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, "/stat/init/0/42");
  ASSERT_NE(seen[0].Header("Accept-Encoding"), nullptr);
  EXPECT_EQ(*seen[0].Header("Accept-Encoding"), "gzip");
}

TEST_F(HttpClientTest, PostSendsOnePartPerFieldInOrderWithHeadersAndQuery) {
  // Values that a wrong encoding would damage: text outside ASCII, quotes, a line break and an
  // ampersand. The repeated name and the empty value would be lost if fields were kept in a map or
  // blanks were skipped.
  const std::vector<HttpFormField> form = {
      {"Bundle", "com.example.kg"},
      {"GAID", "6f1c-44"},
      {"Lang", "Ülkü ✓"},
      {"D", R"([{"U0":"a"b","T":1}])"},
      {"Report", "line one\r\nline two & more"},
      {"D", "second part of the same name"},
      {"Empty", ""},
  };
  // Query values are escaped by the caller. Left raw, the "&" in "a&b" would end the token and
  // start another parameter; escaped, the server records "a%26b".
  HttpRequest request = HttpRequest::Post(
      server.BaseUrl() + "/api/ETShow?id=" + Url::Escape("7 7") + "&token=" + Url::Escape("a&b"),
      form);
  request.headers = {{"Accept-Encoding", "gzip"}, {"X-Trace", "abc"}};
  const auto t = Run(request);
  ASSERT_TRUE(t->IsSuccess()) << t->ErrorText();
  EXPECT_EQ(t->BodyText(), "{}");

  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  const refserver::RecordedRequest& r = seen[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.path, "/api/ETShow");
  EXPECT_EQ(r.query, "id=7%207&token=a%26b");
  // Checked before the loop, which indexes both lists with the same i.
  ASSERT_EQ(r.fields.size(), form.size());
  for (std::size_t i = 0; i < form.size(); ++i) {
    EXPECT_EQ(r.fields[i].name, form[i].name) << i;
    EXPECT_EQ(r.fields[i].value, form[i].value) << i;
    EXPECT_EQ(r.fields[i].type, "text/plain; charset=utf-8") << i;
  }
  ASSERT_NE(r.Header("Content-Type"), nullptr);
  // rfind from position 0 tests for a prefix; the boundary after it is not fixed.
  EXPECT_EQ(r.Header("Content-Type")->rfind("multipart/form-data; boundary=", 0), 0u);
  ASSERT_NE(r.Header("Accept-Encoding"), nullptr);
  EXPECT_EQ(*r.Header("Accept-Encoding"), "gzip");
  // An Expect header would have the client wait for an interim answer before it sends the body.
  EXPECT_EQ(r.Header("Expect"), nullptr);
  ASSERT_NE(r.Header("User-Agent"), nullptr);
  EXPECT_EQ(*r.Header("User-Agent"), "kg-engine");
}

TEST_F(HttpClientTest, EveryInjectedFaultIsSeenByTheClient) {
  struct Case {
    Fault fault;
    HttpResult result;
    // What the body turns out to be: -1 no body, 0 empty, 1 gzip that does not inflate,
    // 2 plain JSON (not gzip), 3 gzip of text that is not JSON, 4 gzip of "custom", 5 normal.
    int body;
  };
  // Result speaks for the transfer alone: a 200 whose gzip or JSON is damaged is still Ok, and
  // finding the damage is the caller's job. Only the 503 and the dropped connection change it, and
  // the 503 keeps its body readable.
  const std::vector<Case> cases = {
      {{.path = "/api/init", .kind = FaultKind::Status, .number = 503}, HttpResult::HttpStatus, 2},
      {{.path = "/api/init", .kind = FaultKind::Drop}, HttpResult::NetworkError, -1},
      {{.path = "/api/init", .kind = FaultKind::Truncated}, HttpResult::Ok, 1},
      {{.path = "/api/init", .kind = FaultKind::NotGzip}, HttpResult::Ok, 2},
      {{.path = "/api/init", .kind = FaultKind::BadJson}, HttpResult::Ok, 3},
      {{.path = "/api/init", .kind = FaultKind::Empty}, HttpResult::Ok, 0},
      {{.path = "/api/init", .kind = FaultKind::Body, .text = "custom"}, HttpResult::Ok, 4},
      {{.path = "/api/init", .kind = FaultKind::Delay, .number = 100}, HttpResult::Ok, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(refserver::ToString(c.fault.kind));
    // Set just before the request it is meant for, as the next matching request uses it up.
    server.AddFault(c.fault);
    const auto t = Run(Init());
    EXPECT_EQ(t->Result(), c.result);
    const auto inflated = Gzip::InflateText(t->Body(), kInflateCap);
    switch (c.body) {
      case -1:
      // No body and an empty body look the same here; the Result checked above tells them apart,
      // NetworkError against Ok.
      case 0:
        EXPECT_TRUE(t->Body().empty());
        break;
      case 1:
        EXPECT_FALSE(t->Body().empty());
        EXPECT_FALSE(inflated.has_value());
        break;
      case 2:
        EXPECT_FALSE(inflated.has_value());
        // Parsing the raw bytes proves that the answer arrived whole and was merely never packed.
        EXPECT_TRUE(JsonFields::Parse(t->BodyText()).has_value());
        break;
      case 3:
        ASSERT_TRUE(inflated.has_value());
        EXPECT_FALSE(JsonFields::Parse(*inflated).has_value());
        break;
      case 4:
        // An empty optional is unequal to any text, so failed inflation fails here too.
        EXPECT_EQ(inflated, "custom");
        break;
      case 5:
        ASSERT_TRUE(inflated.has_value());
        EXPECT_TRUE(JsonFields::Parse(*inflated).has_value());
        break;
    }
    if (c.fault.kind == FaultKind::Status) {
      EXPECT_EQ(t->Status(), 503);
    }
    // The fault was used up: the next request is answered normally.
    const auto after = Run(Init());
    EXPECT_TRUE(after->IsSuccess());
    EXPECT_TRUE(Gzip::InflateText(after->Body(), kInflateCap).has_value());
  }
}

TEST_F(HttpClientTest, WholeRequestTimeOutEndsASlowAnswer) {
  HttpSettings s = QuickSettings();
  // The answer is held back 5 s against a limit of 0.3 s, and the connect limit plays no part
  // because the server accepts at once.
  s.totalTimeoutSeconds = 0.3;
  HttpClient quick(s);
  server.AddFault({.path = "/api/init", .kind = FaultKind::Delay, .number = 5000});
  const auto start = std::chrono::steady_clock::now();
  const auto t = Run(Init(), &quick);
  const double took = SecondsSince(start);
  EXPECT_EQ(t->Result(), HttpResult::TimedOut);
  EXPECT_TRUE(t->Body().empty());
  // The lower bound leaves 10 ms for timer rounding; the upper one stays below the 5 s delay, so
  // passing both means the time-out ended the transfer.
  EXPECT_GE(took, 0.29);
  EXPECT_LT(took, 3.0);
}

TEST_F(HttpClientTest, ARequestsOwnTimeOutAndTheStallTimeOut) {
  HttpSettings s = QuickSettings();
  // The stall limit is longer than the total one, so each request below meets a different limit
  // first: 0.3 s for the plain one, 2 s for the stalled one with a total of 30 s.
  s.totalTimeoutSeconds = 0.3;
  s.stallTimeoutSeconds = 2.0;
  HttpClient quick(s);
  // The stalled answer stays quiet until the test has its result (at most 20 s), so that however
  // loaded the machine, the stall time-out is what ends the transfer, and the server stops at once.
  std::atomic<bool> release{false};
  // The handlers refer to release, which is declared earlier and so outlives the server that runs
  // them.
  const nettest::LocalServer files([&release](httplib::Server& routes) {
    routes.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // 900 ms is over the client's total of 0.3 s, yet under both the 10 s of the patient request
      // and the stall limit of 2 s, so only the total limit decides.
      std::this_thread::sleep_for(std::chrono::milliseconds(900));
      res.set_content("late", "text/plain");
    });
    routes.Get("/stall", [&release](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider(
          "text/plain", [&release](std::size_t offset, httplib::DataSink& sink) {
            // The first call sends one byte, so the answer has begun when the line goes quiet. The
            // next call has offset 1 and waits up to 400 * 50 ms, which is 20 s.
            if (offset == 0) {
              sink.write("x", 1);
            } else {
              for (int i = 0; i < 400 && !release.load(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
              sink.done();
            }
            return true;
          });
    });
  });
  EXPECT_EQ(Run(HttpRequest::Get(files.Url("/slow")), &quick)->Result(), HttpResult::TimedOut);
  HttpRequest patient = HttpRequest::Get(files.Url("/slow"));
  // A request's own total replaces the client's, here to allow more time instead of less.
  patient.totalTimeoutSeconds = 10.0;
  const auto slow = Run(patient, &quick);
  ASSERT_EQ(slow->Result(), HttpResult::Ok) << slow->ErrorText();
  EXPECT_EQ(slow->BodyText(), "late");

  // A line that goes quiet fails after the stall time-out, whatever the request's own allows.
  HttpRequest stalled = HttpRequest::Get(files.Url("/stall"));
  stalled.totalTimeoutSeconds = 30.0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Run(stalled, &quick)->Result(), HttpResult::TimedOut);
  // 15 s lies below the 20 s for which the server stays quiet and the 30 s the request allows, so
  // neither of those can have ended it.
  EXPECT_LT(SecondsSince(start), 15.0) << "ended by the stall time-out, not by the answer";
  // The waiting handler sees this within about 50 ms and returns, so stopping the server need not
  // wait out the 20 s.
  release = true;
}

TEST_F(HttpClientTest, MalformedAnswersAreNetworkErrors) {
  struct Case {
    const char* what;
    const char* answer;
  };
  for (const Case c : {
           Case{"garbage status line", "GARBAGE\r\n\r\nhello"},
           Case{"two lengths",
                "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 5\r\n\r\nhello"},
       }) {
    // The answer is given as raw bytes because these cases need one that breaks HTTP's own rules.
    // With lengths 2 and 5 the body could be "he" or "hello", so the client must take neither.
    const nettest::RawServer raw(c.answer);
    const auto t = Run(HttpRequest::Get(raw.Url("/x")));
    EXPECT_EQ(t->Result(), HttpResult::NetworkError) << c.what << ": " << t->ErrorText();
    EXPECT_TRUE(t->Body().empty()) << c.what;
  }
  // The same length twice is no conflict.
  const nettest::RawServer same(
      "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello");
  const auto ok = Run(HttpRequest::Get(same.Url("/x")));
  EXPECT_EQ(ok->Result(), HttpResult::Ok) << ok->ErrorText();
}

TEST_F(HttpClientTest, ConnectTimeOutAndRefusedConnection) {
  HttpSettings s = QuickSettings();
  s.connectTimeoutSeconds = 0.3;
  HttpClient quick(s);
  const nettest::Blackhole hole;
  // Without a port that stays silent, the timing checks below would prove nothing.
  ASSERT_TRUE(hole.IsReady());
  const auto start = std::chrono::steady_clock::now();
  const auto silent =
      Run(HttpRequest::Get("http://127.0.0.1:" + std::to_string(hole.Port()) + "/x"), &quick);
  const double took = SecondsSince(start);
  // A silent peer and a refusing one are told apart: TimedOut here, ConnectFailed below. Taking
  // under 3 s shows that the 0.3 s connect limit acted and not the total of 5 s.
  EXPECT_EQ(silent->Result(), HttpResult::TimedOut);
  EXPECT_GE(took, 0.29);
  EXPECT_LT(took, 3.0);

  const auto refused = Run(
      HttpRequest::Get("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/x"), &quick);
  EXPECT_EQ(refused->Result(), HttpResult::ConnectFailed);
  // Status stays 0 when no answer was received.
  EXPECT_EQ(refused->Status(), 0);
}

TEST_F(HttpClientTest, BodyCapIsInclusiveAndFailsBeyond) {
  const auto whole = Run(Init());
  ASSERT_TRUE(whole->IsSuccess());
  // The size is measured, not written down, so the test holds whatever the server's answer is.
  // These are the packed bytes, because the client does not unpack, and the cap counts the same
  // ones.
  const std::size_t size = whole->Body().size();
  // Makes sure that the client-wide cap of 10 used at the end is really smaller than the body.
  ASSERT_GT(size, 10u);

  HttpRequest exact = Init();
  exact.maxBodyBytes = size;
  EXPECT_TRUE(Run(exact)->IsSuccess());

  HttpRequest under = Init();
  // One byte less than the body is enough to fail, and nothing of the body is kept.
  under.maxBodyBytes = size - 1;
  const auto cut = Run(under);
  EXPECT_EQ(cut->Result(), HttpResult::TooLarge);
  EXPECT_TRUE(cut->Body().empty());

  HttpSettings s = QuickSettings();
  // Init() sets no cap of its own, so the client's setting applies.
  s.maxBodyBytes = 10;
  HttpClient small(s);
  EXPECT_EQ(Run(Init(), &small)->Result(), HttpResult::TooLarge);
}

TEST_F(HttpClientTest, RequestsThatCannotBeSentEndAtOnce) {
  std::vector<HttpRequest> bad;
  for (const char* url :
       {"", "not an address", "ftp://127.0.0.1/x", "file:///etc/passwd", "/api/init"}) {
    bad.push_back(HttpRequest::Get(url));
  }
  // A line break in a name or value would let one header become two on the wire, and a colon in a
  // name would move the split between name and value. The last value is built with its length, 3,
  // since a plain literal would end at the zero byte and be the valid "v".
  for (const HttpHeader& h : std::vector<HttpHeader>{{"X-A", "v\r\nX-Injected: 1"},
                                                     {"X-A\r\nX-B", "v"},
                                                     {"X:A", "v"},
                                                     {"", "v"},
                                                     {"X-A", std::string("v\0w", 3)}}) {
    HttpRequest r = HttpRequest::Get(server.BaseUrl() + "/stat/init/0/1");
    r.headers = {h};
    bad.push_back(r);
  }
  bad.push_back(
      HttpRequest::Post(server.BaseUrl() + "/api/session", {{std::string("Bun\0dle", 7), "v"}}));
  for (const HttpRequest& r : bad) {
    const auto t = client.Send(r);
    // No Poll has run yet: a request that is refused is already finished when Send returns, and
    // the caller still gets a handle to read the reason from.
    EXPECT_TRUE(t->IsDone()) << r.url;
    EXPECT_EQ(t->Result(), HttpResult::InvalidRequest) << r.url;
  }
  EXPECT_EQ(client.ActiveCount(), 0u);
  // Polled once more so that a request queued by mistake would have its chance to go out before
  // the server's list is checked.
  client.Poll();
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, TlsHandshakeWithAPlainServerFails) {
  // The reference server speaks plain HTTP: a TLS handshake with it must fail, not fall back.
  const auto t = Run(
      HttpRequest::Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/stat/init/0/1"));
  EXPECT_EQ(t->Result(), HttpResult::TlsFailed);
}

TEST_F(HttpClientTest, CancelledAndAbandonedTransfersAreReleased) {
  // A count of -1 keeps the fault in place for all three requests of this test, where the default
  // would be used up by the first. The 3 s delay keeps them in flight while they are dropped.
  server.AddFault({.path = "/api/init", .kind = FaultKind::Delay, .number = 3000, .count = -1});
  auto cancelled = client.Send(Init());
  client.Poll();
  cancelled->Cancel();
  // Cancel takes effect at once, with no further Poll.
  EXPECT_TRUE(cancelled->IsDone());
  EXPECT_EQ(cancelled->Result(), HttpResult::Cancelled);

  auto abandoned = client.Send(Init());
  client.Poll();
  abandoned.reset();
  // Dropping the last handle is noticed at the next Poll, which ends the transfer.
  client.Poll();
  EXPECT_EQ(client.ActiveCount(), 0u);

  auto owner = std::make_unique<HttpClient>(QuickSettings());
  const auto orphan = owner->Send(Init());
  owner->Poll();
  // Destroying the client ends what it still runs. The handle held here stays valid and reads
  // Cancelled, so no caller is left with a transfer that never finishes.
  owner.reset();
  EXPECT_EQ(orphan->Result(), HttpResult::Cancelled);
  server.Reset();
}

TEST_F(HttpClientTest, SeveralTransfersRunTogether) {
  // The fault matches by path, so only the first request waits 2 s and the one to /api/session is
  // answered normally.
  server.AddFault({.path = "/api/init", .kind = FaultKind::Delay, .number = 2000});
  const auto slow = client.Send(Init());
  const auto fast = client.Send(HttpRequest::Post(server.BaseUrl() + "/api/session", {}));
  ASSERT_TRUE(PollUntil(client, [&] { return fast->IsDone(); }));
  EXPECT_TRUE(fast->IsSuccess());
  // The later request finished while the earlier one was still waiting, so transfers do not queue
  // behind each other.
  EXPECT_FALSE(slow->IsDone());
  // The 2 s delay fits within the client's total of 5 s, so the slow one still succeeds.
  ASSERT_TRUE(PollUntil(client, [&] { return slow->IsDone(); }));
  EXPECT_TRUE(slow->IsSuccess());
}

}  // namespace
}  // namespace engine
