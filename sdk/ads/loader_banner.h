#pragma once
// The house banner: a creative with an icon downloads the icon, then the full picture; one
// without icon but with a picture downloads that as the picture-only banner; one with neither
// fails with 100. Shown on the banner view; one showing is reported per load, however often the
// banner comes back after a pause. Main thread only.

#include "sdk/ads/loader_ad_unit.h"

namespace Vemu {

class LoaderBanner final : public LoaderAdUnit {
 public:
  using LoaderAdUnit::LoaderAdUnit;
  ~LoaderBanner() override;

  void Show(int _time) override;
  void Hide() override;
  [[nodiscard]] TexturePtr GetScreenOnly() const override { return m_screenOnly; }

 protected:
  void StartLoad() override;
  void OnDestroy() override;
  void OnLoadedDone() override;

 private:
  bool m_isFirstShowAfterLoading = false;
  TexturePtr m_screenOnly;
};

}  // namespace Vemu
