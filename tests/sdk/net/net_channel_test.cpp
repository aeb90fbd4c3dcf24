// The request layer's analytics channel (a batch every 5.5 s of frame time, the server's count
// applied, late and failed events kept for the next batch, escaped texts), its downloads with
// their size caps, and its log lines, which never show a secret, an id or a body.
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/image_decoder.h"
#include "engine/render/image_header.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "tests/sdk/net/net_fixture.h"

namespace Vemu {
namespace {

using refserver::FaultKind;

struct NetChannelTest : kg_test::NetFixture {
  // The events of each batch the server received, in order.
  [[nodiscard]] std::vector<nlohmann::json> Batches() const {
    std::vector<nlohmann::json> batches;
    for (const auto& r : Requests("/api/events")) {
      batches.push_back(nlohmann::json::parse(FieldOf(r, "D"), nullptr, false));
    }
    return batches;
  }
  void AddFive() {
    for (int i = 1; i <= 5; ++i) Net().AddEvents("e" + std::to_string(i), "sub", "", 0.5f);
  }
};

TEST_F(NetChannelTest, ChannelStartsOnceAndAnswersAtOnce) {
  int calls = 0;
  bool active = false;
  Net().SetEventsUID(
      [&](bool _isActive) {
        ++calls;
        active = _isActive;
      },
      "");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(active);
  EXPECT_EQ(Net()._uID(), "0");
  EXPECT_EQ(Net()._urlRequestEvents(), server.BaseUrl() + "/api/events");
  Net().SetEventsUID([&](bool) { ++calls; }, "other");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Net()._uID(), "0");
}

TEST_F(NetChannelTest, EventsGoAsOneBatchEveryPeriod) {
  AddFive();  // before the channel runs: they wait
  Advance(10.0f);
  EXPECT_TRUE(Requests("/api/events").empty());
  Net().SetEventsUID({}, "u-1");
  Advance(5.3f);
  EXPECT_TRUE(Requests("/api/events").empty());
  Advance(0.5f);
  const auto sent = Requests("/api/events");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(FieldOf(sent[0], "Uid"), "u-1");
  EXPECT_EQ(sent[0].query, "");  // the channel carries no account query
  const nlohmann::json batch = Batches()[0];
  ASSERT_TRUE(batch.is_array());
  ASSERT_EQ(batch.size(), 5u);
  EXPECT_EQ(batch[0]["U0"], "e1");
  EXPECT_EQ(batch[0]["U3"], "0.5");
  EXPECT_TRUE(batch[0]["T"].is_number_integer());
  EXPECT_EQ(Net().EventsCount(), 0u);  // the server took all five
  Advance(6.0f);
  EXPECT_EQ(Requests("/api/events").size(), 1u);  // nothing pending, nothing sent
}

TEST_F(NetChannelTest, TheServersCountIsRemovedFromTheFront) {
  AddFault("/api/events", FaultKind::Body, 0, 1, R"({"Result":2})");
  AddFive();
  Net().SetEventsUID({}, "");
  Advance(5.8f);
  EXPECT_EQ(Net().EventsCount(), 3u);
  Advance(5.5f);
  const auto batches = Batches();
  ASSERT_EQ(batches.size(), 2u);
  ASSERT_EQ(batches[1].size(), 3u);
  EXPECT_EQ(batches[1][0]["U0"], "e3");
  EXPECT_EQ(Net().EventsCount(), 0u);
}

TEST_F(NetChannelTest, FailedBatchesAndLateEventsGoWithTheNextBatch) {
  AddFault("/api/events", FaultKind::Status, 503);
  AddFault("/api/events", FaultKind::Delay, 300);
  AddFive();
  Net().SetEventsUID({}, "");
  Advance(5.8f);
  EXPECT_EQ(Net().EventsCount(), 5u);  // the failed batch stays pending

  // The next batch is in flight when a sixth event arrives.
  for (int i = 0; i < 100 && Net().Client().ActiveCount() == 0; ++i) world.Step(0.1f);
  ASSERT_TRUE(Net().IsSendAndWait());
  Net().AddEvents("late", "", "", 1.0f);
  Settle();
  EXPECT_EQ(Net().EventsCount(), 1u);
  Advance(5.6f);
  const auto batches = Batches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[1].size(), 5u);
  ASSERT_EQ(batches[2].size(), 1u);
  EXPECT_EQ(batches[2][0]["U0"], "late");
}

TEST_F(NetChannelTest, ACountBeyondThePendingEventsRemovesNothing) {
  AddFault("/api/events", FaultKind::Body, 0, 1, R"({"Result":9})");
  AddFault("/api/events", FaultKind::Body, 0, 1, R"({"Result":-1})");
  AddFive();
  Net().SetEventsUID({}, "");
  Advance(5.8f);
  Advance(5.5f);
  EXPECT_EQ(Net().EventsCount(), 5u);
  const auto reports = Requests("/report");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(FieldOf(reports[0], "Details"), "U_SDK: NetBase: OnReceiveSendEvents: ???");
  EXPECT_EQ(FieldOf(reports[0], "Report").rfind("402: ", 0), 0u);
}

