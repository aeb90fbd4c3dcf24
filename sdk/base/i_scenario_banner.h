#pragma once
// The banner scenario as the timer and the SDK's full-screen views see it: whether a banner is on
// screen and not covered by a full-screen SDK view, the end of its show time, and the pause while
// such a view is up. The scenario sets the slot when it is made.
// Main thread only.

namespace Vemu {

class IScenarioBanner {
 public:
  IScenarioBanner() = default;
  IScenarioBanner(const IScenarioBanner&) = delete;
  IScenarioBanner& operator=(const IScenarioBanner&) = delete;
  virtual ~IScenarioBanner() = default;

  [[nodiscard]] virtual bool _isShowing() const = 0;
  [[nodiscard]] virtual bool _isPause() const = 0;
  // The show time has run out: end the banner and load the next rule.
  virtual void OnTimerFinish() = 0;
  // True while a full-screen SDK view covers the game: the banner is hidden and its show time
  // stops; false shows it again if it was up. A banner that loads meanwhile waits.
  virtual void SetPause(bool _isPause) = 0;

  [[nodiscard]] static IScenarioBanner* _this() { return mi_this; }
  static void Set_this(IScenarioBanner* _scenario) { mi_this = _scenario; }

 private:
  static inline IScenarioBanner* mi_this = nullptr;
};

}  // namespace Vemu
