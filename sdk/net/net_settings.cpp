/*
 * Builds a NetSettings in layers: the struct's defaults, the fields of the template component,
 * then the runtime's overrides. Both sources go through ReadAll, which gets its values from two
 * getter callables and leaves a setting alone when a getter has nothing usable. FromTemplate and
 * Load both end in ApplyOverrides, so its endpoint check sees the final addresses and the final
 * loopback flag.
 */
#include "sdk/net/net_settings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/resources/field_reader.h"
#include "engine/resources/resources.h"
#include "engine/runtime/config.h"
#include "sdk/base/url_join.h"
#include "sdk/base/vemu_settings.h"

namespace Vemu {
namespace {

// A positive size; anything else keeps the current value.
void ReadSize(std::optional<double> _value, std::size_t& _field) {
  // The negated comparison also turns away NaN, which compares false with everything. Fractions
  // are cut after the check: 1.9 gives 1, while 0.9 keeps the current value.
  if (!_value || !(*_value >= 1.0) || *_value > 1e15) return;
  _field = static_cast<std::size_t>(*_value);
}

void ReadSeconds(std::optional<double> _value, double& _field) {
  // Zero is refused like a negative number or NaN, so a setting of 0 keeps the current time-out
  // and does not switch it off.
  if (!_value || !(*_value > 0.0) || *_value > 1e6) return;
  _field = *_value;
}

// An empty string does not clear an endpoint, it keeps the current one. A value made only of
// slashes does end up empty, and so offline.
void ReadUrl(std::optional<std::string> _value, std::string& _field) {
  if (!_value || _value->empty()) return;
  _field = std::move(*_value);
  while (!_field.empty() && _field.back() == '/') _field.pop_back();
}

// The getters return an empty optional for a missing name, which is what lets a second pass
// override only the names it has. The boolean flag is not covered here; each caller reads it
// separately.
template <class Get>
void ReadAll(NetSettings& s, const Get& getString, const auto& getNumber) {
  ReadUrl(getString("_URL_QURATOR"), s._URL_QURATOR);
  ReadUrl(getString("_URL_QURATOR_RESERVE"), s._URL_QURATOR_RESERVE);
  ReadUrl(getString("_URL_SESSION"), s._URL_SESSION);
  ReadUrl(getString("_URL_EVENT"), s._URL_EVENT);
  ReadUrl(getString("_URL_CRASH_REPORT"), s._URL_CRASH_REPORT);
  ReadUrl(getString("_URL_EVENTS"), s._URL_EVENTS);
  ReadSeconds(getNumber("m_connectTimeoutSeconds"), s.m_connectTimeoutSeconds);
  ReadSeconds(getNumber("m_totalTimeoutSeconds"), s.m_totalTimeoutSeconds);
  ReadSeconds(getNumber("m_downloadTimeoutSeconds"), s.m_downloadTimeoutSeconds);
  ReadSeconds(getNumber("m_stallTimeoutSeconds"), s.m_stallTimeoutSeconds);
  ReadSize(getNumber("m_maxAnswerBytes"), s.m_maxAnswerBytes);
  ReadSize(getNumber("m_maxImageBytes"), s.m_maxImageBytes);
  // The field is an int, so it passes through a std::size_t copy. A side above 1048576 is dropped
  // and the old value stays, which keeps the cast back within int.
  std::size_t side = static_cast<std::size_t>(s.m_maxImageSide);
  ReadSize(getNumber("m_maxImageSide"), side);
  if (side <= 1u << 20) s.m_maxImageSide = static_cast<int>(side);
  ReadSize(getNumber("m_maxVideoBytes"), s.m_maxVideoBytes);
}

}  // namespace

NetSettings NetSettings::FromTemplate(const nlohmann::json& _template) {
  NetSettings s;
  if (const nlohmann::json* c = VemuSettings::FindComponent(_template, "VemuCenter")) {
    const nlohmann::json& fields = *c;
    const auto getString = [&fields](const char* _name) -> std::optional<std::string> {
      const auto it = fields.find(_name);
      // The kind is checked first because get throws on a mismatch. A quoted number therefore
      // counts as missing for getNumber below.
      if (it == fields.end() || !it->is_string()) return std::nullopt;
      return it->get<std::string>();
    };
    const auto getNumber = [&fields](const char* _name) -> std::optional<double> {
      const auto it = fields.find(_name);
      if (it == fields.end() || !it->is_number()) return std::nullopt;
      return it->get<double>();
    };
    ReadAll(s, getString, getNumber);
    const auto allow = fields.find("m_allowLoopbackHttp");
    if (allow != fields.end() && allow->is_boolean()) s.m_allowLoopbackHttp = allow->get<bool>();
  }
  // Runs even when the component was not found, since the overrides may supply every setting.
  ApplyOverrides(s);
  return s;
}

NetSettings NetSettings::Load(std::string_view _path) {
  const std::optional<std::string> text = engine::Resources::ReadText(_path, {".json"});
  if (text) {
    // With exceptions switched off, malformed text yields a discarded value and takes the same
    // path as a template that could not be read.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_discarded()) return FromTemplate(doc);
  }
  engine::Log::Error("sdk", "request layer: no readable template at %.*s, default servers",
                     static_cast<int>(_path.size()), _path.data());
  NetSettings s;
  ApplyOverrides(s);
  return s;
}

void NetSettings::ApplyOverrides(NetSettings& _settings) {
  ReadAll(
      _settings, [](const char* _name) { return engine::Config::GetString(_name); },
      [](const char* _name) { return engine::Config::GetNumber(_name); });
  // Must come before the loop below, because IsAllowedEndpoint reads this flag.
  if (const std::optional<bool> allow = engine::Config::GetBool("m_allowLoopbackHttp")) {
    _settings.m_allowLoopbackHttp = *allow;
  }
  const std::pair<const char*, std::string*> endpoints[] = {
      {"_URL_QURATOR", &_settings._URL_QURATOR},
      {"_URL_QURATOR_RESERVE", &_settings._URL_QURATOR_RESERVE},
      {"_URL_SESSION", &_settings._URL_SESSION},
      {"_URL_EVENT", &_settings._URL_EVENT},
      {"_URL_CRASH_REPORT", &_settings._URL_CRASH_REPORT},
      {"_URL_EVENTS", &_settings._URL_EVENTS}};
  for (const auto& [name, url] : endpoints) {
    if (url->empty() || _settings.IsAllowedEndpoint(*url)) continue;
    // The address is not logged: it is the setting's, and the line names the setting.
    engine::Log::Warning("sdk",
                         "request layer: %s is not https (plain http only to this machine, with "
                         "m_allowLoopbackHttp): that server is not used",
                         name);
    url->clear();
  }
}

bool NetSettings::IsAllowedEndpoint(std::string_view _url) const {
  const auto startsWith = [&_url](std::string_view _prefix) {
    if (_url.size() < _prefix.size()) return false;
    for (std::size_t i = 0; i < _prefix.size(); ++i) {
      // Only the address is lowered, so the prefixes must be given in lower case. The cast keeps
      // bytes above 127 from reaching tolower as negative values.
      if (std::tolower(static_cast<unsigned char>(_url[i])) != _prefix[i]) return false;
    }
    return true;
  };
  if (startsWith("https://")) return true;
  if (!startsWith("http://") || !m_allowLoopbackHttp) return false;
  std::string_view host = _url.substr(7);
  host = host.substr(0, host.find_first_of("/?#"));
  // Whatever stands before the last '@' is user information, not the host: "localhost@other" is
  // judged as "other".
  if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) {
    host.remove_prefix(at + 1);
  }
  // An IPv6 host contains colons itself, so it is handled before the port is cut at the first ':'.
  // "[::1]" and "[::1]:8080" pass, "[::1]x" does not.
  if (!host.empty() && host.front() == '[') {
    return host.starts_with("[::1]") && (host.size() == 5 || host[5] == ':');
  }
  return UrlJoin::IsLoopbackHost(host.substr(0, host.find(':')));
}

}  // namespace Vemu
