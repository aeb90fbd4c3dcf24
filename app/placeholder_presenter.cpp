/*
 * Turns each test ad's view into a caption, plus a gravity or a number of seconds, for the SDK's
 * placeholder surface; the presenter keeps no state of its own, so hiding ignores the view.
 */
#include "app/placeholder_presenter.h"

#include <string>

#include "plugin/plugin_settings.h"
#include "sdk/ads/placeholder_ad_surface.h"

namespace app {
namespace {

// "_UNITY_ADS" as "UNITY ADS".
std::string NetworkLabel(const std::string& network) {
  std::string label = network;
  // Dropped before the loop, which would turn it into a leading space; front() on an empty string
  // is undefined, hence the check.
  if (!label.empty() && label.front() == '_') label.erase(0, 1);
  for (char& c : label) {
    if (c == '_') c = ' ';
  }
  return label;
}

}  // namespace

void PlaceholderPresenter::ShowBanner(const plugin::TestAdView& view) {
  Vemu::PlaceholderAdSurface::ShowBanner("Test ad · " + NetworkLabel(view.network) + " banner",
                                         view.gravity);
}

void PlaceholderPresenter::HideBanner(const plugin::TestAdView& view) {
  (void)view;
  Vemu::PlaceholderAdSurface::HideBanner();
}

void PlaceholderPresenter::ShowFullScreen(const plugin::TestAdView& view) {
  const plugin::TestAdSettings settings = plugin::PluginSettings::Ads(view.network);
  // Rounds up to whole seconds: 1500 ms gives 2499 / 1000 = 2, and 1 ms still gives 1. An ad set
  // never to close passes 0.
  const int seconds = settings.neverCloseFullScreen ? 0 : (settings.showMs + 999) / 1000;
  Vemu::PlaceholderAdSurface::ShowFullScreen(
      "Test ad · " + NetworkLabel(view.network) + " " + view.kind, seconds);
}

void PlaceholderPresenter::HideFullScreen(const plugin::TestAdView& view) {
  (void)view;
  Vemu::PlaceholderAdSurface::HideFullScreen();
}

}  // namespace app
