#pragma once
// Downloads of pictures and video bytes for the SDK's own ad views. Each starts at once, outside
// the request queue, and is never retried; its callback is called once on the main thread, with
// none on failure (a network error, an answer past the size caps, a picture that does not decode
// or is too large). Main thread only.

#include <string>

#include "engine/core/vec.h"
#include "sdk/net/net_callbacks.h"

namespace Vemu {

class INetRequestLoadSprite {
 public:
  INetRequestLoadSprite() = default;
  INetRequestLoadSprite(const INetRequestLoadSprite&) = delete;
  INetRequestLoadSprite& operator=(const INetRequestLoadSprite&) = delete;
  virtual ~INetRequestLoadSprite() = default;

  virtual void LoadTexture(std::string _url, Dl_OnLoadTexture _onLoadTexture) = 0;
  // The callback is required (a download nobody receives is not started).
  virtual void LoadVideo(std::string _urlVideo, Dl_OnLoadVideo _onLoadVideo) = 0;
  // A sprite of the whole picture, pivot at the centre.
  virtual void LoadSprite(std::string _url, float _pixelsPerUnit,
                          Dl_OnLoadSprite _onLoadSprite) = 0;
  virtual void LoadSprite(std::string _url, float _pixelsPerUnit, engine::Vec2 _pivot,
                          Dl_OnLoadSprite _onLoadSprite) = 0;
};

}  // namespace Vemu
