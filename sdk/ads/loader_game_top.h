#pragma once
// The game top's loader: one game's icon (no icon path: 1001; no picture: 1010), shown on the
// game-top widget, which reports the showing itself when the widget really becomes visible.
// Main thread only.

#include "sdk/ads/loader_ad_unit.h"

namespace Vemu {

class LoaderGameTop final : public LoaderAdUnit {
 public:
  using LoaderAdUnit::LoaderAdUnit;
  ~LoaderGameTop() override;

  void Show(int _time) override;
  void Hide() override;

 protected:
  void StartLoad() override;
  void OnDestroy() override;
};

}  // namespace Vemu
