#pragma once
// The full-screen list of the maker's games (behind the game-top widget): one card per game of
// the game top, in list order, on a scroll list, with a close button. It opens and closes through
// the SDK fader and calls the list's before-showing callback with true and false around it.
//
// The cards are built the first time it opens and kept. Icons come one download at a time,
// only while the list is up: a card without an icon path keeps its placeholder; a failed icon
// is tried again at most kMaxIconTries times, after a growing pause, and the cards after it go
// on meanwhile. An empty list still opens, with its close button.
//
// Template fields (besides AView's): mc_spRenFon, mh_butClosed, mh_transParentScroll,
// mc_scroll, mc_gameTopListItemOR (the card template's resource path).

#include <memory>
#include <string>
#include <vector>

#include "sdk/seam/dl_on_done.h"
#include "sdk/views/a_view.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace Vemu {

class GameTopListItem;
class Scroll;

class ViewGameList final : public AView {
 public:
  static constexpr int kMaxIconTries = 3;
  static constexpr float kFirstRetrySeconds = 2.0f;

  void Load(const engine::FieldReader& _fields) override;
  ~ViewGameList() override;

  void Init() override;
  void OnUpdate() override;
  void Show(DL_OnDone _onPause, DL_OnDone _onFinish);
  void OnClick(AButton& _button) override;
  void SetLanguage() override;
  void SetPortrait() override { LayOut(true); }
  void SetLandscape() override { LayOut(false); }
  [[nodiscard]] AButton* autoplayButton() const override { return mh_butClosed; }

  // Starts the next icon download, if one is due and none runs.
  void LoaderTextures();

  [[nodiscard]] const std::vector<GameTopListItem*>& items() const { return ml_items; }
  [[nodiscard]] Scroll* scroll() const { return mc_scroll; }
  [[nodiscard]] float scrollEnd() const { return m_scrollEnd; }

 private:
  struct IconState {
    int tries = 0;
    float nextTry = 0.0f;
  };
  void Build();
  void LayOut(bool _isPortrait);
  void OnIcon(std::size_t _index, std::shared_ptr<engine::Texture> _texture);

  engine::SpriteRenderer* mc_spRenFon = nullptr;
  AButton* mh_butClosed = nullptr;
  engine::GameObject* mh_transParentScroll = nullptr;
  Scroll* mc_scroll = nullptr;
  std::string mc_gameTopListItemOR = "Vemu/GameTop/GameTopListItem";
  std::vector<GameTopListItem*> ml_items;
  std::vector<IconState> ml_iconStates;
  DL_OnDone mDL_onFinish;
  std::string m_domenUrlImage;
  float m_clock = 0.0f;
  float m_scrollEnd = -0.41f;
  bool m_isBuilt = false;
  bool m_isLoading = false;
  bool m_isInit = false;
  bool m_isPortrait = true;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Vemu
