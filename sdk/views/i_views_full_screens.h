#pragma once
// The container of the SDK's full-screen screens: its darkening backdrop and its touch blockers.
// Activated brings the blockers up (and the backdrop, black at the given alpha, when asked);
// Deactivated takes both down. While the blockers are up no tap reaches the game: the container
// tells the listener set with SetBlockListener (the input capture of the program), and its own
// colliders cover the SDK's screen. Main thread only.

#include <functional>

namespace engine {
class BoxCollider;
class BoxCollider2D;
}  // namespace engine

namespace Vemu {

class IViewsFullScreens {
 public:
  IViewsFullScreens() = default;
  IViewsFullScreens(const IViewsFullScreens&) = delete;
  IViewsFullScreens& operator=(const IViewsFullScreens&) = delete;
  virtual ~IViewsFullScreens() = default;

  virtual void Activated(bool _isBackgroungActive) = 0;
  virtual void Activated(bool _isBackgroungActive, float _alpha) = 0;
  virtual void Deactivated() = 0;
  [[nodiscard]] virtual engine::BoxCollider2D* collider_2D() const = 0;
  [[nodiscard]] virtual engine::BoxCollider* collider_3D() const = 0;
  // Whether the touch blockers are up.
  [[nodiscard]] virtual bool isBlocking() const = 0;

  // Called with true when the blockers go up and false when they go down (never twice in a row
  // with the same value). The program sets it to its input capture, which keeps every tap from
  // the game while the value is true, and pauses the banner scenario with it.
  using DL_OnBlock = std::function<void(bool _isBlocking)>;
  static void SetBlockListener(DL_OnBlock _onBlock) { mDL_onBlock = std::move(_onBlock); }
  [[nodiscard]] static const DL_OnBlock& blockListener() { return mDL_onBlock; }

  [[nodiscard]] static IViewsFullScreens* _this() { return mi_this; }
  static void Set_this(IViewsFullScreens* _views) { mi_this = _views; }

 private:
  static inline IViewsFullScreens* mi_this = nullptr;
  static inline DL_OnBlock mDL_onBlock;
};

}  // namespace Vemu
