// The request layer against the reference server on loopback, in process, on an ephemeral port.
// Frame time and network time are kept apart so that every test is deterministic: Settle() lets
// the network finish with frames of no duration, and Advance() then steps frame time.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/dev_info.h"
#include "sdk/net/net_request.h"
#include "sdk/net/net_urls.h"
#include "tests/sdk/net/sdk_fixture.h"
#include "tools/refserver/ref_server.h"

namespace kg_test {

class Host final : public engine::Component {};

struct NetFixture : SdkFixture {
  refserver::RefServer server;
  engine::World world;
  engine::GameObject& object = world.CreateObject("vemuCenter");
  Host& host = object.AddComponent<Host>();

  // The settings of each test: every endpoint on the reference server, short time-outs.
  [[nodiscard]] Vemu::NetSettings Settings() const {
    Vemu::NetSettings s;
    const std::string base = server.BaseUrl();
    s._URL_QURATOR = s._URL_QURATOR_RESERVE = s._URL_SESSION = s._URL_EVENT = s._URL_CRASH_REPORT =
        s._URL_EVENTS = base;
    s.m_connectTimeoutSeconds = 2.0;
    s.m_totalTimeoutSeconds = 3.0;
    return s;
  }

  void SetUp() override {
    SdkFixture::SetUp();
    ASSERT_TRUE(server.Start());
    Vemu::DevInfo::Create("com.example.kg", Vemu::EStoreType::_GOOGLE_PLAY);
    Vemu::DevInfo::_thisW()->OnCreate(1, "gaid-secret-1", "14", "42");
    Start(Settings());
  }
  void TearDown() override {
    Vemu::SdkSlots::ResetAll();  // the request layer closes its connections before the server goes
    server.Stop();
    SdkFixture::TearDown();
  }
  // (Re)makes the layer with other settings.
  void Start(const Vemu::NetSettings& _settings) {
    Vemu::NetRequest::Destroy();
    Vemu::NetRequest::Create(host, Vemu::NetUrls::AuthToken(ads.accountId, ads.token), _settings);
  }

  static Vemu::NetRequest& Net() { return *Vemu::NetRequest::Instance(); }

  // Frames of no duration until no transfer has been in flight for a few frames in a row, so that
  // every answer has been handed on and whatever it started has gone out too (bounded by wall
  // time). Routines may resume a frame late, and some wait a frame after their answer.
  void Settle(double _maxSeconds = 10.0) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(_maxSeconds);
    int idleFrames = 0;
    while (idleFrames < 4 && std::chrono::steady_clock::now() < deadline) {
      world.Step(0.0f);
      if (Net().Client().ActiveCount() == 0) {
        ++idleFrames;
      } else {
        idleFrames = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }
  // `_seconds` of frame time in frames of `_dt`, the network settled after each.
  void Advance(float _seconds, float _dt = 0.1f) {
    for (float t = 0.0f; t + _dt * 0.5f < _seconds; t += _dt) {
      world.Step(_dt);
      Settle();
    }
  }

  [[nodiscard]] std::vector<refserver::RecordedRequest> Requests(const std::string& _path) const {
    std::vector<refserver::RecordedRequest> out;
    for (refserver::RecordedRequest& r : server.Requests()) {
      if (_path.empty() || r.path == _path) out.push_back(std::move(r));
    }
    return out;
  }
  [[nodiscard]] static std::string FieldOf(const refserver::RecordedRequest& _request,
                                           std::string_view _name) {
    const refserver::FormField* f = _request.Field(_name);
    return f != nullptr ? f->value : std::string("<none>");
  }
  [[nodiscard]] static std::vector<std::string> FieldNames(
      const refserver::RecordedRequest& _request) {
    std::vector<std::string> names;
    for (const refserver::FormField& f : _request.fields) names.push_back(f.name);
    return names;
  }
  void AddFault(std::string _path, refserver::FaultKind _kind, int _number = 0, int _count = 1,
                std::string _text = {}) {
    refserver::Fault fault;
    fault.path = std::move(_path);
    fault.kind = _kind;
    fault.number = _number;
    fault.count = _count;
    fault.text = std::move(_text);
    server.AddFault(std::move(fault));
  }
};

}  // namespace kg_test
