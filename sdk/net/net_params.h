#pragma once
// The form fields of every request, in the order the servers expect them, built from the device
// information and the request's own values. Pure functions: the request layer reads the current
// values (device record, ads facade) and hands them in, so each list can be checked on its own.
// A field whose value is the empty text is left out of the request.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_request.h"
#include "sdk/seam/e_content_rating.h"

namespace Vemu {

class IDevInfo;

using PostParams = std::vector<engine::HttpFormField>;

// What every request reads besides the device record.
struct NetParamsContext {
  bool _isTesting = false;
  EContentRating _eContentRating = EContentRating::_CHILDREN;
  std::string _sdkVersion;
  bool _isKidsMode = true;
};

// The values of one ad event, as the scenarios and ad units report them.
struct NetAdEvent {
  int _adNetworkId = -99;
  int _adTypeId = -99;
  int _adPriceLevel = -99;
  std::string _vemuAdId;
  std::int64_t _time = 0;  // GetTime
};

class NetParams {
 public:
  NetParams() = delete;

  // Appends the field unless its value is empty; the int form writes the decimal text.
  static void AddPostParams(PostParams& _postParams, std::string_view _key,
                            std::string_view _value);
  static void AddPostParams(PostParams& _postParams, std::string_view _key, std::int64_t _value);

  // "Bundle", "GAID", "GaidType", "OSint": the start of every list.
  [[nodiscard]] static PostParams GetDefaultParams(const IDevInfo& _devInfo);

  // Configuration init (with the type list; "" leaves it out) and scenario fetch (without).
  [[nodiscard]] static PostParams QuratorInit(const IDevInfo& _devInfo,
                                              const NetParamsContext& _context, int _adTypeId,
                                              std::string_view _adTypeList, int _isQueueReset);
  [[nodiscard]] static PostParams QuratorScenarioGet(const IDevInfo& _devInfo,
                                                     const NetParamsContext& _context,
                                                     int _adTypeId, int _isQueueReset);
  [[nodiscard]] static PostParams Install(const IDevInfo& _devInfo,
                                          const NetParamsContext& _context,
                                          std::string_view _installRefferer);
  [[nodiscard]] static PostParams SessionTime(const IDevInfo& _devInfo,
                                              const NetParamsContext& _context, int _sessionTime);
  // The fields common to the ad events; each event then adds its own (AddPostParams).
  [[nodiscard]] static PostParams SendEventDefault(const IDevInfo& _devInfo,
                                                   const NetParamsContext& _context,
                                                   const NetAdEvent& _event);
  [[nodiscard]] static PostParams CrashReport(const IDevInfo& _devInfo,
                                              const NetParamsContext& _context,
                                              std::string_view _crashDetails,
                                              std::string_view _report, std::int64_t _time);
  [[nodiscard]] static PostParams Events(const IDevInfo& _devInfo, std::string_view _uId,
                                         std::string_view _data);

  // One analytics event: {"U0":..,"U1":..,"U2":..,"U3":"<value>","T":<ms>} with no spaces. The
  // texts are written as JSON strings (quotes, backslashes and control characters escaped; bytes
  // that are not UTF-8 become U+FFFD), and the value with a decimal point in every locale.
  [[nodiscard]] static std::string EventText(std::string_view _name, std::string_view _subName,
                                             std::string_view _extra, float _value,
                                             std::int64_t _unixTimeMs);
  // "[" + the event texts joined by "," + "]".
  [[nodiscard]] static std::string EventsData(const std::vector<std::string>& _events);

  // The "T" of ad events and crash reports: seconds since start times 1 000 000 as a 32-bit float,
  // as a 64-bit integer (clamped; an infinite or undefined product gives the smallest one).
  [[nodiscard]] static std::int64_t GetTime(double _secondsSinceStart);
  // The shortest decimal text that reads back as the same float ("1.5", "3", "1e+20").
  [[nodiscard]] static std::string FloatText(float _value);
};

}  // namespace Vemu
