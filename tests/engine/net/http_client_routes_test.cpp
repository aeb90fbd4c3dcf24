// The client's handling of answers the reference server does not give: redirects (followed for
// GET only, headers of the final answer only), bodies of unknown length past the cap, picture
// downloads through the decoder seam, routines awaiting a transfer while a World steps, and a log
// that never shows a query, a form field or a body.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "tests/engine/net/net_test_support.h"

namespace engine {
namespace {

using nettest::LocalServer;
using nettest::PollUntil;

// Binary PPM ("P6 w h 255" then RGB bytes): a picture format small enough to write in a test.
std::string Ppm(int w, int h, std::size_t pixelBytes) {
  // pixelBytes is given apart from w and h, so a test can also write a header that its pixel data
  // does not match. An honest picture needs w * h * 3 bytes.
  std::string out = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
  out.append(pixelBytes, '\x7f');
  return out;
}

// The decoder the tests plug into the client. It gives nullopt for a bad header, a side over
// maxSide or too few pixel bytes, and RGBA otherwise; bytes after the last pixel are ignored.
std::optional<Image> DecodePpm(std::span<const std::uint8_t> bytes, int maxSide) {
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string magic;
  int w = 0, h = 0, depth = 0;
  in >> magic >> w >> h >> depth;
  if (!in || magic != "P6" || depth != 255 || w <= 0 || h <= 0) return std::nullopt;
  // The sides are checked before the loop, so the header's numbers cannot make it build a picture
  // larger than allowed.
  if (w > maxSide || h > maxSide) return std::nullopt;
  // Reading the depth stops at the newline that ends the header. Left in place, it would become
  // the first red value, shift all pixels by one byte and leave the last one short.
  in.get();
  Image image{w, h, {}};
  for (int i = 0; i < w * h; ++i) {
    char rgb[3];
    if (!in.read(rgb, 3)) return std::nullopt;
    // PPM has no alpha, so each pixel grows from three bytes to four, with 255 for opaque.
    image.rgba.insert(image.rgba.end(),
                      {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                       static_cast<std::uint8_t>(rgb[2]), 255});
  }
  return image;
}

// The server is declared before the client and so destroyed after it: the client's connections
// close while the server still exists.
class HttpRoutesTest : public ::testing::Test {
 protected:
  LocalServer server{[](httplib::Server& s) {
    s.Get("/final", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Final", "1");
      res.set_content("arrived", "text/plain");
    });
    s.Get("/hop", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Hop", "1");
      res.set_redirect("/final");
    });
    s.Post("/hop",
           [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/final"); });
    s.Get("/loop",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    s.Get("/ftp", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1/x");
    });
    s.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain",
                                       [](std::size_t offset, httplib::DataSink& sink) {
                                         // offset counts the bytes already sent. The tenth call
                                         // has offset 9000, and 9000 + 1000 reaches 10000, so the
                                         // body is exactly 10000 bytes, with no Content-Length to
                                         // announce it.
                                         const std::string block(1000, 'c');
                                         sink.write(block.data(), block.size());
                                         if (offset + block.size() >= 10000) sink.done();
                                         return true;
                                       });
    });
    s.Get("/img/ok.ppm", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(Ppm(2, 3, 18), "image/x-portable-pixmap");
    });
    s.Get("/img/wide.ppm", [](const httplib::Request&, httplib::Response& res) {
      // 5000 * 1 * 3 is 15000, so the pixel data is complete and the width alone is what gets this
      // picture refused.
      res.set_content(Ppm(5000, 1, 15000), "image/x-portable-pixmap");
    });
    s.Get("/img/broken.ppm", [](const httplib::Request&, httplib::Response& res) {
      // Two by two pixels need 12 bytes and only three follow the header.
      res.set_content("P6\n2 2\n255\nabc", "image/x-portable-pixmap");
    });
    s.Get("/secret", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("BODY-SECRET", "text/plain");
    });
  }};
  HttpClient client;

  // Transfers advance only while the client is polled, so this polls until the result is in. A
  // wait that runs out is recorded as a failure, yet the unfinished transfer is still returned.
  std::shared_ptr<HttpTransfer> Run(HttpRequest request) {
    auto t = client.Send(std::move(request));
    EXPECT_TRUE(PollUntil(client, [&] { return t->IsDone(); }));
    return t;
  }
  std::shared_ptr<HttpImageRequest> Fetch(const std::string& path, HttpImageLimits limits = {}) {
    auto image = client.GetImage(server.Url(path), limits);
    EXPECT_TRUE(PollUntil(client, [&] { return image->IsDone(); }));
    return image;
  }
};

