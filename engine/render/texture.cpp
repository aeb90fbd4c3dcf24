#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/edge_bleed.h"
#include "engine/render/image_decoder.h"
#include "engine/render/image_header.h"
#include "engine/render/raster_worker.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {
constexpr float kMinBucket = 1.0f / 64.0f;
constexpr float kMaxBucket = 64.0f;
// Frames a vector texture's largest draw keeps one density before it is rasterized at exactly it.
constexpr int kSettleFrames = 8;

// Static state is never freed: textures outlive every ordinary static at exit.
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Cache() {
  static auto* cache = new std::map<std::string, std::shared_ptr<Texture>, std::less<>>();
  return *cache;
}
std::mutex& CacheMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}
std::vector<Texture*>& Touched() {
  static auto* touched = new std::vector<Texture*>();
  return *touched;
}
// Rasters being made on the worker, by ticket; a texture destroyed meanwhile leaves the map and
// its raster is dropped on arrival.
std::map<std::uint64_t, Texture*>& Waiting() {
  static auto* waiting = new std::map<std::uint64_t, Texture*>();
  return *waiting;
}
std::unique_ptr<RasterWorker>& Worker() {
  static auto* worker = new std::unique_ptr<RasterWorker>();
  return *worker;
}
std::uint64_t g_epoch = 1;
std::uint64_t g_frame = 1;
// Set while a raster must be made on the calling thread despite the worker (AcquireNow).
bool g_sync = false;
// Pixel bytes of every raster held on a device now.
std::size_t g_heldBytes = 0;
std::size_t BytesOf(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Vector pictures up to this many pixels a side are looked at for being one colour throughout.
constexpr int kFlatProbeSide = 64;
// No raster is made larger than this a side, whatever the document or the draw asks for: the
// same cap as a downloaded picture's.
constexpr int kMaxRasterSide = 4096;

bool IsUniform(const Image& image) {
  const std::size_t pixels = image.rgba.size() / 4;
  for (std::size_t i = 1; i < pixels; ++i) {
    if (std::memcmp(&image.rgba[i * 4], &image.rgba[0], 4) != 0) return false;
  }
  return true;
}

ImageDecoder* DecoderOrLog(const std::string& name) {
  ImageDecoder* decoder = ImageDecoder::Current();
  if (decoder == nullptr) Log::Error("render", "no image decoder to read %s", name.c_str());
  return decoder;
}
}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
  const auto file = Resources::Find(path, {".svg", ".png"});
  if (!file) {
    Log::Error("render", "no texture '%.*s' (.svg or .png)", static_cast<int>(path.size()),
               path.data());
    return nullptr;
  }
  std::string key = file->lexically_normal().string();
  {
    const std::lock_guard lock(CacheMutex());
    auto& cache = Cache();
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
  }

  const auto bytes = Resources::ReadFile(*file);
  if (!bytes) {
    Log::Error("render", "cannot read %s", key.c_str());
    return nullptr;
  }
  std::shared_ptr<Texture> texture = file->extension() == ".svg"
                                         ? FromSvg(*bytes, std::string(path))
                                         : FromEncoded(*bytes, std::string(path));
  if (!texture) return nullptr;
  // Read unlocked; a texture made twice at once is dropped for the first, before anything used it.
  const std::lock_guard lock(CacheMutex());
  return Cache().emplace(std::move(key), std::move(texture)).first->second;
}

std::size_t Texture::ReleaseUnused() {
  // The released textures are destroyed outside the lock (their device textures go with them).
  std::vector<std::shared_ptr<Texture>> released;
  {
    const std::lock_guard lock(CacheMutex());
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->second.use_count() == 1) {
        released.push_back(std::move(it->second));
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  }
  return released.size();
}

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name) {
  if (!image.IsValid()) {
    Log::Error("render", "texture %s: invalid image", name.c_str());
    return nullptr;
  }
  std::shared_ptr<Texture> texture(new Texture());
  texture->m_name = std::move(name);
  texture->m_width = image.width;
  texture->m_height = image.height;
  texture->m_image = std::move(image);
  BleedIntoTransparent(texture->m_image);
  return texture;
}

