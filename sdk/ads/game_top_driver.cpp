/*
 * Loads one house game and shows it once Show is in force and kids mode is on. Show, OnLoaded and
 * the retry coroutine each check CanShow afresh, so whichever comes last takes the next step. The
 * loading flags and m_retrySeconds tell them what is already under way, and m_retryGeneration
 * outdates pauses that no longer count.
 */
#include "sdk/ads/game_top_driver.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "sdk/ads/game_top_list.h"
#include "sdk/ads/loader_game_top.h"
#include "sdk/base/e_ad_network_type.h"
#include "sdk/base/e_ad_unit_price.h"
#include "sdk/base/e_ad_unit_type.h"
#include "sdk/base/t_queue_ad_unit.h"
#include "sdk/base/umtd.h"
#include "sdk/net/db_local.h"
#include "sdk/net/net_request.h"
#include "sdk/seam/i_rodo_zor.h"

namespace Vemu {

GameTopDriver::GameTopDriver() : mc_loader(std::make_unique<LoaderGameTop>(*this)) {}

GameTopDriver::~GameTopDriver() = default;

GameTopDriver& GameTopDriver::Instance() {
  static GameTopDriver driver;
  return driver;
}

std::vector<RuleCrossData> GameTopDriver::ReadQueue(const std::string& _json) {
  std::vector<RuleCrossData> games;
  const std::optional<nlohmann::json> json = engine::JsonFields::Parse(_json);
  // Unreadable text, another ad type and a missing rule list all give an empty result, which
  // LoadList takes as the sign to use the bundled queue.
  if (!json || !json->is_object()) return games;
  const TQueueAdUnit queue = TQueueAdUnit::Read(engine::JsonFields(*json));
  if (queue.A != EAdUnitType::_GAME_TOP || !queue.R) return games;
  for (const TRules& rule : *queue.R) {
    RuleCrossData game;
    game.SetDataFromGameTop(rule);
    games.push_back(std::move(game));
  }
  return games;
}

void GameTopDriver::LoadList() {
  // Set before anything is read, so that an empty outcome is not read again at each Show.
  m_isListLoaded = true;
  m_domenUrlImage.clear();
  m_domenUrlClick.clear();
  if (const IdbLocal* store = dbLocal::_this()) {
    ml_games = ReadQueue(store->GetScenarioRules(EAdUnitType::_GAME_TOP));
  }
  if (ml_games.empty()) {
    if (const std::optional<std::string> text = engine::Resources::ReadText(kBundledPath)) {
      ml_games = ReadQueue(*text);
      if (const std::optional<nlohmann::json> json = engine::JsonFields::Parse(*text)) {
        // Only the bundled queue brings its own domains; with a stored queue both stay empty,
        // which stands for the configured ones.
        m_domenUrlImage = json->value("P", std::string());
        m_domenUrlClick = json->value("RD", std::string());
      }
    }
  }
  mc_loader->SetDomenUrlImage(m_domenUrlImage);
  // Set field by field because Show has already put its callback into this shared list; replacing
  // the whole object would lose it.
  GameTopList& list = GameTopList::Current();
  list.ml_games = ml_games;
  list.m_domenUrlImage = m_domenUrlImage;
  list.m_domenUrlClick = m_domenUrlClick;
}

bool GameTopDriver::CanShow() const {
  const IRodoZor* ads = IRodoZor::_this();
  return m_wantShow && ads != nullptr && ads->_isKidsMode();
}

void GameTopDriver::Show(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) {
  mDL_onBeforeShowing = std::move(_onBeforeShowing);
  mDL_onFinish = std::move(_onFinish);
  GameTopList::Current().mDL_onBeforeShowing = mDL_onBeforeShowing;
  m_wantShow = true;
  if (!m_isListLoaded) LoadList();
  if (!CanShow()) return;  // the callbacks wait for Hide
  if (m_isLoaded) {
    mc_loader->Show(0);
  } else if (!m_isLoading && m_retrySeconds <= 0.0f) {
    LoadNext();
  }
}

void GameTopDriver::Hide() {
  m_wantShow = false;
  mc_loader->Hide();
  GameTopList::Current().mDL_onBeforeShowing = nullptr;
  mDL_onBeforeShowing = nullptr;
  // Taken out of the member before the call, so that a callback which calls Show again does not
  // have its new callbacks wiped.
  DL_OnDone onFinish = std::move(mDL_onFinish);
  mDL_onFinish = nullptr;
  if (onFinish) onFinish();
}

void GameTopDriver::LoadNext() {
  if (ml_games.empty()) return;
  const int count = static_cast<int>(ml_games.size());
  // The first pick is random, later ones go round the list in order: with 5 games, 3 is followed
  // by 4 and then by 0.
  m_next = m_next < 0 ? engine::Random::Range(0, count - 1) : (m_next + 1) % count;
  m_isLoading = true;
  m_isLoaded = false;
  mc_loader->Load(EAdNetworkType::_GAME_OFFERS, ml_games[m_next], 0);
}

void GameTopDriver::OnLoaded() {
  m_isLoading = false;
  m_isLoaded = true;
  m_failures = 0;
  m_retrySeconds = 0.0f;
  if (CanShow()) mc_loader->Show(0);
}

void GameTopDriver::OnFailedToLoad(int _errorCode, const std::string&) {
  m_isLoading = false;
  m_isLoaded = false;
  ++m_failures;
  // The shift gives 2, 4, 8, 16 and 32; the sixth failure gives 64, cut to 60. Capping the
  // exponent at 6 keeps the shift from overflowing after many failures.
  m_retrySeconds = std::min(kMaxRetrySeconds, static_cast<float>(1 << std::min(m_failures, 6)));
  engine::Log::Warning("sdk", "game top: game %d failed (%d); the next in %.0f s", m_next,
                       _errorCode, static_cast<double>(m_retrySeconds));
  const int generation = ++m_retryGeneration;
  UMTD::Enqueue(IERetry(m_alive, generation, m_retrySeconds));
}

engine::Routine GameTopDriver::IERetry(std::weak_ptr<int> _alive, int _generation, float _seconds) {
  co_await engine::WaitSeconds{_seconds};
  // Checked before Instance is used, as the wait may outlast the driver.
  if (_alive.expired()) co_return;
  GameTopDriver& self = Instance();
  if (self.m_retryGeneration != _generation) co_return;
  // Zeroed even when nothing may be shown now, so that the next Show can load at once.
  self.m_retrySeconds = 0.0f;
  if (self.CanShow() && !self.m_isLoading) self.LoadNext();
}

void GameTopDriver::OnShowing() {
  if (INetRequest* net = NetRequest::_this()) {
    net->SendEventShowing(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_TOP, EAdUnitPrice::_LOW,
                          0, "");
  }
}

void GameTopDriver::OnClicked() {
  if (INetRequest* net = NetRequest::_this()) {
    net->SendEventClick(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_TOP, EAdUnitPrice::_LOW, 0,
                        "");
  }
}

void GameTopDriver::Reset() {
  mc_loader->Destroy();
  ml_games.clear();
  mDL_onBeforeShowing = nullptr;
  mDL_onFinish = nullptr;
  m_next = -1;
  m_failures = 0;
  m_retrySeconds = 0.0f;
  // Makes a pause that is still waiting end without loading.
  ++m_retryGeneration;
  m_isListLoaded = m_isLoading = m_isLoaded = m_wantShow = false;
  GameTopList::Current() = GameTopList();
}

}  // namespace Vemu
