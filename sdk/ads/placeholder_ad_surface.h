#pragma once
// Where the desktop plug-in's test ads are seen: a placeholder banner (a band with the network's
// name, at the banner's gravity and the plug-in's banner height) and a full-screen placeholder
// card with the seconds left until it closes. A phone's ad networks draw their own ads; on the
// desktop this surface stands in for them, drawn by the SDK camera under the SDK's fader and over
// the game. The objects are made under the SDK's views at the first use; before the views exist
// nothing is drawn.
//
// Threads: the static operations may be called from any thread; each is queued for the main
// thread (the dispatcher), where the drawing is changed.

#include <string>

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace Vemu {

class PlaceholderAdSurface final : public engine::Component {
 public:
  // `_gravity`: EGravity (0 top, 1 bottom, 2..5 the corners of those edges).
  static void ShowBanner(std::string _label, int _gravity);
  static void HideBanner();
  // `_seconds`: how long the card stays up; 0 or less shows no countdown.
  static void ShowFullScreen(std::string _label, int _seconds);
  static void HideFullScreen();

  // Main thread, for tests and screenshots: what is up now.
  [[nodiscard]] static bool IsBannerShown();
  [[nodiscard]] static bool IsFullScreenShown();

  void Update() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] static PlaceholderAdSurface* Get();
  void Build();
  void LayOutBanner(int _gravity);

  engine::SpriteRenderer* m_banner = nullptr;
  engine::TextMesh* m_bannerText = nullptr;
  engine::SpriteRenderer* m_card = nullptr;
  engine::TextMesh* m_cardText = nullptr;
  engine::TextMesh* m_countdown = nullptr;
  std::string m_cardLabel;
  float m_secondsLeft = 0.0f;
  bool m_isCounting = false;
};

}  // namespace Vemu
