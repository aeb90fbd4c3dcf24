#include "sdk/net/net_params.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "sdk/net/i_dev_info.h"
#include "sdk/net/keys.h"
#include "sdk/net/saturate.h"

namespace Vemu {
namespace {

// A JSON string literal of any bytes: invalid UTF-8 is replaced rather than refused, so that one
// odd event text can never make the whole batch unsendable.
std::string JsonString(std::string_view _text) {
  // The -1 keeps the output on one line and the false leaves valid UTF-8 unescaped. The library's
  // default error handler would throw on invalid UTF-8.
  return nlohmann::json(std::string(_text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The block shared by init and scenario fetch. The test flag is written as "0" rather than left
// empty, so the field is present in both cases.
void AddDeviceAndApp(PostParams& _p, const IDevInfo& _devInfo, const NetParamsContext& _context) {
  NetParams::AddPostParams(_p, Keys::_TEST, _context._isTesting ? "1" : "0");
  NetParams::AddPostParams(_p, Keys::_SDK_VERSION_CODE, _context._sdkVersion);
  NetParams::AddPostParams(_p, Keys::_BUNDLE_CODE, _devInfo.BUNDLE_CODE());
  NetParams::AddPostParams(_p, Keys::_SCREEN_HEIGHT, _devInfo.SCREEN_HEIGHT());
  NetParams::AddPostParams(_p, Keys::_SCREEN_WIDTH, _devInfo.SCREEN_WIDTH());
  NetParams::AddPostParams(_p, Keys::_SCREEN_ORIENTATION, _devInfo.SCREEN_ORIENTATION());
  NetParams::AddPostParams(_p, Keys::_DEVICE_LANGUAGE, _devInfo.DEVICE_LANGUAGE());
  NetParams::AddPostParams(_p, Keys::_OPERATING_SYSTEM_VERSION,
                           _devInfo.OPERATING_SYSTEM_VERSION());
  NetParams::AddPostParams(_p, Keys::_MAKE, _devInfo.MAKE());
  NetParams::AddPostParams(_p, Keys::_MODEL, _devInfo.MODEL());
}

// Year of birth and gender describe the user; they are never sent for a children's audience, nor
// in kids mode whatever rating the servers gave.
void AddUser(PostParams& _p, const IDevInfo& _devInfo, const NetParamsContext& _context) {
  if (_context._isKidsMode || _context._eContentRating == EContentRating::_CHILDREN) return;
  NetParams::AddPostParams(_p, Keys::_YOB, _devInfo.YOB());
  NetParams::AddPostParams(_p, Keys::_GENDER, _devInfo.GENDER());
}

}  // namespace

void NetParams::AddPostParams(PostParams& _postParams, std::string_view _key,
                              std::string_view _value) {
  // Neither the name nor an empty value is sent. A number is never dropped here, since zero
  // arrives as the text "0".
  if (_value.empty()) return;
  _postParams.push_back({std::string(_key), std::string(_value)});
}

void NetParams::AddPostParams(PostParams& _postParams, std::string_view _key, std::int64_t _value) {
  // The decimal text is a std::string, so this call picks the text form above and does not
  // recurse.
  AddPostParams(_postParams, _key, std::to_string(_value));
}

PostParams NetParams::GetDefaultParams(const IDevInfo& _devInfo) {
  PostParams p;
  AddPostParams(p, Keys::_PACKAGE_NAME, _devInfo.PACKAGE_NAME());
  AddPostParams(p, Keys::_CLIENT_ID, _devInfo.CLIENT_ID());
  AddPostParams(p, Keys::_CLIENT_TYPE, _devInfo.CLIENT_TYPE());
  AddPostParams(p, Keys::_STORE_TYPE, _devInfo.STORE_TYPE());
  return p;
}

PostParams NetParams::QuratorInit(const IDevInfo& _devInfo, const NetParamsContext& _context,
                                  int _adTypeId, std::string_view _adTypeList, int _isQueueReset) {
  // The type list goes after all the scenario fields, user fields included. With an empty list the
  // result equals that of a scenario fetch.
  PostParams p = QuratorScenarioGet(_devInfo, _context, _adTypeId, _isQueueReset);
  AddPostParams(p, Keys::_AD_TYPE_LIST, _adTypeList);
  return p;
}

PostParams NetParams::QuratorScenarioGet(const IDevInfo& _devInfo, const NetParamsContext& _context,
                                         int _adTypeId, int _isQueueReset) {
  PostParams p = GetDefaultParams(_devInfo);
  AddDeviceAndApp(p, _devInfo, _context);
  AddPostParams(p, Keys::_AD_TYPE_ID, _adTypeId);
  // Any nonzero value is sent as 1, so 5 and -1 both give "1".
  AddPostParams(p, Keys::_QUEUE_RESET, _isQueueReset != 0 ? 1 : 0);
  AddUser(p, _devInfo, _context);
  return p;
}

PostParams NetParams::Install(const IDevInfo& _devInfo, const NetParamsContext& _context,
                              std::string_view _installRefferer) {
  PostParams p = GetDefaultParams(_devInfo);
  AddPostParams(p, Keys::_SDK_VERSION_CODE, _context._sdkVersion);
  // An empty referrer only removes this field; the rest of the list is still built.
  AddPostParams(p, "UtmRaw", _installRefferer);
  return p;
}

PostParams NetParams::SessionTime(const IDevInfo& _devInfo, const NetParamsContext& _context,
                                  int _sessionTime) {
  PostParams p = GetDefaultParams(_devInfo);
  AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, _devInfo.OPERATING_SYSTEM_VERSION());
  AddPostParams(p, Keys::_BUNDLE_CODE, _devInfo.BUNDLE_CODE());
  AddPostParams(p, Keys::_SESSION_TIME, _sessionTime);
  AddPostParams(p, Keys::_SDK_VERSION_CODE, _context._sdkVersion);
  return p;
}

PostParams NetParams::SendEventDefault(const IDevInfo& _devInfo, const NetParamsContext& _context,
                                       const NetAdEvent& _event) {
  PostParams p = GetDefaultParams(_devInfo);
  // Numbers left at their default are still sent, as "-99"; an empty ad id is left out.
  AddPostParams(p, Keys::_AD_NETWORK_ID, _event._adNetworkId);
  AddPostParams(p, Keys::_AD_PRICE_LEVEL, _event._adPriceLevel);
  AddPostParams(p, Keys::_VEMU_AD_ID, _event._vemuAdId);
  AddPostParams(p, Keys::_BUNDLE_CODE, _devInfo.BUNDLE_CODE());
  AddPostParams(p, Keys::_AD_TYPE_ID, _event._adTypeId);
  AddPostParams(p, Keys::_TIME, _event._time);
  AddPostParams(p, Keys::_SDK_VERSION_CODE, _context._sdkVersion);
  return p;
}

PostParams NetParams::CrashReport(const IDevInfo& _devInfo, const NetParamsContext& _context,
                                  std::string_view _crashDetails, std::string_view _report,
                                  std::int64_t _time) {
  PostParams p = GetDefaultParams(_devInfo);
  AddPostParams(p, Keys::_SDK_VERSION_CODE, _context._sdkVersion);
  AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, _devInfo.OPERATING_SYSTEM_VERSION());
  AddPostParams(p, Keys::_MAKE, _devInfo.MAKE());
  AddPostParams(p, Keys::_MODEL, _devInfo.MODEL());
  AddPostParams(p, Keys::_BUNDLE_CODE, _devInfo.BUNDLE_CODE());
  // Both texts go in unchanged, so any replacement of characters must be done by the caller.
  AddPostParams(p, Keys::_CRASH_DETAILS, _crashDetails);
  AddPostParams(p, Keys::_CRASH_REPORT, _report);
  AddPostParams(p, Keys::_TIME, _time);
  return p;
}

PostParams NetParams::Events(const IDevInfo& _devInfo, std::string_view _uId,
                             std::string_view _data) {
  PostParams p = GetDefaultParams(_devInfo);
  AddPostParams(p, Keys::_BUNDLE_CODE, _devInfo.BUNDLE_CODE());
  AddPostParams(p, Keys::_UID, _uId);
  // Expects the finished array text. An array without events is "[]", which is not empty and so is
  // still sent.
  AddPostParams(p, Keys::_DATA, _data);
  return p;
}

std::string NetParams::EventText(std::string_view _name, std::string_view _subName,
                                 std::string_view _extra, float _value, std::int64_t _unixTimeMs) {
  // Written by hand to fix the key order and leave out spaces. For "a", "b", "", 1.5 and 1000 the
  // result is {"U0":"a","U1":"b","U2":"","U3":"1.5","T":1000}; an empty text keeps its key.
  std::string text = "{\"U0\":";
  text += JsonString(_name);
  text += ",\"U1\":";
  text += JsonString(_subName);
  text += ",\"U2\":";
  text += JsonString(_extra);
  text += ",\"U3\":";
  // Quoted because a float can also print as "nan" or "inf", which are not valid JSON numbers.
  text += JsonString(FloatText(_value));
  text += ",\"T\":";
  text += std::to_string(_unixTimeMs);
  text += '}';
  return text;
}

// The texts are inserted without escaping or checking, so each must already be complete JSON. One
// malformed entry would spoil the whole array.
std::string NetParams::EventsData(const std::vector<std::string>& _events) {
  std::string data = "[";
  for (std::size_t i = 0; i < _events.size(); ++i) {
    if (i > 0) data += ',';
    data += _events[i];
  }
  data += ']';
  return data;
}

std::int64_t NetParams::GetTime(double _secondsSinceStart) {
  // A double beyond float's range has no float value (converting it is undefined): it becomes the
  // infinity it rounds toward, as the float arithmetic would give.
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  // An undefined input fails all three tests below and keeps this value, which then carries
  // through the product.
  float seconds = std::numeric_limits<float>::quiet_NaN();
  if (_secondsSinceStart > kFloatMax) {
    seconds = std::numeric_limits<float>::infinity();
  } else if (_secondsSinceStart < -kFloatMax) {
    seconds = -std::numeric_limits<float>::infinity();
  } else if (!std::isnan(_secondsSinceStart)) {
    seconds = static_cast<float>(_secondsSinceStart);
  }
  // The float product is coarse: 1.5 gives 1500000 exactly, but 1000.1 gives 1000099968, because
  // floats of that size are 64 apart. A large finite input can also overflow to infinity here.
  const float product = seconds * 1000000.0f;
  return SaturateCast<std::int64_t>(product, std::numeric_limits<std::int64_t>::min());
}

std::string NetParams::FloatText(float _value) {
  // The shortest form of a float fits well within 64 characters, so the error code is not
  // examined. No terminator is written, hence the string is built from the end pointer.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, _value);
  return std::string(buffer, result.ptr);
}

}  // namespace Vemu
