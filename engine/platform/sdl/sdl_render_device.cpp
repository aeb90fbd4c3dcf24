#include "engine/platform/sdl/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {
// Textures and the offscreen frame share the renderers' native layout, so blits need no swizzle.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_RGB888;

Uint8 To8(float v) {
  if (!(v > 0.0f)) return 0;  // also NaN
  if (v >= 1.0f) return 255;
  return static_cast<Uint8>(v * 255.0f + 0.5f);
}
}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SDL_Window* window) {
  if (window == nullptr) {
    Log::Error("render", "no window to render into");
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) {
    Log::Warning("render", "no accelerated renderer (%s); drawing in software", SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    Log::Error("render", "cannot create a renderer: %s", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr));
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
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : m_renderer(renderer), m_surface(surface) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    if (limit > 0) m_maxTextureSize = limit;  // 0: the software renderer has no limit
    Log::Info("render", "renderer %s%s", info.name, surface != nullptr ? " (offscreen)" : "");
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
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
  SDL_Texture* texture = SDL_CreateTexture(m_renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (texture == nullptr) {
    Log::Error("render", "cannot create a %dx%d texture: %s", image.width, image.height,
               SDL_GetError());
    return kNoTexture;
  }
  const int pitch = image.width * 4;
  m_uploadPixels.resize(image.rgba.size());
  if (SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                        kTextureFormat, m_uploadPixels.data(), pitch) != 0 ||
      SDL_UpdateTexture(texture, nullptr, m_uploadPixels.data(), pitch) != 0) {
    Log::Error("render", "cannot fill a texture: %s", SDL_GetError());
    SDL_DestroyTexture(texture);
    return kNoTexture;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  if (!m_freeIds.empty()) {
    const TextureId id = m_freeIds.back();
    m_freeIds.pop_back();
    m_textures[id - 1] = texture;
    return id;
  }
  m_textures.push_back(texture);
  return static_cast<TextureId>(m_textures.size());
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
  if (texture == kNoTexture || texture > m_textures.size() || m_textures[texture - 1] == nullptr) {
    return;
  }
  SDL_DestroyTexture(m_textures[texture - 1]);
  m_textures[texture - 1] = nullptr;
  m_freeIds.push_back(texture);
}

int SdlRenderDevice::TextureCount() const {
  return static_cast<int>(std::count_if(m_textures.begin(), m_textures.end(),
                                        [](const SDL_Texture* t) { return t != nullptr; }));
}

void SdlRenderDevice::Clear(const Color& color) {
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
  m_colors.resize(static_cast<std::size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Color& c = vertices[i].color;
    m_colors[i] = SDL_Color{To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
  }
  constexpr int stride = static_cast<int>(sizeof(Vertex));
  // The software renderer draws each axis-aligned quad as a copy to a whole-pixel rectangle,
  // rounding each quad on its own, so neighbouring quads of a sliced sprite can leave a pixel
  // column between them. Positions on whole pixels make shared edges meet exactly.
  if (m_software) {
    m_snapped.assign(vertices, vertices + vertexCount);
    for (Vertex& v : m_snapped) {
      v.x = std::round(v.x);
      v.y = std::round(v.y);
    }
    vertices = m_snapped.data();
  }
  if (SDL_RenderGeometryRaw(m_renderer, sdlTexture, &vertices[0].x, stride, m_colors.data(),
                            static_cast<int>(sizeof(SDL_Color)), &vertices[0].u, stride,
                            vertexCount, indices, indexCount, static_cast<int>(sizeof(int))) != 0) {
    if (!m_reportedBadTexture) Log::Error("render", "cannot draw: %s", SDL_GetError());
    m_reportedBadTexture = true;
  }
}

void SdlRenderDevice::SetClip(const std::optional<PixelRect>& rect) {
  if (!rect) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return;
  }
  const SDL_Rect r{rect->x, rect->y, std::max(rect->width, 0), std::max(rect->height, 0)};
  SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderDevice::Present() {
  SDL_RenderPresent(m_renderer);
}

Image SdlRenderDevice::ReadPixels() {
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
