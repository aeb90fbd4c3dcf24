#pragma once
// The request layer's settings: the server endpoints (scheme and host, no path, no trailing "/"),
// the time-outs of every request and the size caps of answers and downloads. They are settings of
// the SDK centre (its "VemuCenter" component in the template "Vemu/vemuCenter"), and each can be
// overridden by a member of the same name in the runtime's --config file (local servers for play
// and tests). A value that is missing or of the wrong kind keeps the default below.
//
// Main thread only.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Vemu {

struct NetSettings {
  // Endpoints. The analytics host holds the two letters "NN", replaced by "01" or "02". Empty
  // means offline: every request to it fails at once, without a name lookup, and the SDK runs on
  // its stored fallbacks.
  std::string _URL_QURATOR;
  // The static copy of the init answer, asked for when the init request fails.
  std::string _URL_QURATOR_RESERVE;
  std::string _URL_SESSION;
  std::string _URL_EVENT;
  std::string _URL_CRASH_REPORT;
  std::string _URL_EVENTS;
  // Every request carries the account id and the token in its address, so an endpoint over plain
  // http is refused (left empty, offline, one line) unless it is this machine's own (loopback:
  // localhost, *.localhost, 127.0.0.0/8, [::1]) and this is set: a local reference server.
  bool m_allowLoopbackHttp = false;

  // A request that has not connected, or not finished, within these fails like any other.
  // Downloads of pictures and videos have their own whole-request time-out, since a large video
  // on a slow line takes minutes; every transfer fails once no byte has moved for the stall
  // time-out.
  double m_connectTimeoutSeconds = 10.0;
  double m_totalTimeoutSeconds = 30.0;
  double m_downloadTimeoutSeconds = 600.0;
  double m_stallTimeoutSeconds = 20.0;
  // Answers past these sizes fail: any answer body (compressed or not) and its inflated text,
  // a picture download, a decoded picture's side, a video download. Answers are parsed on the
  // main thread: a configuration is a few kilobytes, and the cap keeps a hostile one from
  // costing frames (30 MB of JSON took seconds and most of a gigabyte).
  std::size_t m_maxAnswerBytes = std::size_t{256} * 1024;
  std::size_t m_maxImageBytes = std::size_t{8} * 1024 * 1024;
  int m_maxImageSide = 4096;
  std::size_t m_maxVideoBytes = std::size_t{32} * 1024 * 1024;

  // The "VemuCenter" component of a template document, then the --config overrides.
  [[nodiscard]] static NetSettings FromTemplate(const nlohmann::json& _template);
  // The settings of the template at a resource path (the defaults when it cannot be read), with
  // the overrides.
  [[nodiscard]] static NetSettings Load(std::string_view _path = "Vemu/vemuCenter");
  // Applies the runtime's --config overrides to `_settings`, then refuses the endpoints over
  // plain http (above).
  static void ApplyOverrides(NetSettings& _settings);
  // Whether an endpoint may be used under these settings: https, or http to loopback when
  // m_allowLoopbackHttp is set.
  [[nodiscard]] bool IsAllowedEndpoint(std::string_view _url) const;
};

}  // namespace Vemu
