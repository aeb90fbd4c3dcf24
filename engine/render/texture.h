#pragma once
// A picture that sprites are cut from, held for the process. Raster textures (PNG, or an Image
// made in memory) upload once to each device they are drawn on. Vector textures (SVG) keep their
// document and are rasterized at the density their draws need, so that art stays sharp at every
// window size:
//   - density is screen pixels per source pixel (the SVG's own pixel size, its view box);
//   - the first raster is made at exactly the density of the draw that asks for it;
//   - a raster made after that is rounded up to a quarter-octave bucket, so that small changes
//     reuse it;
//   - once the largest draw has kept one density for 8 frames, the raster is remade at exactly
//     that density, so that a sprite at rest is a 1:1 copy of its raster;
//   - a draw that needs more than the raster holds rasterizes again at once;
//   - after the output size changes (NoteOutputChanged), the first frame that draws the texture
//     sets the raster to exactly what that frame needed, so shrinking the window frees memory.
// With worker threads (UseWorkerThreads) vector rasters are made off the main thread: a draw that
// needs a new raster keeps the one in hand, or draws nothing until the first arrives, and the
// render system uploads what has arrived at the start of each frame (TakeRasters).
// A small vector picture of one colour throughout (at most 64 px a side) is kept as its raster,
// which scales without loss.
// Sizes, rectangles and pivots of sprites are in source pixels and so never depend on the raster.
// Loaded files stay shared until ReleaseUnused finds nothing but the cache holding them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/vec.h"
#include "engine/render/image.h"
#include "engine/render/render_device.h"

namespace engine {

class Texture {
 public:
  // "Art/sun" as Art/sun.svg, else Art/sun.png, under the resource root. One shared object per
  // file for the process; nullptr (logged) when the file is missing or cannot be decoded. Safe
  // from any thread (sprites read ahead with a scene); everything else here is the main thread's.
  [[nodiscard]] static std::shared_ptr<Texture> Load(std::string_view path);
  // Forgets the loaded textures no one else holds, freeing their pixels and device textures (a
  // later Load reads the file again); returns how many. The render system calls it after a
  // scene change, once the new scene holds what it uses.
  static std::size_t ReleaseUnused();
  // A texture of a picture made in memory (downloads, generated art); nullptr for an invalid one.
  [[nodiscard]] static std::shared_ptr<Texture> FromImage(Image image, std::string name);
  // A raster file's bytes (PNG), decoded now; nullptr (logged) when they do not decode.
  [[nodiscard]] static std::shared_ptr<Texture> FromEncoded(std::string_view bytes,
                                                            std::string name);
  // An SVG document; nullptr (logged) when it does not parse.
  [[nodiscard]] static std::shared_ptr<Texture> FromSvg(std::string svg, std::string name);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  [[nodiscard]] const std::string& Name() const { return m_name; }
  // Source size in pixels: the image's pixels, or the SVG's own size.
  [[nodiscard]] int Width() const { return m_width; }
  [[nodiscard]] int Height() const { return m_height; }
  [[nodiscard]] bool IsVector() const { return m_svg != nullptr; }

  // The device texture to draw with when one source pixel covers `density` screen pixels.
  // Raster textures ignore the density. kNoTexture (logged once) when it cannot be made.
  // A texture lives on one device at a time: drawing it on another moves the upload there.
  // With worker threads, kNoTexture also while the first raster is being made.
  [[nodiscard]] TextureId Acquire(RenderDevice& device, float density);
  // Acquire, but a first raster still to come is made now, on this thread (for callers that take
  // a texture once and keep it).
  [[nodiscard]] TextureId AcquireNow(RenderDevice& device, float density);

  // The raster held now: its pixel size and its scale (raster pixels per source pixel; 1 for
  // raster textures once uploaded, 0 before the first upload).
  [[nodiscard]] int RasterWidth() const { return m_rasterWidth; }
  [[nodiscard]] int RasterHeight() const { return m_rasterHeight; }
  [[nodiscard]] float RasterScale() const { return m_rasterScale; }
  // The part of the raster the picture covers, as a fraction of its width and height from the top
  // left (1, 1 but for rasterizers' rounding up to whole pixels). Texture coordinates of a
  // sprite are multiplied by it after Acquire.
  [[nodiscard]] Vec2 UvScale() const { return m_uvScale; }

  // The bucket a density is rounded up to: a power of 2^(1/4), within [1/64, 64].
  [[nodiscard]] static float BucketFor(float density);

  // Frame boundaries, called by the render system: the output size changed (before drawing),
  // and the frame's draws are done (re-rasterizes vector textures as described above).
  static void NoteOutputChanged();
  static void EndFrame();
  // Vector rasters made on `threads` threads of their own from now on; 0 (the default) makes them
  // on the thread that draws. Rasters still on their way are dropped (asked for again when drawn).
  static void UseWorkerThreads(int threads);
  // Uploads the rasters the worker has finished; the render system calls it before drawing.
  static void TakeRasters();
  // The pixel bytes of the rasters held on devices now (4 a pixel): what the pictures on show
  // cost in memory.
  [[nodiscard]] static std::size_t HeldBytes();
  // Waits for every raster on its way and uploads it (before a screenshot, in tests).
  static void FinishRasters();

 private:
  Texture() = default;
  void Release();
  // False when no raster is in hand afterwards (failed, or still on the worker).
  bool Rasterize(RenderDevice& device, float scale);
  bool Install(RenderDevice& device, const Image& image, float scale);
  [[nodiscard]] int RasterHeightFor(float scale) const;
  void SettleAfterFrame();

  std::string m_name;
  int m_width = 0;
  int m_height = 0;
  Image m_image;  // raster textures: the pixels, kept to upload to a later device
  std::shared_ptr<const std::string> m_svg;  // vector textures: the document (shared with jobs)
  std::uint64_t m_pendingTicket = 0;         // the raster on its way from the worker, if any
  float m_pendingScale = 0.0f;               // and its scale

  std::uint64_t m_deviceSerial = 0;  // the device m_id belongs to
  TextureId m_id = kNoTexture;
  bool m_failed = false;    // on this device; not retried every frame
  float m_ceiling = 64.0f;  // largest scale still worth trying on this device
  int m_rasterWidth = 0;
  int m_rasterHeight = 0;
  float m_rasterScale = 0.0f;
  Vec2 m_uvScale{1.0f, 1.0f};
  std::uint64_t m_epoch = 0;      // output-size epoch the raster was settled in
  std::uint64_t m_needFrame = 0;  // frame m_frameNeed belongs to
  float m_frameNeed = 0.0f;       // largest bucket asked for in that frame
  bool m_touched = false;         // in the list EndFrame settles
  float m_frameExact = 0.0f;      // largest exact density asked for in that frame
  float m_settledExact = 0.0f;    // the exact density the last frames agreed on
  int m_settledFrames = 0;        // for how many frames
  float m_lastDensity = -1.0f;    // BucketFor's last argument and result
  float m_lastBucket = 0.0f;
};

}  // namespace engine
