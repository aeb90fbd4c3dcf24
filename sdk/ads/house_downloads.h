#pragma once
// The downloads of the house creatives and the game top: a domain and a path joined by UrlJoin,
// then fetched through the request layer, or read from the program's resources for "res://". A
// refused address downloads nothing. Every callback comes once, on the main thread and never
// inside the call that asked (a refusal answers with null on the next drain of the dispatcher).
// Tests put a fake request layer in with SetSource. Main thread only.

#include <string>
#include <string_view>

#include "sdk/net/net_callbacks.h"

namespace Vemu {

class INetRequestLoadSprite;

class HouseDownloads {
 public:
  HouseDownloads() = delete;

  static void LoadTexture(std::string_view _domain, std::string_view _path,
                          Dl_OnLoadTexture _onLoadTexture);
  static void LoadVideo(std::string_view _domain, std::string_view _path,
                        Dl_OnLoadVideo _onLoadVideo);

  // The request layer to use instead of the program's (null: the program's again).
  static void SetSource(INetRequestLoadSprite* _source) { mi_source = _source; }

 private:
  static inline INetRequestLoadSprite* mi_source = nullptr;
};

}  // namespace Vemu
