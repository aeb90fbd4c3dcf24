#pragma once
// The part of a scenario's ad unit loader that the timer counts down: the remaining show time of
// the banner on screen, in seconds (-1 once it has run out).
// Main thread only.

namespace Vemu {

class IAdUnitLoader {
 public:
  IAdUnitLoader() = default;
  IAdUnitLoader(const IAdUnitLoader&) = delete;
  IAdUnitLoader& operator=(const IAdUnitLoader&) = delete;
  virtual ~IAdUnitLoader() = default;

  [[nodiscard]] virtual int _showTime() const = 0;
  virtual void _showTime(int _value) = 0;
};

}  // namespace Vemu