std::shared_ptr<Texture> Texture::FromEncoded(std::string_view bytes, std::string name) {
  ImageDecoder* decoder = DecoderOrLog(name);
  if (decoder == nullptr) return nullptr;
  Image image = decoder->Decode(bytes, name);
  if (!image.IsValid()) return nullptr;  // the decoder has logged why
  return FromImage(std::move(image), std::move(name));
}

std::shared_ptr<Texture> Texture::FromSvg(std::string svg, std::string name) {
  ImageDecoder* decoder = DecoderOrLog(name);
  if (decoder == nullptr) return nullptr;
  // The document's own size, read from its root element without drawing it. A document that
  // gives none would be drawn at the extent of its shapes, unbounded: it is refused.
  const std::optional<ImageSize> size = ImageHeader::PeekSvg(svg);
  if (!size) {
    Log::Error("render", "texture %s: the SVG gives no width and height or view box", name.c_str());
    return nullptr;
  }
  if (std::max(size->width, size->height) <= kFlatProbeSide) {
    // Drawn within its own size: the box holds the raster whatever the document claims.
    Image natural = decoder->RasterizeSvg(svg, size->width, size->height, name);
    if (!natural.IsValid()) return nullptr;
    // A small picture of one colour throughout (a fader's square) looks the same at any size: it
    // is kept as its own raster and scaled, rather than rasterized again at the density of a
    // full-screen draw (megabytes for one colour).
    if (IsUniform(natural)) return FromImage(std::move(natural), std::move(name));
  }
  std::shared_ptr<Texture> texture(new Texture());
  texture->m_name = std::move(name);
  texture->m_width = size->width;
  texture->m_height = size->height;
  texture->m_svg = std::make_shared<const std::string>(std::move(svg));
  return texture;
}

Texture::~Texture() {
  if (m_pendingTicket != 0) Waiting().erase(m_pendingTicket);
  if (m_touched) {
    auto& touched = Touched();
    touched.erase(std::remove(touched.begin(), touched.end(), this), touched.end());
  }
  Release();
}

void Texture::Release() {
  if (m_id != kNoTexture) {
    if (RenderDevice* device = RenderDevice::FromSerial(m_deviceSerial)) {
      device->DestroyTexture(m_id);
    }
  }
  if (m_id != kNoTexture) g_heldBytes -= BytesOf(m_rasterWidth, m_rasterHeight);
  m_id = kNoTexture;
  m_rasterWidth = m_rasterHeight = 0;
  m_rasterScale = 0.0f;
  m_uvScale = {1.0f, 1.0f};
}

float Texture::BucketFor(float density) {
  if (!(density > kMinBucket)) return kMinBucket;  // also NaN
  if (density >= kMaxBucket) return kMaxBucket;
  // A small tolerance keeps exact powers (2.0) in their own bucket despite rounding.
  const float step = std::ceil(std::log2(density) * 4.0f - 1e-3f);
  return std::exp2(step / 4.0f);
}

