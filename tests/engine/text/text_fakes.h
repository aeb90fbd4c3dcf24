#pragma once
// Test doubles for the text tests: a font back end with simple, exact metrics and a render
// device that records what it is asked to do.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/render_device.h"
#include "engine/text/font_backend.h"
#include "engine/text/utf8.h"

namespace engine::testing {

// Every character is half an em wide, a blank a quarter; U+FFFF has no glyph. Ascent 0.8 em,
// descent 0.2 em, line height 1.25 em.
class FakeFontBackend : public FontBackend {
 public:
  int shapeCalls = 0;
  int rasterCalls = 0;
  std::vector<int> rasterSizes;

  FontMetrics Metrics(const FontSpec&, int px) override {
    const auto p = static_cast<float>(px);
    return {0.8f * p, 0.2f * p, 1.25f * p};
  }

  ShapedLine Shape(std::string_view line, const FontSpec&, int px, bool rasterize) override {
    ++shapeCalls;
    ShapedLine out;
    for (const char32_t cp : DecodeUtf8(line)) {
      float a = 0;
      if (cp == 0xFFFF) {
        ++out.missingGlyphs;
      } else {
        a = (cp == ' ' ? 0.25f : 0.5f) * static_cast<float>(px);
      }
      out.advances.push_back(a);
      out.width += a;
    }
    if (rasterize && out.width > 0) {
      ++rasterCalls;
      rasterSizes.push_back(px);
      out.image.width = static_cast<int>(std::ceil(out.width));
      out.image.height = px;
      out.image.rgba.assign(static_cast<std::size_t>(out.image.width) * px * 4, 255);
      out.baseline = 0.8f * static_cast<float>(px);
    }
    return out;
  }
};

// Installs a back end for the length of a test.
class ScopedFontBackend {
 public:
  explicit ScopedFontBackend(FontBackend& backend) { FontBackend::SetActive(&backend); }
  ~ScopedFontBackend() { FontBackend::SetActive(nullptr); }
  ScopedFontBackend(const ScopedFontBackend&) = delete;
  ScopedFontBackend& operator=(const ScopedFontBackend&) = delete;
};

class RecordingDevice : public RenderDevice {
 public:
  struct Draw {
    TextureId texture;
    std::vector<Vertex> vertices;
  };
  std::map<TextureId, Image> textures;  // live ones
  int created = 0;
  int destroyed = 0;
  std::vector<Draw> draws;

  int OutputWidth() const override { return 800; }
  int OutputHeight() const override { return 600; }
  TextureId CreateTexture(const Image& image) override {
    if (!image.IsValid()) return kNoTexture;
    ++created;
    const TextureId id = m_next++;
    textures[id] = image;
    return id;
  }
  void DestroyTexture(TextureId texture) override {
    ++destroyed;
    textures.erase(texture);
  }
  void Clear(const Color&) override {}
  void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int*,
                     int) override {
    draws.push_back({texture, std::vector<Vertex>(vertices, vertices + vertexCount)});
  }
  void SetClip(const std::optional<PixelRect>&) override {}
  void Present() override {}
  Image ReadPixels() override { return {}; }

 private:
  TextureId m_next = 1;
};

// The renderers under test never look at the camera, and the render module's Camera is not part
// of these tests: the context gets a stand-in reference that is never used.
inline const Camera& UnusedCamera() {
  static const int standIn = 0;
  return *reinterpret_cast<const Camera*>(&standIn);
}

// A camera view `pixelsPerUnit` dense with the world origin at the frame's centre, y down.
inline DrawContext MakeContext(RenderDevice& device, float pixelsPerUnit) {
  Affine worldToPixels;
  worldToPixels.a = pixelsPerUnit;
  worldToPixels.d = -pixelsPerUnit;
  worldToPixels.tx = static_cast<float>(device.OutputWidth()) / 2;
  worldToPixels.ty = static_cast<float>(device.OutputHeight()) / 2;
  return DrawContext(device, UnusedCamera(), worldToPixels, pixelsPerUnit);
}

}  // namespace engine::testing
