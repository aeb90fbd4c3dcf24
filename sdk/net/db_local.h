#pragma once
// The local store: the SDK's advertising and server state in the stored-preferences store, under
// the keys below. The first creation under this store version (no marker "vemu_dbLocal_6.1.1")
// writes the defaults: session period 13, video volume 21, the three fallback scenarios, reward
// data -1 / 55 / 0. A store with the marker is left as it is.
//
// Writes that the table marks as flushed hand the store to its background writer at once
// (Preferences::Save); nothing here waits for the disk. Main thread only.

#include <string>
#include <string_view>

#include "sdk/net/i_db_local.h"

namespace Vemu {

class dbLocal final : public IdbLocal {
 public:
  static constexpr std::string_view mk_dbLocalVersion = "vemu_dbLocal_6.1.1";
  static constexpr std::string_view mk_isFirstStart = "mk_isFirstStart";
  static constexpr std::string_view mk_clientID = "mk_clientID";
  static constexpr std::string_view mk_sessionPeriod = "mk_sessionPeriod";
  static constexpr std::string_view mk_videoVolume = "mk_videoVolume";
  static constexpr std::string_view mk_domenUrlClick = "mk_domenUrlClick";
  static constexpr std::string_view mk_domenUrlImage = "mk_domenUrlImage";
  static constexpr std::string_view mk_domenUrlVideo = "mk_domenUrlVideo";
  // Followed by the ad unit type's text ("Banner").
  static constexpr std::string_view mk_scenarioRules = "mk_scenarioRules_";
  static constexpr std::string_view mk_rewardCountPerDayMax = "mk_rewardCountPerDayMax";
  static constexpr std::string_view mk_rewardCountShowing24 = "mk_rewardCountShowing24";
  static constexpr std::string_view mk_rewardNextShowAvailable = "mk_rewardNextShowAvailable";

  static constexpr int kSessionPeriodMin = 10;

  // The fallback scenarios written at first creation.
  static constexpr std::string_view kScenarioBanner =
      R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":38,"P":2}]})";
  static constexpr std::string_view kScenarioInterstitial =
      R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2}]})";
  static constexpr std::string_view kScenarioReward =
      R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})";

  // Makes the single instance if there is none.
  static void Create();
  [[nodiscard]] static IdbLocal* _this() { return mi_this; }
  // Forgets the instance (tests; the stored values stay).
  static void Destroy();

  [[nodiscard]] bool _firstStart() const override;
  void _firstStart(bool _value) override;
  [[nodiscard]] std::string _clientID() const override;
  void _clientID(std::string_view _value) override;
  // A stored value below the floor (from an older or damaged store) also reads as 10.
  [[nodiscard]] int _sessionPeriod() const override;
  void _sessionPeriod(int _value) override;
  [[nodiscard]] int _videoVolume() const override;
  void _videoVolume(int _value) override;
  [[nodiscard]] std::string _domenUrlClick() const override;
  void _domenUrlClick(std::string_view _value) override;
  [[nodiscard]] std::string _domenUrlImage() const override;
  void _domenUrlImage(std::string_view _value) override;
  [[nodiscard]] std::string _domenUrlVideo() const override;
  void _domenUrlVideo(std::string_view _value) override;
  [[nodiscard]] std::string GetScenarioRules(EAdUnitType::E _eAdUnitType) const override;
  void SetRewardData(int _countPerDayMax, int _rewardCountShowing24,
                     int _rewardNextShowAvailable) override;
  [[nodiscard]] bool _isRewardAvailable() const override;
  [[nodiscard]] int _isRewardTimeOk() const override;

  [[nodiscard]] static std::string ScenarioKey(EAdUnitType::E _eAdUnitType);

 private:
  dbLocal();
  // Only for the defaults: "" is ignored.
  void SetScenarioRules(EAdUnitType::E _eAdUnitType, std::string_view _scenarioRules);

  static dbLocal* mi_this;
};

}  // namespace Vemu
