#pragma once
// PLACEHOLDER HOOK for drawing the plug-in's test ads. A phone's ad network draws its own ads; on
// the desktop the test banner and the full-screen test ad need someone to draw them, and that is
// the SDK's ad views (they implement this interface later). Without a presenter the test ads are
// only logged; their callbacks and timings are the same either way.
//
// Threads: every call comes from a plug-in thread; an implementation hands the drawing to the main
// thread itself.

#include <cstdint>
#include <memory>
#include <string>

namespace plugin {

struct TestAdView {
  std::uint64_t adId = 0;  // pairs a Show with its Hide
  std::string network;     // "_ADMOB"
  std::string kind;        // "Banner", "Interstitial", "Reward"
  std::string adUnitId;
  int gravity = 1;  // banners: where on the screen (0 top, 1 bottom, 2..5 corners)
};

class TestAdPresenter {
 public:
  TestAdPresenter() = default;
  TestAdPresenter(const TestAdPresenter&) = delete;
  TestAdPresenter& operator=(const TestAdPresenter&) = delete;
  virtual ~TestAdPresenter() = default;

  virtual void ShowBanner(const TestAdView& view) = 0;
  virtual void HideBanner(const TestAdView& view) = 0;
  virtual void ShowFullScreen(const TestAdView& view) = 0;
  virtual void HideFullScreen(const TestAdView& view) = 0;

  // The presenter of every test ad from now on; empty for none (log lines only).
  static void Set(std::shared_ptr<TestAdPresenter> presenter);
  [[nodiscard]] static std::shared_ptr<TestAdPresenter> Get();
};

}  // namespace plugin
