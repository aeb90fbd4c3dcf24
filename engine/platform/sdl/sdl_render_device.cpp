#include "engine/platform/sdl/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {
// The most bytes of a picture converted for upload at once.
constexpr int kUploadBandBytes = 256 * 1024;
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_RGB888;

// Two triangles over four vertices, 0-1-2 and 0-2-3: the sprites' own quad order.
bool IsQuad(int vertexCount, const int* indices, int indexCount) {
  if (vertexCount != 4 || indexCount != 6) return false;
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  return std::equal(indices, indices + 6, kQuad);
}

// A quad covering an axis-aligned rectangle once, corners in order round it either way, the
// picture unturned: u follows x, v follows y.
bool IsAxisAlignedQuad(const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) {
  if (!IsQuad(vertexCount, indices, indexCount)) return false;
  const Vertex& a = vertices[0];
  const Vertex& b = vertices[1];
  const Vertex& c = vertices[2];
  const Vertex& d = vertices[3];
  const bool rowFirst = b.y == a.y && b.x == c.x && d.x == a.x && d.y == c.y;
  const bool columnFirst = b.x == a.x && b.y == c.y && d.y == a.y && d.x == c.x;
  if (!rowFirst && !columnFirst) return false;
  const Vertex& sameRow = rowFirst ? b : d;
  const Vertex& sameColumn = rowFirst ? d : b;
  return sameRow.v == a.v && sameColumn.u == a.u && sameRow.u == c.u && sameColumn.v == c.v;
}

Uint8 To8(float v) {
  if (!(v > 0.0f)) return 0;  // also NaN
  if (v >= 1.0f) return 255;
  return static_cast<Uint8>(v * 255.0f + 0.5f);
}
}  // namespace

// The covered part of a picture: the largest top-left rectangle, of the whole picture or all but
// its last column or row, in which no pixel is transparent. A backdrop rasterized at a fractional
// size is covered but for its last, partly covered column. Empty ({0, 0}) for anything else,
// which a sprite's transparent corner shows at its first pixel.
SdlRenderDevice::OpaqueCore SdlRenderDevice::FindOpaqueCore(const Image& image) {
  const auto alpha = [&image](int x, int y) {
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
  };
  if (alpha(0, 0) != 255) return {};
  int width = image.width, height = image.height;
  for (int y = 0; y < image.height; ++y) {
    const bool lastRow = y == image.height - 1;
    for (int x = 0; x < width; ++x) {
      if (alpha(x, y) == 255) continue;
      if (x == image.width - 1 && width == image.width) {
        width = image.width - 1;  // the last column is the picture's edge
      } else if (lastRow && height == image.height) {
        height = image.height - 1;
        break;
      } else {
        return {};
      }
    }
  }
  if (width <= 0 || height <= 0) return {};
  return {width, height, width == image.width && height == image.height};
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SDL_Window* window) {
  if (window == nullptr) {
    Log::Error("render", "no window to render into");
    return nullptr;
  }
  // Everything is drawn through SDL's render calls, so they may be queued and run together at
  // the present. SDL queues them only when no driver is named; a driver chosen by name (the
  // software one with SDL_RENDER_DRIVER) would otherwise run each call as it comes. The
  // environment still overrides this.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // When the renderer is SDL's software one, its frame goes to the window as it is (shared memory
  // on X11) rather than by default through a texture of the GL driver, which on a driver that
  // draws on the CPU costs a copy and a draw of the whole frame in every present.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) {
    Log::Warning("render", "no accelerated renderer (%s); drawing in software", SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    Log::Error("render", "cannot create a renderer: %s", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr, window));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("render", "offscreen frame of %dx%d", width, height);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kOffscreenFormat);
  if (surface == nullptr) {
    Log::Error("render", "cannot create a %dx%d frame: %s", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    Log::Error("render", "cannot create a software renderer: %s", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface, nullptr));
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : m_renderer(renderer),
      m_surface(surface),
      m_window(window),
      m_textureFormat(SDL_PIXELFORMAT_ARGB8888) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A GPU renderer takes the pictures' own byte order as it is, so an upload is one copy; the
    // software renderer's blits need the frame's order, which they would otherwise convert per
    // pixel in every draw.
    for (Uint32 i = 0; !m_software && i < info.num_texture_formats; ++i) {
      if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32)
        m_textureFormat = SDL_PIXELFORMAT_RGBA32;
    }
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    if (limit > 0) m_maxTextureSize = limit;  // 0: the software renderer has no limit
    Log::Info("render", "renderer %s%s", info.name, surface != nullptr ? " (offscreen)" : "");
    // A GL driver that fills on the CPU (llvmpipe: virtual machines, remote desktops) sets up a
    // frame's triangles on this thread and fills them on its own threads only once they are
    // flushed: a frame handed over in flushed parts is filled part by part while the next part
    // is set up, instead of all of it after all of it (10 000 sprites: 80 frames a second
    // against 57). To a GPU's driver a flush is only an earlier start.
    const std::string_view name = info.name;
    if (name == "opengl" || name == "opengles2") {
      m_glFlush = reinterpret_cast<GlFlush>(SDL_GL_GetProcAddress("glFlush"));
    }
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
  m_batchIndices.clear();  // nothing queued is drawn once the device goes
  for (SDL_Texture* texture : m_textures) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  SDL_DestroyRenderer(m_renderer);
  if (m_surface != nullptr) SDL_FreeSurface(m_surface);
}

