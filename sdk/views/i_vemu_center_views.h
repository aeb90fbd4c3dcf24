#pragma once
// What the SDK's screens ask of the SDK centre: the player's music and sound switches, and the
// store and site pages the settings and rate screens open. The centre implements it and sets the
// slot at start-up; until then _this() is null and the screens leave these actions out (a switch
// then shows "on" and stores nothing).
//
// GetMusic / GetSound create their stored key as "on" on first read; SetMusic / SetSound store
// the new state at once. Main thread only.

#include <string>

namespace Vemu {

class IVemuCenterViews {
 public:
  IVemuCenterViews() = default;
  IVemuCenterViews(const IVemuCenterViews&) = delete;
  IVemuCenterViews& operator=(const IVemuCenterViews&) = delete;
  virtual ~IVemuCenterViews() = default;

  [[nodiscard]] virtual bool GetMusic() = 0;
  [[nodiscard]] virtual bool GetSound() = 0;
  virtual void SetMusic(bool _status) = 0;
  virtual void SetSound(bool _status) = 0;

  // The developer's site, without a trailing "/" ("https://example.org").
  [[nodiscard]] virtual std::string urlYourSite() const = 0;
  // The app's identifier at its store: the Apple application id for the Apple store, else the
  // package name.
  [[nodiscard]] virtual std::string appIdentifier() const = 0;
  // The app's store page, the developer's site page for this app, the developer's store page.
  // Each false when nothing could be started to open it (no opener installed).
  virtual bool RateAppGotoMarket() = 0;
  virtual bool OpenSite() = 0;
  virtual bool MoreGames() = 0;
  // Opens any other address (the support and legal pages), in the browser. False when nothing
  // could be started to open it (no opener installed), so that the screen can say so.
  virtual bool OpenUrl(const std::string& _url) = 0;

  [[nodiscard]] static IVemuCenterViews* _this() { return mi_this; }
  static void Set_this(IVemuCenterViews* _center) { mi_this = _center; }

 private:
  static inline IVemuCenterViews* mi_this = nullptr;
};

}  // namespace Vemu
