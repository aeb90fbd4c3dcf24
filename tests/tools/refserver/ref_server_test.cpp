// The reference server: every command path answers as the protocol says, the control endpoints
// add, list and clear faults and show what arrived, and the record and faults files work.
#include "tools/refserver/ref_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/gzip.h"
#include "engine/net/http_client.h"
#include "engine/net/json_fields.h"
#include "tests/support/temp_dir.h"
#include "tools/refserver/answer_book.h"

namespace refserver {
namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResult;
using engine::HttpTransfer;
using engine::JsonFields;

// Starts a real server and talks to it over local HTTP, checking both the answers and the server's
// own log of requests. Fixture tests send through the engine's HttpClient, which is polled until
// the transfer ends, and use a separate httplib client for the control endpoints. Tests that need
// special start options, or a stop in the middle, build their own server and poll by hand. Faults
// and recorded requests live in the server, so within a test each step builds on what the earlier
// ones left there. The event counter is also tested directly, without a server.
class RefServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }

  // Polls on the test's own thread until the transfer is done or ten seconds have passed. A
  // transfer that ran out of time is returned all the same, so the caller has to check its status
  // or success.
  std::shared_ptr<HttpTransfer> Run(HttpRequest request) {
    auto t = client.Send(std::move(request));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!t->IsDone() && std::chrono::steady_clock::now() < deadline) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return t;
  }
  std::shared_ptr<HttpTransfer> Post(const std::string& path,
                                     std::vector<engine::HttpFormField> form = {}) {
    return Run(HttpRequest::Post(server.BaseUrl() + path, std::move(form)));
  }
  // The answer as JSON, inflated first when it came gzip-compressed.
  static nlohmann::json Json(const HttpTransfer& t) {
    // Copies the body, because the text may be replaced by its inflated form.
    std::string text(t.BodyText());
    if (t.Header("Content-Encoding") == "gzip") {
      // Inflates to at most 1,048,576 bytes. A failure gives an empty text, which does not parse,
      // so the caller gets a null value and its comparisons fail.
      text = engine::Gzip::InflateText(t.Body(), 1u << 20).value_or("");
    }
    return JsonFields::Parse(text).value_or(nlohmann::json());
  }
  // Makes a new client on each call, with the port that the running server reports.
  httplib::Client Control() { return httplib::Client("127.0.0.1", server.Port()); }

  // Declared before the client, so the client is destroyed first and the server outlives its
  // connections.
  RefServer server;
  HttpClient client;
};

TEST_F(RefServerTest, ConfigurationAnswersComeGzipCompressedFromTheDataFiles) {
  const auto init = Post("/api/init?id=1&token=t", {{"AdTypeId", "-2"}});
  ASSERT_TRUE(init->IsSuccess());
  EXPECT_EQ(init->Header("Content-Encoding"), "gzip");
  const nlohmann::json answer = Json(*init);
  EXPECT_EQ(answer["E"], "");
  EXPECT_EQ(answer["G"]["SessionPeriod"], 60);
  EXPECT_TRUE(answer["R"].is_object());
  EXPECT_TRUE(answer["A"].is_object());
  EXPECT_EQ(answer["Q"].size(), 4u);

  const auto reserve = Run(HttpRequest::Get(server.BaseUrl() + "/stat/init/0/42"));
  ASSERT_TRUE(reserve->IsSuccess());
  // 45 here against 60 above shows that the reserve path answers with a configuration of its own.
  EXPECT_EQ(Json(*reserve)["G"]["SessionPeriod"], 45);

  // The scenario file follows the ad unit type asked for; nothing else reaches a file name.
  struct Case {
    // Sent as AdTypeId.
    const char* type;
    // The "A" value expected in the first queue of the answer.
    int firstQueueType;
    std::size_t queues;
  };
  // Only "3" gets a scenario of its own, with one queue of type 3. The rest, including texts
  // shaped like file names and the empty one, get the general scenario of three queues that starts
  // with type 0.
  for (const Case& c : {Case{"3", 3, 1}, Case{"1", 0, 3}, Case{"../init", 0, 3},
                        Case{"3.json", 0, 3}, Case{"", 0, 3}}) {
    const auto gs = Post("/api/gs", {{"AdTypeId", c.type}});
    ASSERT_TRUE(gs->IsSuccess()) << c.type;
    EXPECT_EQ(gs->Header("Content-Encoding"), "gzip");
    const nlohmann::json q = Json(*gs)["Q"];
    // Has to stop the test on a wrong count, since the next line reads the first queue.
    ASSERT_EQ(q.size(), c.queues) << c.type;
    EXPECT_EQ(q[0]["A"], c.firstQueueType) << c.type;
  }
}

