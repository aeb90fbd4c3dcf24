#pragma once
// What the configuration sets on the house creative loaders: the image and video domains put in
// front of the creatives' paths. The loaders set the slot when they are made.
// Main thread only.

#include <string_view>

namespace Vemu {

class ILoaderAdUnit {
 public:
  ILoaderAdUnit() = default;
  ILoaderAdUnit(const ILoaderAdUnit&) = delete;
  ILoaderAdUnit& operator=(const ILoaderAdUnit&) = delete;
  virtual ~ILoaderAdUnit() = default;

  // An empty domain keeps the current one.
  virtual void SetUrlDomins(std::string_view _domenUrlImage, std::string_view _domenUrlVideo) = 0;

  [[nodiscard]] static ILoaderAdUnit* _this() { return mi_this; }
  static void Set_this(ILoaderAdUnit* _loaders) { mi_this = _loaders; }

 private:
  static inline ILoaderAdUnit* mi_this = nullptr;
};

}  // namespace Vemu
