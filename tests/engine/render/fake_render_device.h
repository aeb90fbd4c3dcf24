/*
 * Calls append to public lists in the order they arrive, so a test can run drawing code and then
 * compare the lists with what it expects. The clip is state: each draw takes a copy of the one set
 * last, which ties it to its clip without replaying the changes. Output size and texture limit are
 * plain fields a test may alter. Setting up the test resources is separate from the device and
 * changes the current resource root and image decoder.
 */
#pragma once
// A RenderDevice that draws nothing and records what it is asked: textures made (with their
// images), clears, draws (with their vertices and the clip in force) and clip changes.

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/sdl/sdl_image_decoder.h"
#include "engine/render/image_decoder.h"
#include "engine/render/render_device.h"
#include "engine/resources/resources.h"

namespace engine::testing {

class FakeRenderDevice : public RenderDevice {
 public:
  struct Draw {
    TextureId texture;
    // Vertices and indices are copied, so a record stays valid after the caller reuses its
    // buffers.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::optional<PixelRect> clip;
  };
  struct Made {
    TextureId id;
    Image image;
  };

  FakeRenderDevice(int w, int h) : width(w), height(h) {}

  int width, height;
  int maxTextureSize = 4096;
  std::vector<Made> made;
  std::vector<TextureId> destroyed;
  std::vector<Color> clears;
  std::vector<Draw> draws;
  std::vector<std::optional<PixelRect>> clipChanges;
  std::optional<PixelRect> clip;

  [[nodiscard]] int OutputWidth() const override { return width; }
  [[nodiscard]] int OutputHeight() const override { return height; }
  [[nodiscard]] int MaxTextureSize() const override { return maxTextureSize; }
  [[nodiscard]] TextureId CreateTexture(const Image& image) override {
    if (!image.IsValid()) return kNoTexture;
    // Ids are position plus one: the first texture is 1 and sits at made[0]. Destroying a texture
    // leaves its entry here, so ids are not reused.
    made.push_back({static_cast<TextureId>(made.size() + 1), image});
    return made.back().id;
  }
  void DestroyTexture(TextureId texture) override { destroyed.push_back(texture); }
  void Clear(const Color& color) override { clears.push_back(color); }
  void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override {
    draws.push_back({texture, std::vector<Vertex>(vertices, vertices + vertexCount),
                     std::vector<int>(indices, indices + indexCount), clip});
  }
  void SetClip(const std::optional<PixelRect>& rect) override {
    clip = rect;
    clipChanges.push_back(rect);
  }
  void Present() override {}
  [[nodiscard]] Image ReadPixels() override { return {}; }

  // Keeps the textures made and destroyed, and the clip in force, which still applies to the next
  // draw.
  void Reset() {
    clears.clear();
    draws.clear();
    clipChanges.clear();
  }
};

// Resources from tests/data/render, decoded by the platform's decoder.
inline void UseRenderTestData() {
  Resources::SetRoot(KG_TEST_DATA_DIR "/render");
  ImageDecoder::SetCurrent(std::make_shared<sdl::SdlImageDecoder>());
}

}  // namespace engine::testing