int SdlRenderDevice::OutputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return w;
}

int SdlRenderDevice::OutputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return h;
}

TextureId SdlRenderDevice::CreateTexture(const Image& image) {
  if (!image.IsValid()) {
    Log::Error("render", "cannot make a texture of an invalid image");
    return kNoTexture;
  }
  if (image.width > m_maxTextureSize || image.height > m_maxTextureSize) {
    Log::Error("render", "image of %dx%d exceeds the renderer's %d", image.width, image.height,
               m_maxTextureSize);
    return kNoTexture;
  }
  // The software renderer's textures can be locked, so that the device's own blit reads their
  // pixels where SDL keeps them (a lock of one is a pointer into its surface, no copy).
  const int access = m_software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* texture =
      SDL_CreateTexture(m_renderer, m_textureFormat, access, image.width, image.height);
  if (texture == nullptr) {
    Log::Error("render", "cannot create a %dx%d texture: %s", image.width, image.height,
               SDL_GetError());
    return kNoTexture;
  }
  if (!Upload(texture, image)) {
    Log::Error("render", "cannot fill a texture: %s", SDL_GetError());
    SDL_DestroyTexture(texture);
    return kNoTexture;
  }
  // The covered part of a picture (a backdrop) is copied rather than blended while it is drawn at
  // full alpha: the software renderer's plain copy is several times faster than its blend. A GPU
  // renderer blends as fast, so its uploads are not scanned for it.
  const OpaqueCore core = m_software ? FindOpaqueCore(image) : OpaqueCore{};
  PixelRuns runs;
  void* pixels = nullptr;
  int pitch = 0;
  if (m_software && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    runs = PixelRuns::Build(static_cast<const std::uint32_t*>(pixels), image.width, image.height,
                            pitch / 4);
    SDL_UnlockTexture(texture);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  if (!m_freeIds.empty()) {
    const TextureId id = m_freeIds.back();
    m_freeIds.pop_back();
    m_textures[id - 1] = texture;
    m_opaqueCores[id - 1] = core;
    m_runs[id - 1] = std::move(runs);
    return id;
  }
  m_textures.push_back(texture);
  m_opaqueCores.push_back(core);
  m_runs.push_back(std::move(runs));
  return static_cast<TextureId>(m_textures.size());
}

bool SdlRenderDevice::Upload(SDL_Texture* texture, const Image& image) {
  const int pitch = image.width * 4;
  if (m_textureFormat == SDL_PIXELFORMAT_RGBA32) {
    return SDL_UpdateTexture(texture, nullptr, image.rgba.data(), pitch) == 0;
  }
  // Converted and uploaded a band of rows at a time: a scratch the size of the largest picture
  // (megabytes for a backdrop) would stay with the process for good.
  const int bandRows = std::max(1, std::min(image.height, kUploadBandBytes / pitch));
  m_uploadPixels.resize(static_cast<std::size_t>(bandRows) * static_cast<std::size_t>(pitch));
  for (int y = 0; y < image.height; y += bandRows) {
    const SDL_Rect band{0, y, image.width, std::min(bandRows, image.height - y)};
    const std::uint8_t* source =
        image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
    if (SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_RGBA32, source, pitch, m_textureFormat,
                          m_uploadPixels.data(), pitch) != 0 ||
        SDL_UpdateTexture(texture, &band, m_uploadPixels.data(), pitch) != 0) {
      return false;
    }
  }
  return true;
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
  if (texture == kNoTexture || texture > m_textures.size() || m_textures[texture - 1] == nullptr) {
    return;
  }
  if (m_textures[texture - 1] == m_batchTexture) Flush();
  SDL_DestroyTexture(m_textures[texture - 1]);
  m_textures[texture - 1] = nullptr;
  m_opaqueCores[texture - 1] = {};
  m_runs[texture - 1] = {};
  m_freeIds.push_back(texture);
}