TEST_F(HttpRoutesTest, GetFollowsRedirectsAndKeepsOnlyTheFinalHeaders) {
  const auto t = Run(HttpRequest::Get(server.Url("/hop")));
  ASSERT_TRUE(t->IsSuccess()) << ToString(t->Result());
  EXPECT_EQ(t->BodyText(), "arrived");
  EXPECT_EQ(t->Header("X-Final"), "1");
  // X-Hop came with the redirect itself, so finding it here would mean that headers of two answers
  // were mixed.
  EXPECT_FALSE(t->Header("X-Hop").has_value());
}

TEST_F(HttpRoutesTest, PostDoesNotFollowAndLoopsOrOtherSchemesFail) {
  const auto post = Run(HttpRequest::Post(server.Url("/hop"), {{"a", "b"}}));
  // The redirect is handed to the caller as a finished answer, with its status and Location, and
  // the form is not sent again elsewhere.
  EXPECT_EQ(post->Result(), HttpResult::HttpStatus);
  EXPECT_EQ(post->Status(), 302);
  EXPECT_EQ(post->Header("Location"), "/final");

  // /loop points to itself, so the transfer ends only because the client limits how many redirects
  // it follows.
  EXPECT_EQ(Run(HttpRequest::Get(server.Url("/loop")))->Result(), HttpResult::NetworkError);
  EXPECT_NE(Run(HttpRequest::Get(server.Url("/ftp")))->Result(), HttpResult::Ok);
}

TEST_F(HttpRoutesTest, BodyOfUnknownLengthStopsAtTheCap) {
  HttpRequest capped = HttpRequest::Get(server.Url("/chunked"));
  // The cap falls inside the third block of 1000. With no length announced, it can only be noticed
  // as bytes arrive, and the part already received is dropped.
  capped.maxBodyBytes = 2500;
  const auto t = Run(capped);
  EXPECT_EQ(t->Result(), HttpResult::TooLarge);
  EXPECT_TRUE(t->Body().empty());
  const auto whole = Run(HttpRequest::Get(server.Url("/chunked")));
  ASSERT_TRUE(whole->IsSuccess());
  EXPECT_EQ(whole->Body().size(), 10000u);
}

TEST_F(HttpRoutesTest, PicturesDecodeWithinTheirLimits) {
  EXPECT_FALSE(Fetch("/img/ok.ppm")->IsSuccess());  // no decoder yet

  client.SetImageDecoder(DecodePpm);
  const auto ok = Fetch("/img/ok.ppm");
  ASSERT_TRUE(ok->IsSuccess());
  EXPECT_EQ(ok->GetImage().width, 2);
  EXPECT_EQ(ok->GetImage().height, 3);
  // 2 * 3 pixels at four bytes each.
  EXPECT_EQ(ok->GetImage().rgba.size(), 24u);

  EXPECT_FALSE(Fetch("/img/wide.ppm")->IsSuccess());  // a side over 4096
  EXPECT_FALSE(Fetch("/img/broken.ppm")->IsSuccess());
  // The file is 29 bytes, an 11-byte header and 18 of pixels, so the cap of 16 stops the transfer
  // before the decoder has anything to read.
  const auto large = Fetch("/img/ok.ppm", {.maxBytes = 16, .maxSide = 4096});
  EXPECT_FALSE(large->IsSuccess());
  EXPECT_EQ(large->Transfer().Result(), HttpResult::TooLarge);
  EXPECT_FALSE(Fetch("/missing.ppm")->IsSuccess());

  // A decoder's result is checked, not trusted.
  client.SetImageDecoder([](std::span<const std::uint8_t>, int) {
    // A 2 by 2 picture needs 16 bytes of RGBA, and this one claims the size with three.
    return std::optional<Image>(Image{2, 2, std::vector<std::uint8_t>(3)});
  });
  EXPECT_FALSE(Fetch("/img/ok.ppm")->IsSuccess());
  client.SetImageDecoder([](std::span<const std::uint8_t>, int) {
    // Here the byte count fits the sides, but 5000 is over the default limit, which this decoder
    // ignores.
    return std::optional<Image>(Image{5000, 1, std::vector<std::uint8_t>(5000 * 4)});
  });
  EXPECT_FALSE(Fetch("/img/ok.ppm")->IsSuccess());
  EXPECT_EQ(client.ActiveCount(), 0u);
}

