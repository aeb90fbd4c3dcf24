#include "engine/text/text_raster.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_context.h"

namespace engine {
namespace {

// Rasterizing below a few pixels gives nothing legible; above this the picture is scaled up.
constexpr int kMinPixels = 2;
constexpr int kMaxPixels = 512;
// A density change smaller than this share keeps the pictures (a button's press animation
// scales its label by a few per cent for a quarter of a second).
constexpr float kDensityTolerance = 0.12f;
// How much denser than wanted kept pictures may be.
constexpr float kDenserServes = 2.0f;

struct PixelBox {
  float x0, y0, x1, y1;
};

PixelBox ToPixels(const Affine& localToPixels, float x0, float y0, float x1, float y1) {
  PixelBox box{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Vec3 p : {Vec3{x0, y0}, Vec3{x1, y0}, Vec3{x0, y1}, Vec3{x1, y1}}) {
    const Vec3 q = localToPixels.Apply(p);
    box.x0 = std::min(box.x0, q.x);
    box.y0 = std::min(box.y0, q.y);
    box.x1 = std::max(box.x1, q.x);
    box.y1 = std::max(box.y1, q.y);
  }
  return box;
}

bool Overlaps(const PixelBox& b, float left, float top, float right, float bottom) {
  return b.x1 >= left && b.x0 <= right && b.y1 >= top && b.y0 <= bottom;
}

}  // namespace

TextRaster::~TextRaster() {
  Release();
}

void TextRaster::Release() {
  if (m_device != nullptr) {
    for (Line& line : m_lines) {
      if (line.texture != kNoTexture) m_device->DestroyTexture(line.texture);
    }
  }
  m_lines.clear();
  m_pixels = 0;
  m_version = 0;
}

int TextRaster::TextureCount() const {
  return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                        [](const Line& l) { return l.texture != kNoTexture; }));
}

bool TextRaster::Install(Line& line, const TextLayoutLine& laid, const ShapedLine& shaped,
                         float scale, float align) {
  if (!shaped.image.IsValid()) return false;
  line.texture = m_device->CreateTexture(shaped.image);
  if (line.texture == kNoTexture) return false;
  // Hinting makes the picture's width differ a little from the measured one; keep centred and
  // right-aligned lines on their edge.
  const float penX = laid.x + (laid.width - shaped.width * scale) * align;
  line.x0 = penX - shaped.originX * scale;
  line.x1 = line.x0 + static_cast<float>(shaped.image.width) * scale;
  line.y1 = laid.baseline + shaped.baseline * scale;
  line.y0 = line.y1 - static_cast<float>(shaped.image.height) * scale;
  return true;
}

void TextRaster::Draw(const DrawContext& context, const TextLayout& layout,
                      std::uint64_t layoutVersion, const Affine& localToWorld, const Color& color) {
  FontBackend* backend = FontBackend::Active();
  if (backend == nullptr || layout.Lines().empty()) return;
  const TextLayoutSettings& settings = layout.Settings();

  // The em in screen pixels: the text's local size, the object's scale along its up axis and the
  // camera's density.
  const float upScale =
      std::sqrt(localToWorld.c * localToWorld.c + localToWorld.d * localToWorld.d);
  const float wanted = settings.em * upScale * context.PixelsPerUnit();
  if (!(wanted > 0.0f)) return;
  const int pixels = std::clamp(static_cast<int>(std::lround(wanted)), kMinPixels, kMaxPixels);

  // Pictures up to twice as dense as wanted also serve, drawn smaller: two cameras of different
  // densities drawing one text (a scene and its overlay) would otherwise rasterize it again for
  // each, every frame.
  const bool densityKept =
      m_pixels > 0 && (std::fabs(static_cast<float>(m_pixels) - wanted) <=
                           std::max(1.0f, wanted * kDensityTolerance) ||
                       (static_cast<float>(m_pixels) > wanted &&
                        static_cast<float>(m_pixels) <= wanted * kDenserServes));
  if (&context.Device() != m_device || layoutVersion != m_version ||
      m_lines.size() != layout.Lines().size() || (!densityKept && pixels != m_pixels)) {
    Release();
    m_device = &context.Device();
    m_version = layoutVersion;
    m_pixels = pixels;
    m_lines.assign(layout.Lines().size(), Line{});
  }

  const Affine localToPixels = context.WorldToPixels() * localToWorld;
  const auto width = static_cast<float>(m_device->OutputWidth());
  const auto height = static_cast<float>(m_device->OutputHeight());
  const float scale = settings.em / static_cast<float>(m_pixels);
  const float align = AlignmentFactor(settings.alignment);
  const float ascent = layout.Ascent();
  const float descent = layout.Descent();

  // Decided once for the whole text: a first line the worker has finished in the meantime shows
  // the text, and the lines after it must still go to the worker.
  const bool firstPictures = !m_shown && TextRasterWorker::InUse();
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const TextLayoutLine& laid = layout.Lines()[i];
    Line& line = m_lines[i];
    if (laid.text.empty()) continue;
    // Generous bounds: marks and tall scripts reach past the line's ascent and descent.
    const float margin = settings.em;
    const PixelBox box = ToPixels(localToPixels, laid.x - margin, laid.baseline - descent - margin,
                                  laid.x + laid.width + margin, laid.baseline + ascent + margin);
    if (!Overlaps(box, 0, 0, width, height)) {
      if (line.texture != kNoTexture && !Overlaps(box, -width, -height, 2 * width, 2 * height)) {
        m_device->DestroyTexture(line.texture);
        line.texture = kNoTexture;
      }
      continue;
    }
    if (line.texture == kNoTexture) {
      if (!line.pending && firstPictures) {
        line.pending = TextRasterWorker::Submit(laid.text, settings.font, m_pixels);
      }
      if (line.pending) {
        if (!line.pending->Done()) {
          if (TextRasterWorker::InUse()) continue;
          // The worker stopped before it came to this line.
          line.pending.reset();
        } else {
          const std::shared_ptr<TextRasterWorker::Job> job = std::move(line.pending);
          if (!Install(line, laid, job->shaped, scale, align)) continue;
        }
      }
      if (line.texture == kNoTexture &&
          !Install(line, laid, backend->Shape(laid.text, settings.font, m_pixels, true), scale,
                   align)) {
        continue;
      }
    }
    m_shown = true;
    context.DrawQuad(line.texture, localToWorld, line.x0, line.y0, line.x1, line.y1, UvRect{},
                     color);
  }
}

}  // namespace engine