TextureId Texture::Acquire(RenderDevice& device, float density) {
  if (device.Serial() != m_deviceSerial) {
    Release();
    m_deviceSerial = device.Serial();
    m_failed = false;
    m_ceiling = kMaxBucket;
  }
  if (m_failed) return kNoTexture;

  if (!IsVector()) {
    if (m_id == kNoTexture) {
      m_id = device.CreateTexture(m_image);
      if (m_id == kNoTexture) {
        Log::Error("render", "texture %s: the device refused it", m_name.c_str());
        m_failed = true;
        return kNoTexture;
      }
      m_rasterWidth = m_width;
      m_rasterHeight = m_height;
      g_heldBytes += BytesOf(m_width, m_height);
      m_rasterScale = 1.0f;
    }
    return m_id;
  }

  // Keep the raster within the device's limit and the picture cap whatever the draw asks for,
  // even below the smallest bucket for a document that claims a huge size.
  const int side = std::min(device.MaxTextureSize() - 2, kMaxRasterSide);
  const float limit =
      static_cast<float>(std::max(side, 1)) / static_cast<float>(std::max(m_width, m_height));
  // Most draws of a texture ask for the same density frame after frame.
  if (density != m_lastDensity) {
    m_lastDensity = density;
    m_lastBucket = BucketFor(density);
  }
  const float bucket = std::min({m_lastBucket, limit, m_ceiling});
  const float exact =
      std::clamp(density, std::min(kMinBucket, bucket), std::min(bucket, kMaxBucket));
  if (m_needFrame != g_frame) {
    m_needFrame = g_frame;
    m_frameNeed = 0.0f;
    m_frameExact = 0.0f;
  }
  m_frameNeed = std::max(m_frameNeed, bucket);
  m_frameExact = std::max(m_frameExact, exact);
  if (!m_touched) {
    m_touched = true;
    Touched().push_back(this);
  }
  // A raster made for the exact density of settled draws serves them until they need more; one
  // on its way counts as held. The first raster is made at exactly the density asked for: most
  // pictures rest at the density they first show at, and so are 1:1 copies from their first
  // frame instead of scaled ones until they settle. One that then grows takes its bucket.
  const float coming = m_pendingTicket != 0 ? m_pendingScale : 0.0f;
  const bool none = m_id == kNoTexture && coming == 0.0f;
  if (none || exact > std::max(m_rasterScale, coming)) {
    const bool first = m_id == kNoTexture;
    if (!Rasterize(device, none ? exact : bucket) && first) return kNoTexture;
    if (first) m_epoch = g_epoch;
  }
  return m_id;
}

TextureId Texture::AcquireNow(RenderDevice& device, float density) {
  const TextureId id = Acquire(device, density);
  if (id != kNoTexture || m_pendingTicket == 0) return id;
  // Drop the job and make the raster here.
  Waiting().erase(std::exchange(m_pendingTicket, 0));
  const float scale = std::exchange(m_pendingScale, 0.0f);
  const bool async = std::exchange(g_sync, true);
  (void)Rasterize(device, scale);
  g_sync = async;
  m_epoch = g_epoch;
  return m_id;
}

int Texture::RasterHeightFor(float scale) const {
  // Fit to a whole number of rows; the scale that gives is exact, the width follows from it.
  return std::max(1, static_cast<int>(std::ceil(static_cast<float>(m_height) * scale - 1e-3f)));
}

bool Texture::Rasterize(RenderDevice& device, float scale) {
  const int height = RasterHeightFor(scale);
  // The rasterizer fits the document into a box: the height decides the scale (the width has
  // room for the rounding of the rows), and neither side can pass the caps whatever the
  // document's own proportions turn out to be.
  const int side = std::min(device.MaxTextureSize(), kMaxRasterSide);
  const double wide = std::ceil(static_cast<double>(m_width) * height / m_height) + 1.0;
  const int width = static_cast<int>(std::min(wide, static_cast<double>(side)));
  const int high = std::min(height, side);
  if (Worker() != nullptr && !g_sync) {
    // Made on the worker; drawn from the frame it arrives in (TakeRasters), meanwhile the raster
    // in hand, if any. A newer request replaces an older one still on its way.
    if (m_pendingTicket != 0 && m_pendingScale == scale) return m_id != kNoTexture;
    if (m_pendingTicket != 0) Waiting().erase(m_pendingTicket);
    std::shared_ptr<ImageDecoder> decoder = ImageDecoder::CurrentShared();
    if (decoder == nullptr) (void)DecoderOrLog(m_name);
    m_pendingTicket = Worker()->Submit(std::move(decoder), m_svg, width, high, m_name);
    m_pendingScale = scale;
    Waiting()[m_pendingTicket] = this;
    return m_id != kNoTexture;
  }
  ImageDecoder* decoder = DecoderOrLog(m_name);
  Image image = decoder != nullptr ? decoder->RasterizeSvg(*m_svg, width, high, m_name) : Image{};
  if (image.IsValid()) BleedIntoTransparent(image);
  return Install(device, image, scale);
}