TEST_F(NetChannelTest, ACountBeyondTheBatchSentTakesNoUnsentEvent) {
  // Five sent, three more added while the batch is in flight: a count of 7 lies between the two.
  AddFault("/api/events", FaultKind::Body, 0, 1, R"({"Result":7})");
  AddFive();
  Net().SetEventsUID({}, "");
  for (int i = 0; i < 100 && !Net().IsSendAndWait(); ++i) world.Step(0.1f);
  ASSERT_TRUE(Net().IsSendAndWait());
  for (int i = 0; i < 3; ++i) Net().AddEvents("late", "", "", 1.0f);
  Settle();
  EXPECT_FALSE(Net().IsSendAndWait());
  EXPECT_EQ(Net().EventsCount(), 8u);
  const auto reports = Requests("/report");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(FieldOf(reports[0], "Details"), "U_SDK: NetBase: OnReceiveSendEvents: ???");
}

TEST_F(NetChannelTest, QuoteMarksDoNotBreakTheBatch) {
  Net().AddEvents("say \"hi\"", "a\\b", "{\"x\":1}", 2.25f);
  Net().AddEvents("next", "", "", 1.0f);
  Net().SetEventsUID({}, "");
  Advance(5.8f);
  const auto batches = Batches();
  ASSERT_EQ(batches.size(), 1u);
  ASSERT_TRUE(batches[0].is_array());
  EXPECT_EQ(batches[0][0]["U0"], "say \"hi\"");
  EXPECT_EQ(batches[0][0]["U2"], "{\"x\":1}");
  EXPECT_EQ(batches[0][0]["U3"], "2.25");
  EXPECT_EQ(Net().EventsCount(), 0u);  // taken, not retried for ever
}

// Pictures for the download tests: a PNG signature and header declaring w x h, which the test
// decoder turns into a w x h picture. It counts its calls, so a test can see that a picture was
// refused before decoding.
std::string FakePng(std::uint32_t w, std::uint32_t h) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (const std::uint32_t v : {w, h}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
  }
  return bytes;
}

class TextImageDecoder final : public engine::ImageDecoder {
 public:
  int calls = 0;
  engine::Image Decode(std::string_view bytes, std::string_view) override {
    ++calls;
    const auto size = engine::ImageHeader::Peek(bytes);
    if (!size) return {};
    engine::Image image;
    image.width = size->width;
    image.height = size->height;
    image.rgba.assign(static_cast<std::size_t>(image.width * image.height * 4), 255);
    return image;
  }
  engine::Image RasterizeSvg(std::string_view, int, int, std::string_view) override { return {}; }
};

struct NetDownloadTest : kg_test::NetFixture {
  std::shared_ptr<TextImageDecoder> decoder;
  httplib::Server files;
  std::thread thread;
  int port = 0;

  void SetUp() override {
    NetFixture::SetUp();
    decoder = std::make_shared<TextImageDecoder>();
    engine::ImageDecoder::SetCurrent(decoder);
    files.Get("/small.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(FakePng(2, 3), "image/png");
    });
    files.Get("/wide.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(FakePng(9, 2), "image/png");
    });
    files.Get("/heavy.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(FakePng(2, 2) + std::string(4096, ' '), "image/png");
    });
    // A few bytes that announce a picture of 40 GB.
    files.Get("/bomb.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(FakePng(100000, 100000), "image/png");
    });
    files.Get("/notapicture.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>oops</html>", "image/png");
    });
    files.Get("/clip.mp4", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(100, 'v'), "video/mp4");
    });
    files.Get("/slow.mp4", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
      res.set_content(std::string(100, 'v'), "video/mp4");
    });
    files.Get("/long.mp4", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'v'), "video/mp4");
    });
    files.set_keep_alive_timeout(1);
    port = files.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { files.listen_after_bind(); });
    for (int i = 0; i < 5000 && !files.is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    NetSettings settings = Settings();
    settings.m_maxImageSide = 4;
    settings.m_maxImageBytes = 1024;
    settings.m_maxVideoBytes = 1024;
    // Small answers must come within 0.5 s; downloads have their own, longer time-out.
    settings.m_totalTimeoutSeconds = 0.5;
    settings.m_downloadTimeoutSeconds = 5.0;
    Start(settings);
  }
  void TearDown() override {
    Vemu::NetRequest::Destroy();  // closes the client's connections first
    files.stop();
    thread.join();
    engine::ImageDecoder::SetCurrent(nullptr);
    NetFixture::TearDown();
  }
  [[nodiscard]] std::string Url(const std::string& _path) const {
    return "http://127.0.0.1:" + std::to_string(port) + _path;
  }
};

