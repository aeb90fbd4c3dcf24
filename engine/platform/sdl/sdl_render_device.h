#pragma once
// The RenderDevice of the SDL platform: an SDL_Renderer drawing either into a window
// (accelerated, vsync off, the software renderer when no accelerated one can be had) or into an
// offscreen surface of a fixed size (software; for --headless runs, screenshots and tests).
// Textures are kept by id; straight-alpha blending throughout.
//
// Draws are queued: consecutive triangles of one texture go to SDL as one geometry call, sent when
// the texture or the clip changes, and at Clear, Present and ReadPixels. On the software renderer
// an axis-aligned quad of one colour is copied as a rectangle instead, which SDL blits far faster
// than it rasterizes two triangles; and a copy at the picture's own size goes into the frame by
// the device's own blit (PixelRuns: transparent runs skipped, opaque runs copied), once what SDL
// has queued before it is drawn.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/pixel_runs.h"
#include "engine/render/render_device.h"

// SDL's own types, declared so that users of the device need not see SDL's headers.
struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

class SdlRenderDevice final : public RenderDevice {
 public:
  // Null (logged) when SDL cannot make a renderer for the window. The window must outlive the
  // device. The output follows the window's size as it is resized.
  [[nodiscard]] static std::unique_ptr<SdlRenderDevice> CreateForWindow(SDL_Window* window);
  // A width x height frame in memory; null (logged) for a size below 1 or when SDL fails.
  [[nodiscard]] static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height);

  ~SdlRenderDevice() override;

  [[nodiscard]] int OutputWidth() const override;
  [[nodiscard]] int OutputHeight() const override;
  [[nodiscard]] int MaxTextureSize() const override { return m_maxTextureSize; }

  [[nodiscard]] TextureId CreateTexture(const Image& image) override;
  void DestroyTexture(TextureId texture) override;

  void Clear(const Color& color) override;
  void DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void SetClip(const std::optional<PixelRect>& rect) override;
  void Present() override;
  [[nodiscard]] Image ReadPixels() override;

  [[nodiscard]] bool IsSoftware() const { return m_software; }
  [[nodiscard]] bool IsOffscreen() const { return m_surface != nullptr; }
  [[nodiscard]] SDL_Renderer* NativeRenderer() const { return m_renderer; }
  // Textures alive now (for leak checks).
  [[nodiscard]] int TextureCount() const;

 private:
  SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);

  // Sends the queued triangles; the order of everything drawn stays the order of the calls.
  void Flush();
  // Fills a new texture with the picture; false with SDL's error set.
  bool Upload(SDL_Texture* texture, const Image& image);
  // An axis-aligned quad drawing its part of the texture at exactly its size in pixels.
  [[nodiscard]] static bool IsPixelForPixel(SDL_Texture* texture, const Vertex* vertices,
                                            int vertexCount, const int* indices, int indexCount);
  // A mesh of quads (pairs of triangles sharing a diagonal, as a nine-slice) drawn a quad at a
  // time, so that each may go as a copy; false (nothing drawn) for any other mesh.
  bool DrawAsQuads(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount);
  // The top-left part of a texture in which every pixel is opaque (see FindOpaqueCore).
  struct OpaqueCore {
    int width = 0;
    int height = 0;
    bool whole = false;  // the whole texture: opaque to its edges
  };
  [[nodiscard]] static OpaqueCore FindOpaqueCore(const Image& image);
  // A quad that is an axis-aligned rectangle of one colour, drawn as a rectangle copy. False
  // (nothing drawn) when the quad is not one.
  bool DrawAsCopy(SDL_Texture* texture, OpaqueCore core, const PixelRuns* runs,
                  const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // The frame the software renderer draws into, or null where the device cannot write it itself
  // (a GPU renderer, a frame of another layout).
  [[nodiscard]] SDL_Surface* SoftwareFrame() const;
  // Calls write(picture, frame, clip) with the texture's pixels and the frame to draw into, once
  // what SDL has queued is drawn; false (nothing written) where either cannot be had.
  template <typename Write>
  bool WriteFrame(SDL_Texture* texture, const Write& write);
  // A 1:1 copy of `src` with its top-left corner at (x, y), by the picture's runs; false (nothing
  // drawn) where the frame or the texture's pixels cannot be had.
  bool BlitRuns(SDL_Texture* texture, const PixelRuns& runs, const SDL_Rect& src, int x, int y,
                PixelRuns::Tint tint);
  // A quad of one colour turned (or sheared) in the frame, drawn by the device's own blit at the
  // nearest texel; false (nothing drawn) for any other.
  bool DrawTurned(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount);
  // A stretched copy of `src` into `dst` where the result needs no scaling of SDL's: a source of
  // one colour, or one whose rows (columns) are each of one colour stretched along them at its
  // own height (width). False (nothing drawn) otherwise.
  bool StretchUniform(SDL_Texture* texture, const PixelRuns& runs, const SDL_Rect& src,
                      const SDL_Rect& dst, PixelRuns::Tint tint);
  // A 1:1 copy at full alpha of a texture with an opaque core; SDL's result.
  int CopyOverCore(SDL_Texture* texture, OpaqueCore core, const SDL_Rect& src,
                   const SDL_FRect& dst);

  SDL_Renderer* m_renderer;
  SDL_Surface* m_surface;  // offscreen target, owned; null for a window
  SDL_Window* m_window;    // the window drawn into; null offscreen
  std::optional<PixelRect> m_clip;
  bool m_software = false;
  // Vertices in one batch at most (one call's arrays), and with GL in one flushed part.
  static constexpr std::size_t kMaxBatchVertices = std::size_t{1} << 16;
  static constexpr std::size_t kFlushedPartVertices = 8192;
  using GlFlush = void (*)();
  GlFlush m_glFlush = nullptr;          // GL renderers: glFlush, to hand a frame over in parts
  std::size_t m_unflushedVertices = 0;  // queued to GL since its last flush
  // The textures' layout: the software renderer's frame order (ARGB8888, so that its blits need
  // no swizzle, as the offscreen frame), or the pictures' own (RGBA32) where a GPU takes it.
  std::uint32_t m_textureFormat;
  int m_maxTextureSize = 4096;
  std::vector<SDL_Texture*> m_textures;  // id - 1; null where freed
  // Per texture (id - 1): what of it is copied unblended at full alpha.
  std::vector<OpaqueCore> m_opaqueCores;
  // Per texture (id - 1), software renderer only: its pixels' runs for the device's own blit.
  std::vector<PixelRuns> m_runs;
  std::vector<TextureId> m_freeIds;
  // The queued run of triangles, all of m_batchTexture (null: untextured).
  SDL_Texture* m_batchTexture = nullptr;
  bool m_batchIsOpaque = false;       // m_batchTexture is opaque to its edges
  bool m_batchNearest = false;        // sampled at the nearest texel (drawn texel for pixel)
  bool m_batchIsTranslucent = false;  // a vertex of the run has alpha below 1
  std::vector<float> m_batchXY;
  std::vector<float> m_batchUV;
  std::vector<SDL_Color> m_batchColors;
  std::vector<int> m_batchIndices;
  std::vector<std::uint8_t> m_uploadPixels;  // per-upload scratch
  bool m_reportedBadTexture = false;
};

}  // namespace engine::sdl