int SdlRenderDevice::TextureCount() const {
  return static_cast<int>(std::count_if(m_textures.begin(), m_textures.end(),
                                        [](const SDL_Texture* t) { return t != nullptr; }));
}

void SdlRenderDevice::Clear(const Color& color) {
  Flush();
  SDL_SetRenderDrawColor(m_renderer, To8(color.r), To8(color.g), To8(color.b), To8(color.a));
  SDL_RenderClear(m_renderer);
}

void SdlRenderDevice::DrawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  SDL_Texture* sdlTexture = nullptr;
  if (texture != kNoTexture) {
    if (texture > m_textures.size() || m_textures[texture - 1] == nullptr) {
      if (!m_reportedBadTexture) Log::Error("render", "draw with unknown texture %u", texture);
      m_reportedBadTexture = true;
      return;
    }
    sdlTexture = m_textures[texture - 1];
  }
  if (m_software && sdlTexture != nullptr && indexCount > 6 &&
      DrawAsQuads(texture, vertices, vertexCount, indices, indexCount)) {
    return;
  }
  const OpaqueCore core = sdlTexture != nullptr ? m_opaqueCores[texture - 1] : OpaqueCore{};
  if (m_software && sdlTexture != nullptr &&
      DrawAsCopy(sdlTexture, core, &m_runs[texture - 1], vertices, vertexCount, indices,
                 indexCount)) {
    return;
  }
  if (m_software && sdlTexture != nullptr &&
      DrawTurned(sdlTexture, vertices, vertexCount, indices, indexCount)) {
    return;
  }
  // On a GPU renderer a picture drawn texel for pixel is sampled at the nearest texel: the same
  // picture, and llvmpipe fills it for about two thirds of the cost of filtering it.
  const bool nearest = !m_software && sdlTexture != nullptr &&
                       IsPixelForPixel(sdlTexture, vertices, vertexCount, indices, indexCount);
  // A run is bounded so that one call never carries an unbounded array, and with GL so that it
  // is at most one flushed part.
  const std::size_t maxBatch = m_glFlush != nullptr ? kFlushedPartVertices : kMaxBatchVertices;
  if (!m_batchIndices.empty() && (sdlTexture != m_batchTexture || nearest != m_batchNearest ||
                                  m_batchColors.size() + vertexCount > maxBatch)) {
    Flush();
  }
  m_batchTexture = sdlTexture;
  m_batchNearest = nearest;
  m_batchIsOpaque = core.whole;
  const int base = static_cast<int>(m_batchColors.size());
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    // The software renderer's sliced sprites meet without seams when positions are whole pixels.
    m_batchXY.push_back(m_software ? std::round(v.x) : v.x);
    m_batchXY.push_back(m_software ? std::round(v.y) : v.y);
    m_batchUV.push_back(v.u);
    m_batchUV.push_back(v.v);
    m_batchColors.push_back(
        SDL_Color{To8(v.color.r), To8(v.color.g), To8(v.color.b), To8(v.color.a)});
    if (m_batchColors.back().a != 255) m_batchIsTranslucent = true;
  }
  for (int i = 0; i < indexCount; ++i) {
    const int index = indices[i];
    if (index < 0 || index >= vertexCount) {
      if (!m_reportedBadTexture)
        Log::Error("render", "draw with index %d of %d vertices", index, vertexCount);
      m_reportedBadTexture = true;
      m_batchIndices.resize(m_batchIndices.size() - static_cast<std::size_t>(i));
      m_batchXY.resize(static_cast<std::size_t>(base) * 2);
      m_batchUV.resize(static_cast<std::size_t>(base) * 2);
      m_batchColors.resize(static_cast<std::size_t>(base));
      return;
    }
    m_batchIndices.push_back(base + index);
  }
}

