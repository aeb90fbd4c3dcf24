#pragma once
// The callbacks of the request layer. Each is called once per request on the main thread, also
// when the request failed (then with "" or none).

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Vemu {

// The answer text ("" on failure) and the caller's extra value, handed back unchanged (the
// curator passes its ad unit type; analytics batches get their status as a bool).
using DL_OnReceive = std::function<void(const std::string& _onReceive, const std::any& _object)>;
using Dl_OnLoadTexture = std::function<void(std::shared_ptr<engine::Texture> _texture2D)>;
using Dl_OnLoadSprite = std::function<void(std::shared_ptr<engine::Sprite> _sprite)>;
using Dl_OnLoadVideo = std::function<void(std::optional<std::vector<std::uint8_t>> _videoData)>;
using Dl_OnEvents = std::function<void(bool _isActive)>;

}  // namespace Vemu
