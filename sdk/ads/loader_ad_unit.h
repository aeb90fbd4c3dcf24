#pragma once
// The base of the house loaders: the SDK's own networks, whose creatives come with the showing
// rules and are drawn by the SDK's own views. A loader downloads the creative's pictures from
// the image domain, tells its ad unit (IOnClientAdUnit) the outcome, and hands itself to a view
// (as IOnLoaderAdUnit) when shown.
//
// After each Load exactly one of OnLoaded or OnFailedToLoad follows, with the codes below; a
// creative without what its type needs fails at once, inside Load, without a download. Each Load
// and each Destroy starts a new generation: an answer of an older download is dropped, so a late
// picture of creative A never joins creative B, and nothing arrives after Destroy or after the
// loader is gone (the download callbacks hold only a weak handle, never the loader itself).
//
// The domains are process-wide: SetUrlDomins sets them (an empty or refused domain keeps the
// current one); until then the local store's, so a configuration that came before any loader
// existed is not lost; with neither, the program's own resources ("res://") for pictures and no
// video domain. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/base/i_client_ad_unit.h"
#include "sdk/base/i_on_loader_ad_unit.h"
#include "sdk/base/rule_cross_data.h"

namespace Vemu {

class IOnClientAdUnit;

class LoaderAdUnit : public IClientAdUnit, public IOnLoaderAdUnit {
 public:
  // The failure codes and their fixed messages (the ad unit reads only the code).
  static constexpr int kNoCreative = 100;          // "eeeeee"
  static constexpr int kNoScreenOnly = 103;        // "yyyy"; also a reward without its video
  static constexpr int kNoIcon = 111;              // "rrrrrr"
  static constexpr int kNoScreen = 112;            // "tttttt"
  static constexpr int kGameTopNoCreative = 1001;  // "eeeeee"
  static constexpr int kGameTopNoIcon = 1010;      // "rrrrrr"

  explicit LoaderAdUnit(IOnClientAdUnit& _iOnClientAdUnit);
  ~LoaderAdUnit() override;

  static void SetUrlDomins(std::string_view _domenUrlImage, std::string_view _domenUrlVideo);
  [[nodiscard]] static std::string _domenUrlImage();
  [[nodiscard]] static std::string _domenUrlVideo();
  // Puts the configuration's slot (ILoaderAdUnit) in place if it is empty.
  static void RegisterConfigSlot();
  // Forgets what SetUrlDomins set (tests; a new data folder).
  static void ResetUrlDomins();

  // This loader's own image domain instead of the process-wide one ("" gives that back): the
  // bundled game-top list's pictures live in the resources.
  void SetDomenUrlImage(std::string _domenUrlImage) {
    m_domenUrlImageOwn = std::move(_domenUrlImage);
  }

  // IClientAdUnit. The native form of Load and SetGravity do nothing for house creatives.
  void SetGravity(EGravity) override {}
  void Load(std::string_view, int) override {}
  void Load(int _eAdNetworkType, const RuleCrossData& _ruleCrossData, int _ruleId) final;
  // A rule of the exchange or house advertising networks carries no creative: that load fails
  // with kNoCreative at once.
  void Load(int _eAdNetworkType, const RuleCrossData* _ruleCrossData, int _ruleId);
  void Destroy() override;

  // IOnLoaderAdUnit.
  [[nodiscard]] std::string GetTitle() const override { return m_ruleCrossData._title(); }
  [[nodiscard]] std::string GetDescription() const override {
    return m_ruleCrossData._description();
  }
  [[nodiscard]] TexturePtr GetIcon() const override { return m_icon; }
  [[nodiscard]] TexturePtr GetScreen() const override { return m_screen; }
  [[nodiscard]] TexturePtr GetScreenOnly() const override { return nullptr; }
  [[nodiscard]] VideoPtr GetVideoClip() const override { return nullptr; }

  [[nodiscard]] const RuleCrossData& ruleCrossData() const { return m_ruleCrossData; }
  [[nodiscard]] int eAdNetworkType() const { return m_eAdNetworkType; }
  [[nodiscard]] int ruleId() const { return m_ruleId; }

 protected:
  using TextureStep = std::function<void(LoaderAdUnit&, TexturePtr)>;

  // The type's own chain, started by Load on a fresh generation.
  virtual void StartLoad() = 0;
  // Drops what the type keeps beyond the icon and the picture, and tells its view to forget it.
  virtual void OnDestroy() {}
  // The chain has what it needs: the ad unit's OnLoaded (types add their first-show flag).
  virtual void OnLoadedDone();

  // Downloads image domain + `_path`; `_step` runs only if this generation is still current.
  void DownloadTexture(const std::string& _path, TextureStep _step);
  void DownloadVideo(const std::string& _path, std::function<void(LoaderAdUnit&, VideoPtr)> _step);
  // The common steps: icon, then the full picture, then done.
  void DownloadIconThenScreen();
  void Fail(int _code, const char* _message);
  [[nodiscard]] std::string ImageDomain() const;

  IOnClientAdUnit& mi_onClientAdUnit;
  TexturePtr m_icon;
  TexturePtr m_screen;

 private:
  struct Life {
    LoaderAdUnit* owner = nullptr;
    int generation = 0;
  };
  [[nodiscard]] std::function<bool()> Guard() const;

  std::shared_ptr<Life> m_life;
  RuleCrossData m_ruleCrossData;
  int m_eAdNetworkType = 0;
  int m_ruleId = 0;
  std::string m_domenUrlImageOwn;
};

}  // namespace Vemu