bool SdlRenderDevice::DrawAsQuads(TextureId texture, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
  // Every pair of triangles p-q-r, p-r-s (the sprites' quad order, a nine-slice's included).
  if (indexCount % 6 != 0) return false;
  for (int i = 0; i < indexCount; i += 6) {
    const int* t = indices + i;
    if (t[3] != t[0] || t[4] != t[2]) return false;
    for (int k : {0, 1, 2, 5}) {
      if (t[k] < 0 || t[k] >= vertexCount) return false;
    }
  }
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < indexCount; i += 6) {
    const int* t = indices + i;
    Vertex quad[4] = {vertices[t[0]], vertices[t[1]], vertices[t[2]], vertices[t[5]]};
    // Whole pixels, as queued triangles get them: neighbouring slices meet without a seam.
    for (Vertex& v : quad) {
      v.x = std::round(v.x);
      v.y = std::round(v.y);
    }
    // Each one a copy where it can be, else queued as triangles in its turn.
    DrawTriangles(texture, quad, 4, kQuad, 6);
  }
  return true;
}

bool SdlRenderDevice::IsPixelForPixel(SDL_Texture* texture, const Vertex* vertices, int vertexCount,
                                      const int* indices, int indexCount) {
  if (!IsAxisAlignedQuad(vertices, vertexCount, indices, indexCount)) return false;
  int texW = 0, texH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  const Vertex& a = vertices[0];
  const Vertex& c = vertices[2];
  const auto same = [](float pixels, float texels) { return std::fabs(pixels - texels) < 1e-3f; };
  return same(std::fabs(c.x - a.x), std::fabs(c.u - a.u) * static_cast<float>(texW)) &&
         same(std::fabs(c.y - a.y), std::fabs(c.v - a.v) * static_cast<float>(texH));
}

void SdlRenderDevice::Flush() {
  if (m_batchIndices.empty()) return;
  if (m_batchTexture != nullptr && !m_software) {
    // A texture's filter is the GL state its draws run with when SDL sends them: what SDL holds
    // of it goes first under the filter it was queued with.
    const SDL_ScaleMode wanted = m_batchNearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(m_batchTexture, &current) == 0 && current != wanted) {
      SDL_RenderFlush(m_renderer);
      SDL_SetTextureScaleMode(m_batchTexture, wanted);
    }
  }
  constexpr int kPair = static_cast<int>(2 * sizeof(float));
  // A picture covered to its edges goes unblended unless the run fades it (the software renderer
  // only: with a GPU renderer no core is found, and llvmpipe would compile a shader for the new
  // state in a frame).
  const bool copyOpaque = m_batchIsOpaque && !m_batchIsTranslucent;
  if (copyOpaque) SDL_SetTextureBlendMode(m_batchTexture, SDL_BLENDMODE_NONE);
  if (SDL_RenderGeometryRaw(m_renderer, m_batchTexture, m_batchXY.data(), kPair,
                            m_batchColors.data(), static_cast<int>(sizeof(SDL_Color)),
                            m_batchUV.data(), kPair, static_cast<int>(m_batchColors.size()),
                            m_batchIndices.data(), static_cast<int>(m_batchIndices.size()),
                            static_cast<int>(sizeof(int))) != 0) {
    if (!m_reportedBadTexture) Log::Error("render", "cannot draw: %s", SDL_GetError());
    m_reportedBadTexture = true;
  }
  if (copyOpaque) SDL_SetTextureBlendMode(m_batchTexture, SDL_BLENDMODE_BLEND);
  m_unflushedVertices += m_batchColors.size();
  if (m_glFlush != nullptr && m_unflushedVertices >= kFlushedPartVertices) {
    SDL_RenderFlush(m_renderer);
    m_glFlush();
    m_unflushedVertices = 0;
  }
  m_batchIsTranslucent = false;
  m_batchXY.clear();
  m_batchUV.clear();
  m_batchColors.clear();
  m_batchIndices.clear();
}

