#pragma once
// The SDK's values that survive a restart, as the rest of the SDK sees them. Every property reads
// or writes the stored-preferences store directly. Main thread only.

#include <string>
#include <string_view>

#include "sdk/base/e_ad_unit_type.h"

namespace Vemu {

class IdbLocal {
 public:
  IdbLocal() = default;
  IdbLocal(const IdbLocal&) = delete;
  IdbLocal& operator=(const IdbLocal&) = delete;
  virtual ~IdbLocal() = default;

  // True until the install has been reported; any write clears it for good.
  [[nodiscard]] virtual bool _firstStart() const = 0;
  virtual void _firstStart(bool _value) = 0;
  [[nodiscard]] virtual std::string _clientID() const = 0;
  virtual void _clientID(std::string_view _value) = 0;
  // Seconds between two session-time reports, never below 10.
  [[nodiscard]] virtual int _sessionPeriod() const = 0;
  virtual void _sessionPeriod(int _value) = 0;
  [[nodiscard]] virtual int _videoVolume() const = 0;
  virtual void _videoVolume(int _value) = 0;
  [[nodiscard]] virtual std::string _domenUrlClick() const = 0;
  virtual void _domenUrlClick(std::string_view _value) = 0;
  [[nodiscard]] virtual std::string _domenUrlImage() const = 0;
  virtual void _domenUrlImage(std::string_view _value) = 0;
  [[nodiscard]] virtual std::string _domenUrlVideo() const = 0;
  virtual void _domenUrlVideo(std::string_view _value) = 0;
  // The fallback showing scenario of an ad unit type; "" when none is stored.
  [[nodiscard]] virtual std::string GetScenarioRules(EAdUnitType::E _eAdUnitType) const = 0;
  virtual void SetRewardData(int _countPerDayMax, int _rewardCountShowing24,
                             int _rewardNextShowAvailable) = 0;
  // No daily cap, or under the cap and the next-show time has come (now at or after it).
  [[nodiscard]] virtual bool _isRewardAvailable() const = 0;
  // The next-show time minus now, in seconds (negative once it has passed), saturated.
  [[nodiscard]] virtual int _isRewardTimeOk() const = 0;
};

}  // namespace Vemu
