/*
 * Keeps the SDK's lasting settings in Preferences. Nothing is cached here: getters read the store
 * on every call, and setters write to it, mostly followed by Flush. The constructor fills in the
 * defaults once, marked by mk_dbLocalVersion, so Create has to run before the getters can count on
 * them.
 */
#include "sdk/net/db_local.h"

#include <algorithm>
#include <memory>

#include "engine/prefs/preferences.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/net/unix_clock.h"

namespace Vemu {
namespace {

using engine::Preferences;

// Hands the store to its background writer; returns at once.
void Flush() {
  Preferences::Save();
}

// The object in the slot, owned here; emptied by Destroy or SdkSlots::ResetAll.
std::unique_ptr<dbLocal>& OwneddbLocal() {
  static std::unique_ptr<dbLocal> owned;
  return owned;
}

}  // namespace

dbLocal* dbLocal::mi_this = nullptr;

void dbLocal::Create() {
  if (mi_this != nullptr) return;
  // The static unique_ptr owns the object, while mi_this is only the pointer others look it up by;
  // Destroy has to clear both.
  OwneddbLocal().reset(new dbLocal());
  mi_this = OwneddbLocal().get();
  SdkSlots::Track(&mi_this, &dbLocal::Destroy);
}

void dbLocal::Destroy() {
  SdkSlots::Forget(&mi_this);
  OwneddbLocal().reset();
  mi_this = nullptr;
}

dbLocal::dbLocal() {
  // Only the presence of the marker counts, not its value; once it is there, stored settings are
  // never reset to the defaults.
  if (Preferences::HasKey(mk_dbLocalVersion)) return;
  // The defaults first and the marker last, handed to the writer in one snapshot: a kill at any
  // moment leaves either no marker (and the defaults are written again) or the marker with
  // everything it vouches for.
  Preferences::SetInt(mk_sessionPeriod, 13);
  Preferences::SetInt(mk_videoVolume, 21);
  // Only these three types get default rules; for another type GetScenarioRules gives "" until
  // some are set.
  for (const auto& [type, rules] : {std::pair{EAdUnitType::_BANNER, kScenarioBanner},
                                    std::pair{EAdUnitType::_INTERSTITIAL, kScenarioInterstitial},
                                    std::pair{EAdUnitType::_REWARD, kScenarioReward}}) {
    Preferences::SetString(ScenarioKey(type), rules);
  }
  // A negative maximum means no limit, so _isRewardAvailable says yes before it looks at the two
  // values below. The 55 counts only once a limit is set, and SetRewardData replaces all three
  // together.
  Preferences::SetInt(mk_rewardCountPerDayMax, -1);
  Preferences::SetInt(mk_rewardCountShowing24, 55);
  Preferences::SetInt(mk_rewardNextShowAvailable, 0);
  Preferences::SetInt(mk_dbLocalVersion, 0);
  Flush();
}

// One entry per ad unit type, its key being the common prefix plus the type's text; changing
// either would leave rules already stored out of reach.
std::string dbLocal::ScenarioKey(EAdUnitType::E _eAdUnitType) {
  return std::string(mk_scenarioRules) + EAdUnitType::GetString(_eAdUnitType);
}

bool dbLocal::_firstStart() const {
  return !Preferences::HasKey(mk_isFirstStart);
}

void dbLocal::_firstStart(bool _value) {
  (void)_value;  // the flag only ever goes from true to false
  // _firstStart() tests whether the key exists, not what it holds, so any call ends the first
  // start, even one with true.
  Preferences::SetInt(mk_isFirstStart, 0);
}

std::string dbLocal::_clientID() const {
  return Preferences::GetString(mk_clientID, "");
}
void dbLocal::_clientID(std::string_view _value) {
  Preferences::SetString(mk_clientID, _value);
}

int dbLocal::_sessionPeriod() const {
  // Clamped on reading as well as on writing, because the constructor stores its 13 without
  // comparing it with the minimum.
  return std::max(Preferences::GetInt(mk_sessionPeriod, kSessionPeriodMin), kSessionPeriodMin);
}

void dbLocal::_sessionPeriod(int _value) {
  Preferences::SetInt(mk_sessionPeriod, std::max(_value, kSessionPeriodMin));
  Flush();
}

int dbLocal::_videoVolume() const {
  // The fallback repeats the constructor's default, so the two should be changed together.
  return Preferences::GetInt(mk_videoVolume, 21);
}

void dbLocal::_videoVolume(int _value) {
  Preferences::SetInt(mk_videoVolume, _value);
  Flush();
}

std::string dbLocal::_domenUrlClick() const {
  return Preferences::GetString(mk_domenUrlClick);
}
void dbLocal::_domenUrlClick(std::string_view _value) {
  Preferences::SetString(mk_domenUrlClick, _value);
  Flush();
}

std::string dbLocal::_domenUrlImage() const {
  return Preferences::GetString(mk_domenUrlImage);
}
void dbLocal::_domenUrlImage(std::string_view _value) {
  Preferences::SetString(mk_domenUrlImage, _value);
  Flush();
}

std::string dbLocal::_domenUrlVideo() const {
  return Preferences::GetString(mk_domenUrlVideo);
}
void dbLocal::_domenUrlVideo(std::string_view _value) {
  Preferences::SetString(mk_domenUrlVideo, _value);
  Flush();
}

std::string dbLocal::GetScenarioRules(EAdUnitType::E _eAdUnitType) const {
  return Preferences::GetString(ScenarioKey(_eAdUnitType), "");
}

void dbLocal::SetScenarioRules(EAdUnitType::E _eAdUnitType, std::string_view _scenarioRules) {
  // Empty rules leave the stored ones in force instead of erasing them.
  if (_scenarioRules.empty()) return;
  Preferences::SetString(ScenarioKey(_eAdUnitType), _scenarioRules);
  Flush();
}

void dbLocal::SetRewardData(int _countPerDayMax, int _rewardCountShowing24,
                            int _rewardNextShowAvailable) {
  Preferences::SetInt(mk_rewardCountPerDayMax, _countPerDayMax);
  Preferences::SetInt(mk_rewardCountShowing24, _rewardCountShowing24);
  Preferences::SetInt(mk_rewardNextShowAvailable, _rewardNextShowAvailable);
  // One Flush after all three, so that the limit, the count and the time are handed over together.
  Flush();
}

bool dbLocal::_isRewardAvailable() const {
  const int perDayMax = Preferences::GetInt(mk_rewardCountPerDayMax, -1);
  if (perDayMax < 0) return true;
  // With a maximum of 5, a count of 4 goes on to the time check and a count of 5 is refused; a
  // maximum of 0 refuses even a count of 0.
  if (Preferences::GetInt(mk_rewardCountShowing24, 0) >= perDayMax) return false;
  // Available once the next-show time has come: now at or after it.
  return _isRewardTimeOk() <= 0;
}

// Gives seconds rather than a yes or no: with the next show at 1000 and the clock at 990 it is 10,
// still to wait; at 1000 it is 0 and the reward is available. An unset time counts as 0, long
// past.
int dbLocal::_isRewardTimeOk() const {
  return UnixClock::Difference(Preferences::GetInt(mk_rewardNextShowAvailable, 0),
                               UnixClock::GetUnixTimeStampSeconds());
}

}  // namespace Vemu
