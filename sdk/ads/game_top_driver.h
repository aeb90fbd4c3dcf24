#pragma once
// The game top's own driver until its showing scenario takes over: the game-top ad unit of the
// game offers network (9), serving the stored game-top queue of the last configuration or, when
// there is none (first start, offline), the queue bundled with the program
// ("Vemu/GameTop/gameTop.json", pictures in the resources). It loads one game at random through
// LoaderGameTop and shows it while the start screen asks for it, in kids mode only; a game that
// fails to load is followed by another after a growing pause (2, 4, ... up to 60 seconds), so one
// bad icon never disables the widget. It reports one showing and one click event per action.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/base/rule_cross_data.h"
#include "sdk/seam/dl_on_done.h"
#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

class LoaderGameTop;

class GameTopDriver final : public IOnClientAdUnit {
 public:
  static constexpr const char* kBundledPath = "Vemu/GameTop/gameTop.json";
  static constexpr float kMaxRetrySeconds = 60.0f;

  GameTopDriver();
  ~GameTopDriver() override;

  [[nodiscard]] static GameTopDriver& Instance();

  void Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish);
  void Hide();

  // The games of a game-top queue in the answer format ({"A": 3, "R": [...]}); empty when it
  // cannot be read.
  [[nodiscard]] static std::vector<RuleCrossData> ReadQueue(const std::string& _json);
  // The list to serve: the stored one, else the bundled one (with its own domains).
  void LoadList();
  [[nodiscard]] const std::vector<RuleCrossData>& games() const { return ml_games; }
  [[nodiscard]] float retrySeconds() const { return m_retrySeconds; }
  // Forgets everything (tests).
  void Reset();

  // IOnClientAdUnit.
  void OnLoaded() override;
  void OnFailedToLoad(int _errorCode, const std::string& _errorMessage) override;
  void OnShowing() override;
  void OnClicked() override;
  void OnClosed() override {}
  void OnDestroy() override {}
  void OnRewarded() override {}

 private:
  void LoadNext();
  [[nodiscard]] bool CanShow() const;
  // After a failure: the next game once the pause is over, if this is still the latest failure.
  static engine::Routine IERetry(std::weak_ptr<int> _alive, int _generation, float _seconds);

  std::unique_ptr<LoaderGameTop> mc_loader;
  std::vector<RuleCrossData> ml_games;
  std::string m_domenUrlImage;
  std::string m_domenUrlClick;
  DL_OnBeforeShowing mDL_onBeforeShowing;
  DL_OnDone mDL_onFinish;
  int m_next = -1;
  int m_failures = 0;
  float m_retrySeconds = 0.0f;
  int m_retryGeneration = 0;
  bool m_isListLoaded = false;
  bool m_isLoading = false;
  bool m_isLoaded = false;
  bool m_wantShow = false;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Vemu