bool SdlRenderDevice::DrawAsCopy(SDL_Texture* texture, OpaqueCore core, const PixelRuns* runs,
                                 const Vertex* vertices, int vertexCount, const int* indices,
                                 int indexCount) {
  if (!IsAxisAlignedQuad(vertices, vertexCount, indices, indexCount)) return false;
  const Vertex& a = vertices[0];
  const Vertex& c = vertices[2];
  for (int i = 1; i < 4; ++i) {
    const Color& k = vertices[i].color;
    if (k.r != a.color.r || k.g != a.color.g || k.b != a.color.b || k.a != a.color.a) return false;
  }
  int texW = 0, texH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  // Source texels must be whole: a fractional source would be cut differently from the triangles.
  const float u0 = std::min(a.u, c.u) * static_cast<float>(texW);
  const float u1 = std::max(a.u, c.u) * static_cast<float>(texW);
  const float v0 = std::min(a.v, c.v) * static_cast<float>(texH);
  const float v1 = std::max(a.v, c.v) * static_cast<float>(texH);
  const auto whole = [](float t) { return std::fabs(t - std::round(t)) < 1e-3f; };
  if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1) || !(u1 > u0) || !(v1 > v0)) {
    return false;
  }
  Flush();
  const SDL_Rect src{static_cast<int>(std::round(u0)), static_cast<int>(std::round(v0)),
                     static_cast<int>(std::round(u1 - u0)), static_cast<int>(std::round(v1 - v0))};
  // The software renderer cuts the destination to whole pixels by truncation: a width of
  // 47.99998 would become 47 and send a 1:1 copy down its scaling blit, a pixel short.
  const auto snapped = [&whole](float t) { return whole(t) ? std::round(t) : t; };
  const SDL_FRect dst{std::min(a.x, c.x), std::min(a.y, c.y), snapped(std::fabs(c.x - a.x)),
                      snapped(std::fabs(c.y - a.y))};
  int flip = SDL_FLIP_NONE;
  if ((a.u < c.u) != (a.x < c.x)) flip |= SDL_FLIP_HORIZONTAL;
  if ((a.v < c.v) != (a.y < c.y)) flip |= SDL_FLIP_VERTICAL;
  const Uint8 r = To8(a.color.r), g = To8(a.color.g), bl = To8(a.color.b), al = To8(a.color.a);
  const bool whole1to1 = dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h);
  // At the picture's own size the device blits it itself, where SDL would put the frame's cut of
  // the rectangle: its corner truncated to whole pixels.
  if (flip == SDL_FLIP_NONE && whole1to1 && runs != nullptr && !runs->IsEmpty() &&
      BlitRuns(texture, *runs, src, static_cast<int>(dst.x), static_cast<int>(dst.y),
               {r, g, bl, al})) {
    return true;
  }
  // Stretched, the parts of a nine-slice between its corners are mostly of one colour, or of
  // one colour along the stretch: filled or repeated by the device rather than scaled by SDL.
  if (flip == SDL_FLIP_NONE && !whole1to1 && runs != nullptr && !runs->IsEmpty() &&
      StretchUniform(texture, *runs, src,
                     {static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)},
                     {r, g, bl, al})) {
    return true;
  }
  const bool tinted = r != 255 || g != 255 || bl != 255 || al != 255;
  if (tinted) {
    SDL_SetTextureColorMod(texture, r, g, bl);
    SDL_SetTextureAlphaMod(texture, al);
  }
  // The plain copy is the software renderer's fast blit; the mirrored one takes its slower path.
  int result = 0;
  if (flip == SDL_FLIP_NONE && al == 255 && core.width > 0 && whole1to1) {
    result = CopyOverCore(texture, core, src, dst);
  } else {
    if (core.whole && al == 255) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    result = flip == SDL_FLIP_NONE
                 ? SDL_RenderCopyF(m_renderer, texture, &src, &dst)
                 : SDL_RenderCopyExF(m_renderer, texture, &src, &dst, 0.0, nullptr,
                                     static_cast<SDL_RendererFlip>(flip));
    if (core.whole && al == 255) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  if (tinted) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  if (result != 0) {
    if (!m_reportedBadTexture) Log::Error("render", "cannot copy: %s", SDL_GetError());
    m_reportedBadTexture = true;
  }
  return true;
}

