#pragma once
// The house banner view as its loader reaches it. Main thread only.

#include <string>

#include "sdk/base/e_gravity.h"

namespace Vemu {

class IOnClientAdUnit;
class IOnLoaderAdUnit;

class IViewBanner {
 public:
  IViewBanner() = default;
  IViewBanner(const IViewBanner&) = delete;
  IViewBanner& operator=(const IViewBanner&) = delete;
  virtual ~IViewBanner() = default;

  virtual void SetGravity(EGravity _eGravity) = 0;
  virtual void Show(IOnLoaderAdUnit* _iOnLoaderAdUnit, IOnClientAdUnit* _iOnClientAdUnit,
                    std::string _urlClick) = 0;
  virtual void Hide() = 0;
  // Forgets the loader and its unit if they are the ones shown.
  virtual void Destroy(const IOnLoaderAdUnit* _iOnLoaderAdUnit) = 0;

  [[nodiscard]] static IViewBanner* _this() { return mi_this; }
  static void Set_this(IViewBanner* _view) { mi_this = _view; }

 private:
  static inline IViewBanner* mi_this = nullptr;
};

}  // namespace Vemu