TEST_F(RefServerTest, EventPathsAnswerAsTheClientReadsThem) {
  const auto reward = Post("/api/ETReward", {{"RuleId", "301"}});
  ASSERT_TRUE(reward->IsSuccess());
  EXPECT_FALSE(reward->Header("Content-Encoding").has_value());
  EXPECT_EQ(Json(*reward)["I"], false);
  EXPECT_EQ(Json(*reward)["D"], 5);
  EXPECT_EQ(Json(*Post("/api/ETRateApp", {{"AdPriceLevel", "0"}}))["Q"], 7);

  // These commands need no data back, so an empty JSON object is the whole answer.
  for (const char* path : {"/api/session", "/api/install", "/api/ETAdLoaded", "/api/ETLoadFailed",
                           "/api/ETShow", "/api/ETShowError", "/api/ETClick", "/report"}) {
    const auto t = Post(path, {{"Bundle", "com.example.kg"}});
    EXPECT_TRUE(t->IsSuccess()) << path;
    EXPECT_EQ(t->BodyText(), "{}") << path;
  }

  const std::string valid = R"([{"U0":"a","U1":"b","U2":"c","U3":"1","T":5},)"
                            R"({"U0":"d","U1":"e","U2":"f","U3":"2","T":6}])";
  // Two events in the batch, so the result is 2.
  EXPECT_EQ(Json(*Post("/api/events", {{"Uid", "0"}, {"D", valid}}))["Result"], 2);
  // Event texts go unescaped, so a quote inside one breaks the JSON; the events still count.
  const std::string quoted = R"([{"U0":"say "hi"","U1":"","U2":"","U3":"0","T":1},)"
                             R"({"U0":"x","U1":"","U2":"","U3":"0","T":2},)"
                             R"({"U0":"y","U1":"","U2":"","U3":"0","T":3}])";
  // The batch is not valid JSON because of the quotes around "hi", yet all three of its events are
  // counted.
  EXPECT_EQ(Json(*Post("/api/events", {{"D", quoted}}))["Result"], 3);
  // A missing "D" field counts as no events and is not an error.
  EXPECT_EQ(Json(*Post("/api/events", {}))["Result"], 0);
}

