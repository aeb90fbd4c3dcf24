// The request layer's downloads: pictures for the house creatives' views and video bytes. Each is
// one routine on the routine host, outside the request queue, never retried.
#include <span>

#include "engine/core/log.h"
#include "engine/render/image_decoder.h"
#include "engine/render/image_header.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "sdk/net/net_request.h"
#include "sdk/net/net_urls.h"

namespace Vemu {
namespace {

// The platform's decoder behind the HTTP client's seam. The declared size is checked before
// decoding, so a small file that announces a huge picture never reaches the decoder's allocation;
// a file whose size cannot be read from its header is refused too.
std::optional<engine::Image> DecodePicture(std::span<const std::uint8_t> _bytes, int _maxSide) {
  // The decoder is looked up at each call, and with none present the picture is refused before its
  // bytes are read.
  engine::ImageDecoder* decoder = engine::ImageDecoder::Current();
  if (decoder == nullptr) return std::nullopt;
  const std::string_view bytes(reinterpret_cast<const char*>(_bytes.data()), _bytes.size());
  const std::optional<engine::ImageSize> declared = engine::ImageHeader::Peek(bytes);
  // A side equal to the limit passes: with 4096, a picture of 4096 x 4096 is accepted and one of
  // 4097 x 10 is refused.
  if (!declared || declared->width > _maxSide || declared->height > _maxSide) {
    engine::Log::Warning("sdk", "picture refused: %s", declared ? "too large" : "unknown format");
    return std::nullopt;
  }
  engine::Image image = decoder->Decode(bytes, "download");
  // The size is checked again on the decoded picture, because the first check trusts what the
  // header declares and the decoder may arrive at another size.
  if (!image.IsValid() || image.width > _maxSide || image.height > _maxSide) return std::nullopt;
  return image;
}

// One line: the host, the result and the status (an Ok transfer whose picture was refused).
void LogDownloadFailure(const char* _what, const std::string& _url,
                        const engine::HttpTransfer& _transfer) {
  // Only the host is logged, which keeps the path and query of the address out of the log.
  engine::Log::Warning(
      "sdk", "%s from %s failed: %s, status %d", _what, NetUrls::Host(_url).c_str(),
      _transfer.IsSuccess() ? "not decodable" : engine::ToString(_transfer.Result()),
      _transfer.Status());
}

}  // namespace

// Both picture routines call this before GetImage, so the client has its decoder by the time an
// answer comes in. The flag limits the installation to the first picture download; video downloads
// never need it.
void NetRequest::EnsureImageDecoder() {
  if (m_hasImageDecoder) return;
  m_client.SetImageDecoder(DecodePicture);
  m_hasImageDecoder = true;
}

// The address and the callback are moved into the routine, whose parameters are values held in its
// own frame. They therefore outlive this call, which returns while the download is still running.
void NetRequest::LoadTexture(std::string _url, Dl_OnLoadTexture _onLoadTexture) {
  StartRoutine(IELoadTexture(std::move(_url), std::move(_onLoadTexture)), "IELoadTexture");
}

void NetRequest::LoadSprite(std::string _url, float _pixelsPerUnit, Dl_OnLoadSprite _onLoadSprite) {
  // The short form places the pivot in the middle of the picture.
  LoadSprite(std::move(_url), _pixelsPerUnit, engine::Vec2{0.5f, 0.5f}, std::move(_onLoadSprite));
}

void NetRequest::LoadSprite(std::string _url, float _pixelsPerUnit, engine::Vec2 _pivot,
                            Dl_OnLoadSprite _onLoadSprite) {
  StartRoutine(IELoadSprite(std::move(_url), _pixelsPerUnit, _pivot, std::move(_onLoadSprite)),
               "IELoadSprite");
}

void NetRequest::LoadVideo(std::string _urlVideo, Dl_OnLoadVideo _onLoadVideo) {
  // IELoadVideo calls its callback without testing it, so an empty one has to be stopped here. The
  // picture routines test theirs at the end instead, and with an empty callback they still
  // download the picture and then drop it.
  if (!_onLoadVideo) {
    engine::Log::Error("sdk", "video download from %s without a callback: not started",
                       NetUrls::Host(_urlVideo).c_str());
    return;
  }
  StartRoutine(IELoadVideo(std::move(_urlVideo), std::move(_onLoadVideo)), "IELoadVideo");
}

engine::Routine NetRequest::IELoadTexture(std::string _url, Dl_OnLoadTexture _onLoadTexture) {
  EnsureImageDecoder();
  // The address is passed without a move because the failure line below still needs its host. The
  // limits are read from the settings at the start of each download.
  const std::shared_ptr<engine::HttpImageRequest> request = m_client.GetImage(
      _url, engine::HttpImageLimits{m_settings.m_maxImageBytes, m_settings.m_maxImageSide,
                                    m_settings.m_downloadTimeoutSeconds});
  co_await request->WaitDone();
  // One more frame passes between the end of the transfer and the creation of the texture; the
  // sprite routine has no such wait.
  co_await engine::NextFrame{};
  std::shared_ptr<engine::Texture> texture;
  // The texture stays null both when the request fails and when no texture can be made from its
  // image, so the single test below covers both cases. The callback then receives null.
  if (request->IsSuccess()) texture = engine::Texture::FromImage(request->TakeImage(), "download");
  if (!texture) LogDownloadFailure("picture", _url, request->Transfer());
  if (_onLoadTexture) _onLoadTexture(std::move(texture));
}

// Works like IELoadTexture with one more stage, from image to texture to sprite. A failure at any
// stage leaves the sprite null, is logged once and reaches the callback as null.
engine::Routine NetRequest::IELoadSprite(std::string _url, float _pixelsPerUnit,
                                         engine::Vec2 _pivot, Dl_OnLoadSprite _onLoadSprite) {
  EnsureImageDecoder();
  const std::shared_ptr<engine::HttpImageRequest> request = m_client.GetImage(
      _url, engine::HttpImageLimits{m_settings.m_maxImageBytes, m_settings.m_maxImageSide,
                                    m_settings.m_downloadTimeoutSeconds});
  co_await request->WaitDone();
  std::shared_ptr<engine::Sprite> sprite;
  if (request->IsSuccess()) {
    std::shared_ptr<engine::Texture> texture =
        engine::Texture::FromImage(request->TakeImage(), "download");
    // The sprite takes over this routine's reference to the texture, so nothing here holds the
    // texture afterwards.
    if (texture) sprite = engine::Sprite::Create(std::move(texture), _pivot, _pixelsPerUnit);
  }
  if (!sprite) LogDownloadFailure("sprite", _url, request->Transfer());
  if (_onLoadSprite) _onLoadSprite(std::move(sprite));
}

engine::Routine NetRequest::IELoadVideo(std::string _urlVideo, Dl_OnLoadVideo _onLoadVideo) {
  engine::HttpRequest request = engine::HttpRequest::Get(_urlVideo);
  // The body cap and the time-out must be set before Send, which takes the request away. By
  // default they allow 32 MiB and 600 seconds.
  request.maxBodyBytes = m_settings.m_maxVideoBytes;
  request.totalTimeoutSeconds = m_settings.m_downloadTimeoutSeconds;
  const std::shared_ptr<engine::HttpTransfer> transfer = m_client.Send(std::move(request));
  co_await transfer->WaitDone();
  if (!transfer->IsSuccess()) {
    LogDownloadFailure("video", _urlVideo, *transfer);
    // A failed transfer is answered with nullopt, and the return after it keeps the callback to
    // one call per download.
    _onLoadVideo(std::nullopt);
    co_return;
  }
  // Success is judged by the transfer alone: the bytes are handed over without a look at their
  // format, and an empty body of a successful transfer is delivered here too.
  _onLoadVideo(transfer->TakeBody());
}

}  // namespace Vemu
