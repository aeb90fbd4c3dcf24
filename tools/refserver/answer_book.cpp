/*
 * Maps request paths to commands and builds the normal answer for each. Find looks at the path
 * alone and leaves the method for the caller to compare; Make then branches on the route's command
 * to creative bytes, a small HTML page, a JSON data file, an event count or an empty object. The
 * building methods share the data folder and the server's own address, which they read without a
 * lock, so SetSelf has to come before requests are served.
 */
#include "tools/refserver/answer_book.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "engine/core/log.h"

namespace refserver {
namespace {

constexpr std::string_view kReservePrefix = "/stat/init/";

constexpr std::array<Route, 18> kRoutes{{
    {"GET", "/i/", "_CREATIVE_ICON", false},
    {"GET", "/s/", "_CREATIVE_SCREEN", false},
    {"GET", "/v/", "_CREATIVE_VIDEO", false},
    {"GET", "/c/", "_CLICK", false},
    {"POST", "/api/init", "_QURATOR_INIT", true},
    {"POST", "/api/gs", "_QURATOR_SCENARIO_GET", true},
    {"GET", kReservePrefix, "_QURATOR_RESERVE", true},
    {"POST", "/api/session", "_SESSION_TIME", false},
    {"POST", "/api/install", "_EVENT_INSTALL", false},
    {"POST", "/api/ETRateApp", "_EVENT_RATE_APP", false},
    {"POST", "/api/ETAdLoaded", "_EVENT_ON_LOADED", false},
    {"POST", "/api/ETLoadFailed", "_EVENT_LOAD_FAILED", false},
    {"POST", "/api/ETShow", "_EVENT_SHOWING", false},
    {"POST", "/api/ETShowError", "_EVENT_SHOW_ERROR", false},
    {"POST", "/api/ETClick", "_EVENT_CLICK", false},
    {"POST", "/api/ETReward", "_EVENT_REWARD", false},
    {"POST", "/report", "_CRASH_REPORT", false},
    {"POST", "/api/events", "_EVENTS", false},
}};

// "/stat/init/<store type number>/<ads account id>"
bool IsReservePath(std::string_view path) {
  static const std::regex pattern(R"(^/stat/init/[0-9]+/[^/]+$)");
  return std::regex_match(path.begin(), path.end(), pattern);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives no value while an empty one gives "", so FromFile turns to
  // its fallback only for the former.
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

AnswerBook::AnswerBook(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {}

std::optional<Route> AnswerBook::Find(std::string_view path) {
  for (const Route& route : kRoutes) {
    // A three-character path ending in a slash is a prefix: "/i/a.png" finds "/i/", and the rest
    // of the path is checked later, in Creative or Make. The reserve has a pattern of its own, and
    // other entries must match whole.
    if (route.path.size() == 3 && route.path.back() == '/') {
      if (path.starts_with(route.path)) return route;
    } else if (route.path == kReservePrefix) {
      if (IsReservePath(path)) return route;
    } else if (route.path == path) {
      return route;
    }
  }
  return std::nullopt;
}

bool AnswerBook::IsCreativeName(std::string_view name) {
  static const std::regex pattern(R"(^[A-Za-z0-9_-]{1,64}\.(png|mp4)$)");
  return std::regex_match(name.begin(), name.end(), pattern);
}

Answer AnswerBook::Creative(std::string_view path) const {
  // "/i/name.png": the folder letter, then a name that can never leave the folder.
  const std::string folder(path.substr(1, 1));
  // substr throws on a path shorter than three characters, which the prefix match in Find rules
  // out. The name check allows one dot and no slash, so "../a.png" and "a.b.png" both get the 404.
  const std::string_view name = path.substr(3);
  if (!IsCreativeName(name)) return {404, R"({"E":"no such creative"})", false, {}};
  std::optional<std::string> bytes = ReadFile(m_dataDir / "creatives" / folder / std::string(name));
  if (!bytes) return {404, R"({"E":"no such creative"})", false, {}};
  return {200, std::move(*bytes), false, name.ends_with(".png") ? "image/png" : "video/mp4"};
}

Answer AnswerBook::Make(const Route& route, const RecordedRequest& request) const {
  const std::string_view command = route.command;
  if (command.starts_with("_CREATIVE")) return Creative(request.path);
  if (command == "_CLICK") {
    // The id is written into the page unescaped, so this pattern also keeps characters such as "<"
    // and "&" out of the HTML.
    static const std::regex id(R"(^/c/[A-Za-z0-9_-]{1,64}$)");
    if (!std::regex_match(request.path, id)) return {404, R"({"E":"no such page"})", false, {}};
    return {200,
            "<!doctype html><title>Store page</title><p>The store page of " +
                request.path.substr(3) + " (reference server).</p>",
            false, "text/html"};
  }
  if (command == "_QURATOR_INIT") return FromFile("init.json", "", true);
  if (command == "_QURATOR_RESERVE") return FromFile("reserve.json", "init.json", true);
  if (command == "_QURATOR_SCENARIO_GET") {
    // The ad unit type picks a file of its own when there is one. Only a small integer is ever
    // put into a file name, so the field cannot reach outside the data folder.
    static const std::regex number(R"(^-?[0-9]{1,3}$)");
    const FormField* type = request.Field("AdTypeId");
    std::string own;
    // "3" leads to scenario_3.json and "-1" to scenario_-1.json; an absent field, a value like
    // "1000" or a file that does not exist leaves `own` empty and selects scenario.json.
    if (type != nullptr && std::regex_match(type->value, number)) {
      own = "scenario_" + type->value + ".json";
      if (!std::filesystem::exists(m_dataDir / own)) own.clear();
    }
    return own.empty() ? FromFile("scenario.json", "", true) : FromFile(own, "", true);
  }
  if (command == "_EVENT_REWARD") return FromFile("reward.json", "", false);
  if (command == "_EVENT_RATE_APP") return FromFile("rate.json", "", false);
  if (command == "_EVENTS") {
    const FormField* batch = request.Field("D");
    const int count = batch != nullptr ? CountEvents(batch->value) : 0;
    return {200, nlohmann::json{{"Result", count}}.dump(), false, {}};
  }
  return {200, "{}", false, {}};
}

int AnswerBook::CountEvents(std::string_view batch) {
  // With exceptions off, bad input gives a discarded value, which is not an array and so falls
  // through to the text scan.
  const nlohmann::json parsed = nlohmann::json::parse(batch, nullptr, false);
  if (parsed.is_array()) return static_cast<int>(parsed.size());
  int count = 0;
  // In [{"U0":"a"b"},{"U0":"c"}] the stray quote breaks the JSON, yet the marker occurs twice and
  // the count is 2.
  for (std::size_t at = batch.find("{\"U0\":"); at != std::string_view::npos;
       at = batch.find("{\"U0\":", at + 1)) {
    ++count;
  }
  return count;
}

Answer AnswerBook::FromFile(const std::string& name, const std::string& fallback, bool gzip) const {
  std::optional<std::string> text = ReadFile(m_dataDir / name);
  if (!text && !fallback.empty()) text = ReadFile(m_dataDir / fallback);
  if (!text) {
    engine::Log::Error("refserver", "data file %s is missing in %s", name.c_str(),
                       m_dataDir.string().c_str());
    return {500, R"({"E":"reference server: data file missing"})", false, {}};
  }
  if (nlohmann::json::parse(*text, nullptr, false).is_discarded()) {
    // Served as it stands (the file is the answer), but a broken edit should not look like a
    // client fault.
    engine::Log::Warning("refserver", "data file %s is not valid JSON", name.c_str());
  }
  for (std::size_t at = text->find("$SELF"); at != std::string::npos && !m_self.empty();
       at = text->find("$SELF", at + m_self.size())) {
    text->replace(at, 5, m_self);
  }
  return {200, std::move(*text), gzip, {}};
}

}  // namespace refserver