SDL_Surface* SdlRenderDevice::SoftwareFrame() const {
  if (!m_software) return nullptr;
  // The window's surface is the one the software renderer draws into; SDL makes it again after
  // the window is resized, for the renderer and this alike.
  SDL_Surface* frame = m_surface != nullptr ? m_surface : SDL_GetWindowSurface(m_window);
  if (frame == nullptr || frame->format == nullptr) return nullptr;
  const Uint32 format = frame->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? frame : nullptr;
}

template <typename Write>
bool SdlRenderDevice::WriteFrame(SDL_Texture* texture, const Write& write) {
  // What SDL has queued is drawn first: the frame is written in the order of the draws.
  SDL_RenderFlush(m_renderer);
  SDL_Surface* const frame = SoftwareFrame();
  if (frame == nullptr) return false;
  int texW = 0, texH = 0;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH) != 0 ||
      SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    return false;
  }
  const bool lockFrame = SDL_MUSTLOCK(frame);
  if (lockFrame && SDL_LockSurface(frame) != 0) {
    SDL_UnlockTexture(texture);
    return false;
  }
  const PixelRuns::Rect clip =
      m_clip ? PixelRuns::Rect{m_clip->x, m_clip->y, m_clip->width, m_clip->height}
             : PixelRuns::Rect{0, 0, frame->w, frame->h};
  write(PixelRuns::Pixels{static_cast<std::uint8_t*>(pixels), pitch, texW, texH},
        PixelRuns::Pixels{static_cast<std::uint8_t*>(frame->pixels), frame->pitch, frame->w,
                          frame->h},
        clip);
  if (lockFrame) SDL_UnlockSurface(frame);
  SDL_UnlockTexture(texture);
  return true;
}

bool SdlRenderDevice::DrawTurned(SDL_Texture* texture, const Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
  if (!IsQuad(vertexCount, indices, indexCount)) return false;
  const Vertex& a = vertices[0];
  const Vertex& b = vertices[1];
  const Vertex& c = vertices[2];
  const Vertex& d = vertices[3];
  // A parallelogram (a turned rectangle) of one colour, its picture mapped without bending.
  const auto near = [](float p, float q) { return std::fabs(p - q) < 1e-2f; };
  if (!near(c.x, b.x + d.x - a.x) || !near(c.y, b.y + d.y - a.y) || !near(c.u, b.u + d.u - a.u) ||
      !near(c.v, b.v + d.v - a.v)) {
    return false;
  }
  for (int i = 1; i < 4; ++i) {
    const Color& k = vertices[i].color;
    if (k.r != a.color.r || k.g != a.color.g || k.b != a.color.b || k.a != a.color.a) return false;
  }
  const PixelRuns::Point corners[3] = {{a.x, a.y}, {b.x, b.y}, {d.x, d.y}};
  const PixelRuns::Tint tint{To8(a.color.r), To8(a.color.g), To8(a.color.b), To8(a.color.a)};
  Flush();
  bool drawn = false;
  const bool written =
      WriteFrame(texture, [&](const PixelRuns::Pixels& picture, const PixelRuns::Pixels& frame,
                              const PixelRuns::Rect& clip) {
        const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
        const PixelRuns::Point uv[3] = {{a.u * w, a.v * h}, {b.u * w, b.v * h}, {d.u * w, d.v * h}};
        drawn = PixelRuns::BlitTransformed(picture, frame, clip, corners, uv, tint);
      });
  return written && drawn;
}

