#pragma once
// The games that the game top promotes, as the game list shows them: copies of the creatives (a
// later hand-over of rules never reaches into a list on screen), the domains their paths belong
// to ("" for the configured ones), and the caller's before-showing callback, called with true
// while the full-screen list covers the game and with false when it has gone. Main thread only.

#include <string>
#include <vector>

#include "sdk/base/rule_cross_data.h"
#include "sdk/seam/vemu_callbacks.h"

namespace Vemu {

struct GameTopList {
  std::vector<RuleCrossData> ml_games;
  std::string m_domenUrlImage;
  std::string m_domenUrlClick;
  DL_OnBeforeShowing mDL_onBeforeShowing;

  [[nodiscard]] static GameTopList& Current() {
    static GameTopList list;
    return list;
  }
};

}  // namespace Vemu
