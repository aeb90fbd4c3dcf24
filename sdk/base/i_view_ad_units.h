#pragma once
// What the configuration sets on the SDK's own ad views: the click-redirect domain and the nominal
// pixel sizes of the house creatives' pictures. The views set the slot when they are made.
// Main thread only.

#include <string_view>

namespace Vemu {

class IViewAdUnits {
 public:
  IViewAdUnits() = default;
  IViewAdUnits(const IViewAdUnits&) = delete;
  IViewAdUnits& operator=(const IViewAdUnits&) = delete;
  virtual ~IViewAdUnits() = default;

  // An empty domain keeps the current one.
  virtual void SetUrlDomins(std::string_view _domenUrlClick) = 0;
  // The banners: image-only banner height and width, icon height, standard banner height and
  // width ("Banner_IO_Screen_H", "Banner_IO_Screen_W", "Banner_Icon_H", "Banner_Screen_H",
  // "Banner_Screen_W").
  virtual void Set(float _bannerIOScreenH, float _bannerIOScreenW, float _bannerIconH,
                   float _bannerScreenH, float _bannerScreenW) = 0;
  // The interstitial: icon height, height, width ("Inter_Icon_H", "Inter_Screen_H",
  // "Inter_Screen_W").
  virtual void Set(float _interIconH, float _interScreenH, float _interScreenW) = 0;

  [[nodiscard]] static IViewAdUnits* _this() { return mi_this; }
  static void Set_this(IViewAdUnits* _views) { mi_this = _views; }

 private:
  static inline IViewAdUnits* mi_this = nullptr;
};

}  // namespace Vemu
