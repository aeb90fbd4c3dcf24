// Stand-ins for the house loaders' surroundings: an ad unit that records what it is told, and a
// request layer whose downloads wait until the test answers them.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/net/i_net_request_load_sprite.h"

namespace kg_test {

class RecordingAdUnit final : public Vemu::IOnClientAdUnit {
 public:
  std::vector<std::string> calls;  // "loaded", "failed 100", "showing", ...

  void OnLoaded() override { calls.emplace_back("loaded"); }
  void OnFailedToLoad(int _code, const std::string&) override {
    calls.push_back("failed " + std::to_string(_code));
  }
  void OnShowing() override { calls.emplace_back("showing"); }
  void OnClicked() override { calls.emplace_back("clicked"); }
  void OnClosed() override { calls.emplace_back("closed"); }
  void OnDestroy() override { calls.emplace_back("destroy"); }
  void OnRewarded() override { calls.emplace_back("rewarded"); }
};

inline std::shared_ptr<engine::Texture> SmallTexture(int _width = 4, int _height = 2) {
  engine::Image image{_width, _height, std::vector<std::uint8_t>(_width * _height * 4, 255)};
  return engine::Texture::FromImage(std::move(image), "test");
}

class FakeDownloads final : public Vemu::INetRequestLoadSprite {
 public:
  struct Pending {
    std::string url;
    Vemu::Dl_OnLoadTexture onTexture;
    Vemu::Dl_OnLoadVideo onVideo;
  };
  std::deque<Pending> pending;
  std::vector<std::string> urls;  // every download asked for, in order

  void LoadTexture(std::string _url, Vemu::Dl_OnLoadTexture _on) override {
    urls.push_back(_url);
    pending.push_back({std::move(_url), std::move(_on), nullptr});
  }
  void LoadVideo(std::string _url, Vemu::Dl_OnLoadVideo _on) override {
    urls.push_back(_url);
    pending.push_back({std::move(_url), nullptr, std::move(_on)});
  }
  void LoadSprite(std::string, float, Vemu::Dl_OnLoadSprite) override {}
  void LoadSprite(std::string, float, engine::Vec2, Vemu::Dl_OnLoadSprite) override {}

  // Answers the oldest download: a picture (or video bytes) when `_ok`, none otherwise.
  void Answer(bool _ok) {
    Pending p = std::move(pending.front());
    pending.pop_front();
    if (p.onTexture) p.onTexture(_ok ? SmallTexture() : nullptr);
    if (p.onVideo) {
      p.onVideo(_ok ? std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3})
                    : std::nullopt);
    }
  }
  void AnswerAll(bool _ok) {
    while (!pending.empty()) Answer(_ok);
  }
};

}  // namespace kg_test