TEST_F(RefServerTest, UnknownPathsAndWrongMethodsAreRefusedButRecorded) {
  // A known path with the wrong method gives 405, in either direction; 404 is kept for paths that
  // do not fit at all.
  EXPECT_EQ(Run(HttpRequest::Get(server.BaseUrl() + "/api/init"))->Status(), 405);
  EXPECT_EQ(Post("/stat/init/0/42")->Status(), 405);
  EXPECT_EQ(Post("/api/unknown")->Status(), 404);
  // The first part after "init" must be a number, and the next request shows that nothing may
  // follow the second.
  EXPECT_EQ(Run(HttpRequest::Get(server.BaseUrl() + "/stat/init/x/42"))->Status(), 404);
  EXPECT_EQ(Run(HttpRequest::Get(server.BaseUrl() + "/stat/init/0/42/more"))->Status(), 404);
  // All five refused requests are in the log, so a test can find a wrong call there.
  EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(RefServerTest, ControlEndpointsManageFaultsAndShowRequests) {
  httplib::Client control = Control();
  // One broken rule for each body: no JSON, no path, an unknown kind, a value given as text, a
  // status out of range, a negative delay, a count of zero, and a list whose second entry is
  // incomplete.
  for (const char* bad :
       {"not json", R"({"kind":"status","value":500})", R"({"path":"/api/init","kind":"explode"})",
        R"({"path":"/api/init","kind":"status","value":"500"})",
        R"({"path":"/api/init","kind":"status","value":999})",
        R"({"path":"/api/init","kind":"delay","value":-1})",
        R"({"path":"/api/init","kind":"empty","count":0})",
        R"([{"path":"/api/init","kind":"empty"},{"path":"x"}])"}) {
    const auto res = control.Post("/_control/fault", bad, "application/json");
    ASSERT_TRUE(res) << bad;
    EXPECT_EQ(res->status, 400) << bad;
  }
  // Calls to the control endpoints are not logged as requests.
  EXPECT_TRUE(server.Requests().empty());

  // A star at the end matches every path with that beginning. The first fault is good for two
  // requests, while a count of -1 never runs out.
  const auto added = control.Post("/_control/fault",
                                  R"([{"path":"/stat/init/*","kind":"status","value":502,"count":2},
          {"path":"/api/session","kind":"empty","count":-1}])",
                                  "application/json");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->status, 200);
  const auto listed = control.Get("/_control/faults");
  ASSERT_TRUE(listed);
  // Exactly the two just added, so none of the refused bodies left a fault behind, not even the
  // list whose first entry was good.
  EXPECT_EQ(nlohmann::json::parse(listed->body).size(), 2u);

  std::vector<int> statuses;
  for (int i = 0; i < 3; ++i) {
    statuses.push_back(Run(HttpRequest::Get(server.BaseUrl() + "/stat/init/1/9"))->Status());
  }
  // The first two requests use up the count of 2, and the third gets the normal answer.
  EXPECT_EQ(statuses, (std::vector<int>{502, 502, 200}));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Post("/api/session")->BodyText().empty());

  const auto seen = control.Get("/_control/requests?path=/stat/init/1/9");
  ASSERT_TRUE(seen);
  const nlohmann::json requests = nlohmann::json::parse(seen->body);
  // Six requests have been sent by now; the path filter leaves out the three for the session.
  ASSERT_EQ(requests.size(), 3u);
  // A request is logged with the kind of fault it met, or with an empty text when it was answered
  // normally.
  EXPECT_EQ(requests[0]["fault"], "status");
  EXPECT_EQ(requests[2]["fault"], "");
  EXPECT_EQ(requests[0]["method"], "GET");

  // Clears the log and the faults together, including the one without a limit.
  ASSERT_TRUE(control.Post("/_control/reset", "", "application/json"));
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(Post("/api/session")->BodyText(), "{}");
  EXPECT_EQ(control.Get("/_control/faults")->body, "[]");

  // "*" matches every path.
  server.AddFault({.path = "*", .kind = FaultKind::Status, .number = 500, .count = 2});
  // The count belongs to the fault and not to a path: the install request takes the first use and
  // the report the second, so the next report succeeds.
  EXPECT_EQ(Post("/api/install")->Status(), 500);
  EXPECT_EQ(Post("/report")->Status(), 500);
  EXPECT_EQ(Post("/report")->Status(), 200);
}

TEST(RefServerFiles, FaultsFileAppliesAtStartAndEveryRequestIsRecordedAsAJsonLine) {
  const kg_test::TempDir dir;
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the server reads it.
  std::ofstream(dir.Path() / "faults.json") << R"([{"path":"/api/init","kind":"not-gzip"}])";
  RefServer server(
      {.recordFile = dir.Path() / "requests.jsonl", .faultsFile = dir.Path() / "faults.json"});
  ASSERT_TRUE(server.Start());
  {
    // The inner block ends the client and its connections before the server is stopped.
    HttpClient client;
    auto first = client.Send(HttpRequest::Post(server.BaseUrl() + "/api/init?id=1&token=t",
                                               {{"Bundle", "b"}, {"GAID", "g"}}));
    // Sent while the first may still be running, so the two can arrive in either order.
    auto second = client.Send(HttpRequest::Get(server.BaseUrl() + "/stat/init/2/7"));
    for (int i = 0; i < 10000 && !(first->IsDone() && second->IsDone()); ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(first->IsSuccess());
    // The fault changes only the form of the answer: the request succeeds, but without the gzip
    // header.
    EXPECT_FALSE(first->Header("Content-Encoding").has_value());
  }
  // Stopped before the file is read, so no request is still being recorded.
  server.Stop();

  std::ifstream in(dir.Path() / "requests.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  // Picks the line by its path, because the order of the two is not fixed.
  const auto& init = lines[0]["path"] == "/api/init" ? lines[0] : lines[1];
  EXPECT_EQ(init["fault"], "not-gzip");
  EXPECT_EQ(init["query"], "id=1&token=t");
  // Form fields are recorded as a list in the order they were sent, so they can be checked by
  // index.
  ASSERT_EQ(init["fields"].size(), 2u);
  EXPECT_EQ(init["fields"][0]["name"], "Bundle");
  EXPECT_EQ(init["fields"][1]["value"], "g");
}

TEST(RefServerFiles, StartRefusesBadFilesAndFolders) {
  const kg_test::TempDir dir;
  std::ofstream(dir.Path() / "faults.json") << R"({"path":"/api/init","kind":"nope"})";
  // Four separate reasons to refuse: an unknown fault kind, a missing faults file, a missing data
  // folder, and a record file whose parent folders do not exist. Starting without them would let a
  // test run with settings it did not ask for.
  EXPECT_FALSE(RefServer({.faultsFile = dir.Path() / "faults.json"}).Start());
  EXPECT_FALSE(RefServer({.faultsFile = dir.Path() / "absent.json"}).Start());
  EXPECT_FALSE(RefServer({.dataDir = dir.Path() / "absent"}).Start());
  EXPECT_FALSE(RefServer({.recordFile = dir.Path() / "no" / "such" / "dir.jsonl"}).Start());
}

TEST(RefServerFiles, StopEndsADelayedAnswer) {
  RefServer server;
  ASSERT_TRUE(server.Start());
  // The number is in milliseconds, so the answer is held back for two minutes.
  server.AddFault({.path = "/api/init", .kind = FaultKind::Delay, .number = 120000});
  HttpClient client;
  auto t = client.Send(HttpRequest::Post(server.BaseUrl() + "/api/init", {}));
  // Waits for the request to be logged and not for its answer, so that Stop is called while the
  // delay is running.
  for (int i = 0; i < 10000 && server.Requests().empty(); ++i) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(server.Requests().size(), 1u);
  server.Stop();  // would wait two minutes if the delay were not interrupted
  EXPECT_FALSE(server.IsRunning());
}

TEST(AnswerBook, CountsEventsOfValidAndUnescapedBatches) {
  EXPECT_EQ(AnswerBook::CountEvents("[]"), 0);
  EXPECT_EQ(AnswerBook::CountEvents(R"([{"U0":"a"}])"), 1);
  // The stray quote after "a" breaks the JSON, but both events still count.
  EXPECT_EQ(AnswerBook::CountEvents(R"([{"U0":"a"b"},{"U0":"c"}])"), 2);
  // Text without any event gives 0, just as an empty list does.
  EXPECT_EQ(AnswerBook::CountEvents("garbage"), 0);
}

}  // namespace
}  // namespace refserver

namespace refserver {
namespace {

// Sends the same request with an empty Accept-Encoding header and then without it, and expects an
// empty text for the first and no value for the second.
TEST(RefServerPort, RawHeaderLinesTellAnEmptyHeaderFromAnAbsentOne) {
  RefServer server;
  ASSERT_TRUE(server.Start());
  engine::HttpClient client;
  for (const bool withEmpty : {true, false}) {
    engine::HttpRequest request = engine::HttpRequest::Post(server.BaseUrl() + "/report", {});
    if (withEmpty) request.headers.push_back({"Accept-Encoding", ""});
    const auto transfer = client.Send(std::move(request));
    // Each transfer ends before the next is sent, so the log order below is the order of the loop.
    for (int i = 0; i < 5000 && !transfer->IsDone(); ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(transfer->IsSuccess());
  }
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // Asked for in lower case here and in mixed case below, since header names do not depend on
  // case.
  EXPECT_EQ(requests[0].RawHeader("accept-encoding"), std::optional<std::string>(""));
  EXPECT_EQ(requests[1].RawHeader("Accept-Encoding"), std::nullopt);
  // Shows that the second request's headers were recorded, so the missing one above was really not
  // sent.
  EXPECT_TRUE(requests[1].RawHeader("Host").has_value());
}

TEST(RefServerPort, ASecondServerOnAPortInUseFailsToStart) {
  RefServer first;
  ASSERT_TRUE(first.Start());
  // Takes the port the first server is actually using, so the clash is certain.
  RefServer second({.port = first.Port()});
  EXPECT_FALSE(second.Start());
  // The failed start must leave the running server alone.
  EXPECT_TRUE(first.IsRunning());
}

}  // namespace
}  // namespace refserver

namespace refserver {
namespace {

TEST_F(RefServerTest, ServesCreativesAndTheClickPageFromItsOwnAddress) {
  const nlohmann::json init = Json(*Post("/api/init?id=1&token=t", {{"AdTypeId", "-2"}}));
  // The configuration carries the address of this very run, so a client that follows it stays on
  // the local server.
  EXPECT_EQ(init["G"]["P"], server.BaseUrl());  // the image, click and video domains: itself
  EXPECT_EQ(init["G"]["RD"], server.BaseUrl());
  EXPECT_EQ(init["G"]["V"], server.BaseUrl());
  struct Case {
    // Appended to the base address exactly as written, escapes included.
    const char* path;
    int status;
    // Null for refused paths, where neither the type nor the body is checked.
    const char* type;
  };
  const Case cases[] = {
      {"/i/house-banner-1.png", 200, "image/png"},
      {"/s/house-inter-1.png", 200, "image/png"},
      {"/v/house-inter-1.mp4", 200, "video/mp4"},
      {"/c/house-inter-1", 200, "text/html"},
      {"/i/missing.png", 404, nullptr},
      {"/i/../init.json", 404, nullptr},
      {"/i/%2e%2e%2finit.json", 404, nullptr},
      {"/i/house-banner-1.txt", 404, nullptr},
      {"/i/a%20b.png", 404, nullptr},
      {"/c/x%2F..%2Fapi", 404, nullptr},
  };
  // A creative is served only under a plain name with a fitting extension. Parent folders, written
  // openly or escaped, a space and a foreign extension all end in 404, just like a missing file.
  for (const Case& c : cases) {
    const auto t = Run(HttpRequest::Get(server.BaseUrl() + c.path));
    EXPECT_EQ(t->Status(), c.status) << c.path;
    if (c.type != nullptr) {
      EXPECT_EQ(t->Header("Content-Type").value_or(""), c.type) << c.path;
      EXPECT_FALSE(t->Body().empty()) << c.path;
    }
  }
  // Its faults apply to the creatives too.
  server.AddFault({.path = "/i/house-banner-1.png", .kind = FaultKind::Status, .number = 503});
  // The same picture was served with 200 in the table above, so the 503 comes from the fault
  // alone.
  EXPECT_EQ(Run(HttpRequest::Get(server.BaseUrl() + "/i/house-banner-1.png"))->Status(), 503);
}

}  // namespace
}  // namespace refserver