TEST_F(NetDownloadTest, PicturesBecomeTexturesAndSprites) {
  std::vector<std::shared_ptr<engine::Texture>> textures;
  std::shared_ptr<engine::Sprite> sprite;
  int spriteCalls = 0;
  Net().LoadTexture(Url("/small.png"), [&](auto _texture) { textures.push_back(_texture); });
  Net().LoadSprite(Url("/small.png"), 50.0f, engine::Vec2{0.0f, 1.0f}, [&](auto _sprite) {
    ++spriteCalls;
    sprite = _sprite;
  });
  Settle();
  ASSERT_EQ(textures.size(), 1u);
  ASSERT_NE(textures[0], nullptr);
  EXPECT_EQ(textures[0]->Width(), 2);
  EXPECT_EQ(textures[0]->Height(), 3);
  ASSERT_EQ(spriteCalls, 1);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Rect(), (engine::SpriteRect{0, 0, 2, 3}));
  EXPECT_EQ(sprite->PixelsPerUnit(), 50.0f);
  EXPECT_EQ(sprite->Pivot().y, 1.0f);
}

TEST_F(NetDownloadTest, PicturesPastTheCapsOrMissingFail) {
  std::vector<std::string> results;
  for (const std::string path :
       {"/wide.png", "/heavy.png", "/missing.png", "/bomb.png", "/notapicture.png"}) {
    Net().LoadTexture(Url(path), [&, path](auto _texture) {
      results.push_back("texture " + path + (_texture ? " ok" : " none"));
    });
    Net().LoadSprite(Url(path), 100.0f, [&, path](auto _sprite) {
      results.push_back("sprite " + path + (_sprite ? " ok" : " none"));
    });
  }
  Settle();
  std::sort(results.begin(), results.end());
  EXPECT_EQ(results,
            (std::vector<std::string>{"sprite /bomb.png none", "sprite /heavy.png none",
                                      "sprite /missing.png none", "sprite /notapicture.png none",
                                      "sprite /wide.png none", "texture /bomb.png none",
                                      "texture /heavy.png none", "texture /missing.png none",
                                      "texture /notapicture.png none", "texture /wide.png none"}));
  // Too wide, too large announced and no picture at all: all refused from the header alone.
  EXPECT_EQ(decoder->calls, 0);
}

TEST_F(NetDownloadTest, VideoBytesWithinTheirCap) {
  std::vector<std::optional<std::vector<std::uint8_t>>> videos;
  Net().LoadVideo(Url("/clip.mp4"), [&](auto _bytes) { videos.push_back(std::move(_bytes)); });
  Net().LoadVideo(Url("/long.mp4"), [&](auto _bytes) { videos.push_back(std::move(_bytes)); });
  Net().LoadVideo(Url("/clip.mp4"), {});  // not started: nobody would receive it
  Settle();
  ASSERT_EQ(videos.size(), 2u);
  // Slower than a small answer may take, within the download's own time-out.
  std::optional<std::vector<std::uint8_t>> slow;
  Net().LoadVideo(Url("/slow.mp4"), [&](auto _bytes) { slow = std::move(_bytes); });
  Settle(4.0);
  ASSERT_TRUE(slow.has_value());
  EXPECT_EQ(slow->size(), 100u);
  const bool firstIsClip = videos[0].has_value();
  const auto& clip = firstIsClip ? videos[0] : videos[1];
  const auto& long_ = firstIsClip ? videos[1] : videos[0];
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->size(), 100u);
  EXPECT_FALSE(long_.has_value());
}

TEST_F(NetChannelTest, LogLinesShowNoSecretNoIdAndNoBody) {
  std::vector<std::string> lines;
  engine::Log::SetLevel(engine::LogLevel::Debug);
  engine::Log::SetSink([&](engine::LogLevel, std::string_view _subsystem, std::string_view _text) {
    // The reference server is a development tool and shows its paths; the client's lines count.
    if (_subsystem != "refserver")
      lines.push_back(std::string(_subsystem) + ": " + std::string(_text));
  });
  AddFault("/api/init", FaultKind::Status, 503);
  Net().QuratorInit([](const std::string&, const std::any&) {}, EAdUnitType::_SELECT, "0", 1);
  Net().OnInstallRefferer("utm=secret-ref");
  Net().CrashError("C", "M", "401", "private-detail");
  Net().AddEvents("event-name-x", "", "", 1.0f);
  Net().SetEventsUID({}, "uid-secret");
  Settle();
  Advance(6.0f, 0.5f);
  engine::Log::SetSink({});
  engine::Log::SetLevel(engine::LogLevel::Error);

  ASSERT_FALSE(lines.empty());
  // The failed init's reason: the result and the status, on one line.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& _line) {
    return _line.find("_QURATOR_INIT") != std::string::npos &&
           _line.find("http status, status 503") != std::string::npos;
  }));
  bool namesTheCommand = false;
  for (const std::string& line : lines) {
    for (const char* secret : {"tok-9", "acc-7", "gaid-secret-1", "secret-ref", "private-detail",
                               "event-name-x", "uid-secret", "token="}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    if (line.find("_QURATOR_INIT") != std::string::npos &&
        line.find("127.0.0.1") != std::string::npos) {
      namesTheCommand = true;
    }
  }
  EXPECT_TRUE(namesTheCommand);
}

}  // namespace
}  // namespace Vemu