// client and url must be set before the routine starts, since its first step already uses them.
class Fetcher : public Component {
 public:
  HttpClient* client = nullptr;
  std::string url;
  std::string answer;
  bool finished = false;

  // The transfer's handle is a local of the coroutine, so it lives as long as the routine's frame,
  // and stopping the routine releases it. finished is set last, so whoever sees it true can read
  // answer.
  Routine IEFetch() {
    auto transfer = client->Send(HttpRequest::Get(url));
    co_await transfer->WaitDone();
    answer = std::string(transfer->BodyText());
    finished = true;
  }
};

TEST_F(HttpRoutesTest, RoutineAwaitsATransferWhileTheWorldSteps) {
  World world;
  // This hook is the only thing that polls the client here; without it the transfer would never
  // complete and the routine would wait for good.
  world.AddFrameHook(FramePhase::Early, [this] { client.Poll(); });
  Fetcher& fetcher = world.CreateObject("fetcher").AddComponent<Fetcher>();
  fetcher.client = &client;
  fetcher.url = server.Url("/final");
  fetcher.StartRoutine(fetcher.IEFetch(), "IEFetch");
  // The bound turns a hang into a failed assertion: 5000 frames of at least 1 ms each give the
  // answer five seconds or more.
  for (int frame = 0; frame < 5000 && !fetcher.finished; ++frame) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(fetcher.finished);
  EXPECT_EQ(fetcher.answer, "arrived");
}

TEST_F(HttpRoutesTest, StoppedRoutineLetsItsTransferGo) {
  World world;
  world.AddFrameHook(FramePhase::Early, [this] { client.Poll(); });
  GameObject& object = world.CreateObject("fetcher");
  Fetcher& fetcher = object.AddComponent<Fetcher>();
  fetcher.client = &client;
  fetcher.url = server.Url("/chunked");
  fetcher.StartRoutine(fetcher.IEFetch(), "IEFetch");
  // No Step has run yet, so StartRoutine itself runs the body up to its first co_await, past the
  // Send.
  EXPECT_EQ(client.ActiveCount(), 1u);
  object.SetActive(false);  // ends the routine and its frame, and with it the last handle
  // The step runs the Early hook, and that Poll is where the client lets go of a transfer nobody
  // holds.
  world.Step();
  EXPECT_EQ(client.ActiveCount(), 0u);
  EXPECT_FALSE(fetcher.finished);
}

TEST_F(HttpRoutesTest, LogShowsMethodHostCommandAndOutcomeOnly) {
  std::vector<std::string> lines;
  Log::SetSink(
      [&lines](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
  Log::SetLevel(LogLevel::Debug);
  HttpRequest post = HttpRequest::Post(server.Url("/hop/deeper/still?id=ACCOUNT&token=TOKEN"),
                                       {{"GAID", "FIELD-SECRET"}});
  post.headers = {{"Authorization", "HEADER-SECRET"}};
  Run(post);
  Run(HttpRequest::Get(server.Url("/secret?token=TOKEN")));
  Run(HttpRequest::Get("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) +
                       "/api/init?token=TOKEN"));
  // The sink refers to the local vector, so it is removed before the assertions: a failing ASSERT
  // returns at once and would leave it dangling.
  Log::SetSink({});
  Log::SetLevel(LogLevel::Error);

  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    // Names are searched for as well as values: "token" and "?" would show that a query was
    // printed even with its values masked, and "still" is the third path segment.
    for (const char* secret : {"SECRET", "TOKEN", "ACCOUNT", "token", "?", "still"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
  // Only the first two path segments are logged; deeper ones shrink to "...".
  EXPECT_NE(lines[0].find("POST 127.0.0.1/hop/deeper/..."), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("GET 127.0.0.1/secret: ok 200"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("connect failed"), std::string::npos) << lines[2];
}

}  // namespace
}  // namespace engine
