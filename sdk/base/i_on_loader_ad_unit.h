#pragma once
// What the SDK's ad views read from the house loader whose creative they draw: its texts and the
// downloaded pictures (null where there is none). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace Vemu {

class IOnLoaderAdUnit {
 public:
  using TexturePtr = std::shared_ptr<engine::Texture>;
  using VideoPtr = std::shared_ptr<const std::vector<std::uint8_t>>;

  IOnLoaderAdUnit() = default;
  IOnLoaderAdUnit(const IOnLoaderAdUnit&) = delete;
  IOnLoaderAdUnit& operator=(const IOnLoaderAdUnit&) = delete;
  virtual ~IOnLoaderAdUnit() = default;

  [[nodiscard]] virtual std::string GetTitle() const = 0;
  [[nodiscard]] virtual std::string GetDescription() const = 0;
  [[nodiscard]] virtual TexturePtr GetIcon() const = 0;
  [[nodiscard]] virtual TexturePtr GetScreen() const = 0;
  // The picture of a banner creative that has no icon.
  [[nodiscard]] virtual TexturePtr GetScreenOnly() const = 0;
  // The downloaded bytes of a reward creative's video.
  [[nodiscard]] virtual VideoPtr GetVideoClip() const = 0;
};

}  // namespace Vemu
