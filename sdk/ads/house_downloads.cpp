/*
 * Turns a domain and a path into one address and picks who answers: the bundled resources, the
 * request layer, or a queued empty result. Pictures and videos take the same route, except that a
 * video is not read from the resources. Answers made here go through UMTD::Enqueue, so the caller
 * has finished its own work before its callback runs.
 */
#include "sdk/ads/house_downloads.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "sdk/base/umtd.h"
#include "sdk/base/url_join.h"
#include "sdk/net/net_request.h"

namespace Vemu {
namespace {

INetRequestLoadSprite* Source(INetRequestLoadSprite* _override) {
  // Looked up on each call, so a request layer set later is picked up. The result may be null, and
  // both callers test for it.
  return _override != nullptr ? _override : NetRequest::_thisLoadSprite();
}

}  // namespace

void HouseDownloads::LoadTexture(std::string_view _domain, std::string_view _path,
                                 Dl_OnLoadTexture _onLoadTexture) {
  if (!_onLoadTexture) return;
  std::string url = UrlJoin::Join(_domain, _path);
  const std::string resource = UrlJoin::ResourcePath(url);
  if (!resource.empty()) {
    // A bundled picture is small and read once; it comes back on the next drain, like a download.
    UMTD::Enqueue([resource, onLoad = std::move(_onLoadTexture)] {
      std::shared_ptr<engine::Texture> texture;
      // Texture::Load takes the path without its extension (it tries the picture formats).
      const std::size_t dot = resource.rfind('.');
      // The full name is checked first, then "icons/a.png" is loaded as "icons/a". A name that is
      // not found or has no dot leaves the texture null, and the callback still runs.
      if (engine::Resources::Find(resource) && dot != std::string::npos) {
        texture = engine::Texture::Load(std::string_view(resource).substr(0, dot));
      }
      if (!texture) engine::Log::Warning("sdk", "bundled picture %s is missing", resource.c_str());
      onLoad(std::move(texture));
    });
    return;
  }
  INetRequestLoadSprite* source = Source(mi_source);
  if (url.empty() || source == nullptr) {
    if (source == nullptr && !url.empty()) {
      engine::Log::Warning("sdk", "picture not downloaded: no request layer");
    }
    UMTD::Enqueue([onLoad = std::move(_onLoadTexture)] { onLoad(nullptr); });
    return;
  }
  source->LoadTexture(std::move(url), std::move(_onLoadTexture));
}

void HouseDownloads::LoadVideo(std::string_view _domain, std::string_view _path,
                               Dl_OnLoadVideo _onLoadVideo) {
  if (!_onLoadVideo) return;
  std::string url = UrlJoin::Join(_domain, _path);
  INetRequestLoadSprite* source = Source(mi_source);
  // A bundled address counts as no video here and gets the same empty answer as a refused one.
  if (url.empty() || source == nullptr || !UrlJoin::ResourcePath(url).empty()) {
    UMTD::Enqueue([onLoad = std::move(_onLoadVideo)] { onLoad(std::nullopt); });
    return;
  }
  source->LoadVideo(std::move(url), std::move(_onLoadVideo));
}

}  // namespace Vemu
