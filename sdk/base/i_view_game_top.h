#pragma once
// The game-top widget as its house loader, the ads facade and the SDK's covering screens reach
// it. A paused widget keeps its state but stays off screen: the settings screen and the quit
// confirmation pause it while they are up. Main thread only.

#include <string>

#include "sdk/base/e_gravity.h"

namespace Vemu {

class IOnClientAdUnit;
class IOnLoaderAdUnit;

class IViewGameTop {
 public:
  IViewGameTop() = default;
  IViewGameTop(const IViewGameTop&) = delete;
  IViewGameTop& operator=(const IViewGameTop&) = delete;
  virtual ~IViewGameTop() = default;

  [[nodiscard]] virtual bool _isShowing() const = 0;
  virtual void SetGravity(EGravity _eGravity) = 0;
  virtual void Show(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
                    std::string _urlClick) = 0;
  virtual void Hide() = 0;
  virtual void SetPause(bool _isPause) = 0;
  // Forgets the loader and its unit if they are the ones shown (a loader that goes away).
  virtual void Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) = 0;

  [[nodiscard]] static IViewGameTop* _this() { return mi_this; }
  static void Set_this(IViewGameTop* _view) { mi_this = _view; }

 private:
  static inline IViewGameTop* mi_this = nullptr;
};

}  // namespace Vemu
