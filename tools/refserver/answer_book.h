#pragma once
// The reference server's knowledge of the protocol: which method and path name which command, and
// what each answers. Answers the client reads come from editable JSON files in the data folder,
// read again for every request so that an edit takes effect at once:
//
//   POST /api/init            init.json                 gzip
//   POST /api/gs              scenario_<AdTypeId>.json, else scenario.json   gzip
//   GET  /stat/init/<s>/<id>  reserve.json, else init.json                    gzip
//   POST /api/ETReward        reward.json
//   POST /api/ETRateApp       rate.json
//   POST /api/events          {"Result": n}, n = the events in the batch's "D"
//   POST /api/session, /api/install, /api/ETAdLoaded, /api/ETLoadFailed, /api/ETShow,
//        /api/ETShowError, /api/ETClick, /report     {} (the client does not read these)
//   GET  /i/<name>, /s/<name>, /v/<name>   the house creatives' icons, pictures and videos from
//        creatives/i|s|v/ (names of [A-Za-z0-9_-] and ".png" or ".mp4" only; 404 otherwise)
//   GET  /c/<id>              the click-through: a small page standing in for the store page
//
// In the configuration answers "$SELF" stands for the server's own address, so the creatives'
// image, click and video domains point at the server itself.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/refserver/request_log.h"

namespace refserver {

struct Route {
  std::string_view method;   // "GET" or "POST"
  std::string_view path;     // exact, or a prefix ending in "/" for the reserve
  std::string_view command;  // the client's name of the command, for the log
  bool gzip = false;         // the answer is gzip-compressed
};

struct Answer {
  int status = 200;
  std::string text;  // before compression
  bool gzip = false;
  std::string contentType;  // empty: JSON
};

class AnswerBook {
 public:
  explicit AnswerBook(std::filesystem::path dataDir);

  // The route of a path, whatever the method; empty for a path of no command.
  [[nodiscard]] static std::optional<Route> Find(std::string_view path);
  // The normal answer to a request on that route; status 500 when its data file is missing.
  [[nodiscard]] Answer Make(const Route& route, const RecordedRequest& request) const;
  // Events in an analytics batch's "D": the array's length when it is JSON, else the number of
  // event objects in it (event texts are inserted unescaped, so a batch need not be valid JSON).
  [[nodiscard]] static int CountEvents(std::string_view batch);

  [[nodiscard]] const std::filesystem::path& DataDir() const { return m_dataDir; }
  // The server's own address ("http://127.0.0.1:8787"), put in for "$SELF"; set before serving.
  void SetSelf(std::string base) { m_self = std::move(base); }
  // Whether a creative's file name is one the server serves ([A-Za-z0-9_-]{1,64}.png|.mp4).
  [[nodiscard]] static bool IsCreativeName(std::string_view name);

 private:
  [[nodiscard]] Answer FromFile(const std::string& name, const std::string& fallback,
                                bool gzip) const;
  [[nodiscard]] Answer Creative(std::string_view path) const;
  std::filesystem::path m_dataDir;
  std::string m_self;
};

}  // namespace refserver
