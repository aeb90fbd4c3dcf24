/*
 * Runs the download chains of the house loaders and keeps late answers out of them. Load stores
 * the rule, starts a new generation and calls StartLoad; each download step then runs only while
 * its generation is current, and the chain ends in OnLoadedDone or Fail, which report to the ad
 * unit. The configured domains are shared by the loaders and read when a download starts.
 */
#include "sdk/ads/loader_ad_unit.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "sdk/ads/house_downloads.h"
#include "sdk/base/i_loader_ad_unit.h"
#include "sdk/base/i_on_client_ad_unit.h"
#include "sdk/base/url_join.h"
#include "sdk/net/db_local.h"

namespace Vemu {
namespace {

// No value means nothing has been configured, which sends the getters to the local store. A value
// held here is never empty, because SetDomain ignores empty input.
std::optional<std::string> g_domenUrlImage;
std::optional<std::string> g_domenUrlVideo;

// The configuration's slot for the loaders' domains; it outlives every loader.
class LoaderDomains final : public ILoaderAdUnit {
 public:
  void SetUrlDomins(std::string_view _image, std::string_view _video) override {
    LoaderAdUnit::SetUrlDomins(_image, _video);
  }
};

void SetDomain(std::optional<std::string>& _slot, std::string_view _domain, const char* _what) {
  if (_domain.empty()) return;
  // Each domain is judged alone, so a refused video domain does not stop a good image domain from
  // being set.
  if (!UrlJoin::IsDomainValid(_domain)) {
    engine::Log::Warning("sdk", "house creatives: %s domain refused, the current one is kept",
                         _what);
    return;
  }
  _slot = std::string(_domain);
}

// The getter comes in as a member pointer so that both domains share the same checks. A missing
// store and a stored value that is not valid both give an empty string.
std::string StoredDomain(std::string (IdbLocal::*_get)() const) {
  const IdbLocal* store = dbLocal::_this();
  if (store == nullptr) return {};
  std::string domain = (store->*_get)();
  return UrlJoin::IsDomainValid(domain) ? domain : std::string{};
}

}  // namespace

LoaderAdUnit::LoaderAdUnit(IOnClientAdUnit& _iOnClientAdUnit)
    : mi_onClientAdUnit(_iOnClientAdUnit), m_life(std::make_shared<Life>()) {
  m_life->owner = this;
  RegisterConfigSlot();
}

LoaderAdUnit::~LoaderAdUnit() {
  m_life->owner = nullptr;
}

void LoaderAdUnit::RegisterConfigSlot() {
  // Static, because the slot keeps a pointer to it after the loader that registered it has gone.
  static LoaderDomains domains;
  if (ILoaderAdUnit::_this() == nullptr) ILoaderAdUnit::Set_this(&domains);
}

void LoaderAdUnit::SetUrlDomins(std::string_view _domenUrlImage, std::string_view _domenUrlVideo) {
  SetDomain(g_domenUrlImage, _domenUrlImage, "image");
  SetDomain(g_domenUrlVideo, _domenUrlVideo, "video");
}

void LoaderAdUnit::ResetUrlDomins() {
  g_domenUrlImage.reset();
  g_domenUrlVideo.reset();
}

std::string LoaderAdUnit::_domenUrlImage() {
  if (g_domenUrlImage) return *g_domenUrlImage;
  std::string stored = StoredDomain(&IdbLocal::_domenUrlImage);
  return stored.empty() ? std::string(UrlJoin::kResourceDomain) : stored;
}

std::string LoaderAdUnit::_domenUrlVideo() {
  if (g_domenUrlVideo) return *g_domenUrlVideo;
  return StoredDomain(&IdbLocal::_domenUrlVideo);
}

std::string LoaderAdUnit::ImageDomain() const {
  return m_domenUrlImageOwn.empty() ? _domenUrlImage() : m_domenUrlImageOwn;
}

void LoaderAdUnit::Load(int _eAdNetworkType, const RuleCrossData* _ruleCrossData, int _ruleId) {
  if (_ruleCrossData != nullptr) {
    Load(_eAdNetworkType, *_ruleCrossData, _ruleId);
    return;
  }
  // The generation moves although nothing is downloaded, so a late answer to the previous Load
  // cannot follow this failure with a second report.
  ++m_life->generation;
  m_eAdNetworkType = _eAdNetworkType;
  m_ruleId = _ruleId;
  m_ruleCrossData = RuleCrossData();
  Fail(kNoCreative, "eeeeee");
}

void LoaderAdUnit::Load(int _eAdNetworkType, const RuleCrossData& _ruleCrossData, int _ruleId) {
  // Must come before StartLoad, since Guard copies the number when a download is asked for. A
  // picture requested at generation 4 is dropped once this makes it 5.
  ++m_life->generation;
  m_eAdNetworkType = _eAdNetworkType;
  m_ruleId = _ruleId;
  m_ruleCrossData = _ruleCrossData;  // a copy: the rule list may be replaced meanwhile
  // Otherwise GetIcon and GetScreen would show the previous creative's pictures while the new ones
  // load.
  m_icon.reset();
  m_screen.reset();
  StartLoad();
}

void LoaderAdUnit::Destroy() {
  ++m_life->generation;
  m_icon.reset();
  m_screen.reset();
  OnDestroy();
}

std::function<bool()> LoaderAdUnit::Guard() const {
  // The generation is copied at the time of the request, while Life is read at the time of the
  // answer; a difference means a Load or Destroy came in between.
  return [life = std::weak_ptr<Life>(m_life), generation = m_life->generation] {
    const std::shared_ptr<Life> alive = life.lock();
    return alive && alive->owner != nullptr && alive->generation == generation;
  };
}

void LoaderAdUnit::DownloadTexture(const std::string& _path, TextureStep _step) {
  HouseDownloads::LoadTexture(ImageDomain(), _path,
                              [guard = Guard(), life = std::weak_ptr<Life>(m_life),
                               step = std::move(_step)](TexturePtr _texture) {
                                if (!guard()) return;
                                // The lock cannot come back null here: the guard has just found
                                // Life with an owner, and this runs on the same thread.
                                step(*life.lock()->owner, std::move(_texture));
                              });
}

void LoaderAdUnit::DownloadVideo(const std::string& _path,
                                 std::function<void(LoaderAdUnit&, VideoPtr)> _step) {
  HouseDownloads::LoadVideo(
      _domenUrlVideo(), _path,
      [guard = Guard(), life = std::weak_ptr<Life>(m_life),
       step = std::move(_step)](std::optional<std::vector<std::uint8_t>> _bytes) {
        if (!guard()) return;
        VideoPtr video;
        // An empty file is treated like a failed download, so the step has only null to test for.
        if (_bytes && !_bytes->empty()) {
          video = std::make_shared<const std::vector<std::uint8_t>>(std::move(*_bytes));
        }
        step(*life.lock()->owner, std::move(video));
      });
}

void LoaderAdUnit::DownloadIconThenScreen() {
  // The screen is requested only after the icon has arrived, so a missing icon costs no second
  // download and reports 111, not 112.
  DownloadTexture(m_ruleCrossData._urlIcon(), [](LoaderAdUnit& _loader, TexturePtr _icon) {
    if (!_icon) {
      _loader.Fail(kNoIcon, "rrrrrr");
      return;
    }
    _loader.m_icon = std::move(_icon);
    // This second request takes its own guard, so a Load or Destroy between the two pictures also
    // stops the chain.
    _loader.DownloadTexture(_loader.m_ruleCrossData._urlScreen(),
                            [](LoaderAdUnit& _self, TexturePtr _screen) {
                              if (!_screen) {
                                _self.Fail(kNoScreen, "tttttt");
                                return;
                              }
                              _self.m_screen = std::move(_screen);
                              _self.OnLoadedDone();
                            });
  });
}

void LoaderAdUnit::Fail(int _code, const char* _message) {
  mi_onClientAdUnit.OnFailedToLoad(_code, _message);
}

void LoaderAdUnit::OnLoadedDone() {
  mi_onClientAdUnit.OnLoaded();
}

}  // namespace Vemu