bool SdlRenderDevice::StretchUniform(SDL_Texture* texture, const PixelRuns& runs,
                                     const SDL_Rect& src, const SDL_Rect& dst,
                                     PixelRuns::Tint tint) {
  // Scanning the source costs its area: a stretch of a large part is left to SDL.
  constexpr long kMaxScannedPixels = 64 * 1024;
  if (static_cast<long>(src.w) * src.h > kMaxScannedPixels || dst.w <= 0 || dst.h <= 0) {
    return false;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const auto at = [&](int x, int y) {
    return static_cast<const std::uint32_t*>(
        pixels)[static_cast<std::size_t>(y) * (pitch / 4) + static_cast<std::size_t>(x)];
  };
  // Whether every row is of one colour (left to right), every column (top to bottom), or both.
  bool rowsUniform = true, columnsUniform = true;
  for (int y = src.y; y < src.y + src.h && (rowsUniform || columnsUniform); ++y) {
    for (int x = src.x; x < src.x + src.w; ++x) {
      if (at(x, y) != at(src.x, y)) rowsUniform = false;
      if (at(x, y) != at(x, src.y)) columnsUniform = false;
    }
  }
  // One colour throughout at any size; a stretch along uniform rows only at the source's height,
  // along uniform columns only at its width.
  const bool fill = rowsUniform && columnsUniform;
  const bool fillRows = rowsUniform && dst.h == src.h;
  const bool repeatRow = columnsUniform && dst.w == src.w;
  SDL_UnlockTexture(texture);
  if (!fill && !fillRows && !repeatRow) return false;
  return WriteFrame(texture, [&](const PixelRuns::Pixels& picture, const PixelRuns::Pixels& frame,
                                 const PixelRuns::Rect& clip) {
    const auto texel = [&picture](int x, int y) {
      return reinterpret_cast<const std::uint32_t*>(picture.data + static_cast<std::ptrdiff_t>(y) *
                                                                       picture.pitch)[x];
    };
    if (fill) {
      PixelRuns::Fill(frame, {dst.x, dst.y, dst.w, dst.h}, clip, texel(src.x, src.y), tint);
    } else if (fillRows) {
      for (int i = 0; i < src.h; ++i) {
        PixelRuns::Fill(frame, {dst.x, dst.y + i, dst.w, 1}, clip, texel(src.x, src.y + i), tint);
      }
    } else {
      for (int i = 0; i < dst.h; ++i) {
        runs.Blit(picture, {src.x, src.y, src.w, 1}, frame, dst.x, dst.y + i, clip, tint);
      }
    }
  });
}

bool SdlRenderDevice::BlitRuns(SDL_Texture* texture, const PixelRuns& runs, const SDL_Rect& src,
                               int x, int y, PixelRuns::Tint tint) {
  return WriteFrame(texture, [&](const PixelRuns::Pixels& picture, const PixelRuns::Pixels& frame,
                                 const PixelRuns::Rect& clip) {
    runs.Blit(picture, {src.x, src.y, src.w, src.h}, frame, x, y, clip, tint);
  });
}

int SdlRenderDevice::CopyOverCore(SDL_Texture* texture, OpaqueCore core, const SDL_Rect& src,
                                  const SDL_FRect& dst) {
  // The source cut in three: its part inside the core, unblended, then the strips of the last
  // column and row beyond it, blended. The parts do not overlap, so nothing is drawn twice.
  const int right = src.x + src.w, bottom = src.y + src.h;
  const SDL_Rect inner{src.x, src.y, std::min(right, core.width) - src.x,
                       std::min(bottom, core.height) - src.y};
  const SDL_Rect column{core.width, src.y, right - core.width, src.h};
  const SDL_Rect row{src.x, core.height, std::min(right, core.width) - src.x, bottom - core.height};
  const auto copy = [&](const SDL_Rect& part) {
    if (part.w <= 0 || part.h <= 0) return 0;
    const SDL_FRect to{dst.x + static_cast<float>(part.x - src.x),
                       dst.y + static_cast<float>(part.y - src.y), static_cast<float>(part.w),
                       static_cast<float>(part.h)};
    return SDL_RenderCopyF(m_renderer, texture, &part, &to);
  };
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  int result = copy(inner);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (result == 0) result = copy(column);
  if (result == 0) result = copy(row);
  return result;
}

void SdlRenderDevice::SetClip(const std::optional<PixelRect>& rect) {
  Flush();
  m_clip = rect;
  if (!rect) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return;
  }
  const SDL_Rect r{rect->x, rect->y, std::max(rect->width, 0), std::max(rect->height, 0)};
  SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderDevice::Present() {
  Flush();
  SDL_RenderPresent(m_renderer);
  m_unflushedVertices = 0;
}

Image SdlRenderDevice::ReadPixels() {
  Flush();
  Image image;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return image;
  image.width = w;
  image.height = h;
  image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  const int result =
      SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4);
  if (result != 0) {
    Log::Error("render", "cannot read the frame back: %s", SDL_GetError());
    return {};
  }
  return image;
}

}  // namespace engine::sdl