bool Texture::Install(RenderDevice& device, const Image& image, float scale) {
  const int height = RasterHeightFor(scale);
  const TextureId id = image.IsValid() ? device.CreateTexture(image) : kNoTexture;
  if (id == kNoTexture) {
    Log::Error("render", "texture %s: cannot rasterize %d pixels high", m_name.c_str(), height);
    // With a raster in hand keep drawing it and stop asking for more; without one, give up on
    // this device rather than retrying every frame.
    if (m_id != kNoTexture) {
      m_ceiling = m_rasterScale;
    } else {
      m_failed = true;
    }
    return false;
  }
  Release();
  m_id = id;
  m_rasterWidth = image.width;
  m_rasterHeight = image.height;
  g_heldBytes += BytesOf(image.width, image.height);
  m_rasterScale = scale;
  // Rasterizers round the raster up to whole pixels, so the drawing may end a fraction of a pixel
  // short of the raster's right and bottom edges; texture coordinates are scaled to match.
  const float exact = static_cast<float>(height) / static_cast<float>(m_height);
  m_uvScale = {
      std::min(1.0f, static_cast<float>(m_width) * exact / static_cast<float>(image.width)),
      std::min(1.0f, static_cast<float>(height) / static_cast<float>(image.height))};
  return true;
}

void Texture::SettleAfterFrame() {
  m_touched = false;
  if (m_id == kNoTexture || m_needFrame != g_frame) return;
  // Draws that keep one density for a while get a raster of exactly that density, so that each
  // source pixel lands on one screen pixel: sharper, and a plain copy for the device. Moving
  // densities (a pop-in, a resize) keep the bucket's raster meanwhile.
  if (m_frameExact != m_settledExact) {
    m_settledExact = m_frameExact;
    m_settledFrames = 0;
  }
  if (m_settledFrames <= kSettleFrames && ++m_settledFrames == kSettleFrames &&
      m_settledExact != m_rasterScale) {
    if (RenderDevice* device = RenderDevice::FromSerial(m_deviceSerial)) {
      Rasterize(*device, m_settledExact);
    }
    m_epoch = g_epoch;
    return;
  }
  if (m_epoch == g_epoch) return;
  m_epoch = g_epoch;
  if (m_frameNeed == m_rasterScale) return;
  if (RenderDevice* device = RenderDevice::FromSerial(m_deviceSerial)) {
    Rasterize(*device, m_frameNeed);
  }
}

void Texture::UseWorkerThreads(int threads) {
  // Jobs still queued are dropped: their textures ask again at their next draw.
  Worker().reset();
  for (const auto& [ticket, texture] : Waiting()) {
    texture->m_pendingTicket = 0;
    texture->m_pendingScale = 0.0f;
  }
  Waiting().clear();
  if (threads > 0) Worker() = std::make_unique<RasterWorker>(threads);
}

void Texture::TakeRasters() {
  if (Worker() == nullptr) return;
  for (RasterWorker::Finished& done : Worker()->TakeFinished()) {
    const auto it = Waiting().find(done.ticket);
    if (it == Waiting().end()) continue;  // replaced by a newer request, or the texture is gone
    Texture& texture = *it->second;
    Waiting().erase(it);
    texture.m_pendingTicket = 0;
    const float scale = std::exchange(texture.m_pendingScale, 0.0f);
    RenderDevice* device = RenderDevice::FromSerial(texture.m_deviceSerial);
    if (device == nullptr || texture.m_failed) continue;
    const bool first = texture.m_id == kNoTexture;
    if (texture.Install(*device, done.image, scale) && first) texture.m_epoch = g_epoch;
  }
}

void Texture::FinishRasters() {
  if (Worker() != nullptr) Worker()->WaitIdle();
  TakeRasters();
}

std::size_t Texture::HeldBytes() {
  return g_heldBytes;
}

void Texture::NoteOutputChanged() {
  ++g_epoch;
}

void Texture::EndFrame() {
  // Settling may destroy nothing but device textures, so the list stays intact while we walk it.
  auto& touched = Touched();
  for (Texture* texture : touched) texture->SettleAfterFrame();
  touched.clear();
  ++g_frame;
}

}  // namespace engine
