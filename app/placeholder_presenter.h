#pragma once
// The desktop plug-in's test ads made visible: the plug-in's presenter hook (TestAdPresenter),
// forwarding each test ad to the SDK's placeholder surface (a band for a banner, a card with its
// countdown for a full-screen ad). Called on plug-in threads; the surface queues the drawing for
// the main thread.

#include "plugin/test_ad_presenter.h"

namespace app {

class PlaceholderPresenter final : public plugin::TestAdPresenter {
 public:
  void ShowBanner(const plugin::TestAdView& view) override;
  void HideBanner(const plugin::TestAdView& view) override;
  void ShowFullScreen(const plugin::TestAdView& view) override;
  void HideFullScreen(const plugin::TestAdView& view) override;
};

}  // namespace app
