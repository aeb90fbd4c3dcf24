#include "engine/platform/sdl/sdl_font_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_ttf_library.h"
#include "engine/text/utf8.h"

namespace engine::sdl {
namespace {

constexpr int kMaxPixelSize = 1024;
// Glyph coverage does not depend on size: faces are asked at whatever size they are set to.

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Characters a shaper handles without a glyph (joiners, direction marks, variation selectors).
bool IsIgnorable(char32_t cp) {
  return cp == 0x00AD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF;
}

CjkRegion RegionFor(const std::string& language, const std::u32string& text) {
  if (const auto region = CjkRegionForLanguage(language)) return *region;
  // Without a hint: kana only occur in Japanese, hangul only in Korean.
  for (const char32_t cp : text) {
    if (IsKana(cp)) return CjkRegion::Japanese;
    if (IsHangul(cp)) return CjkRegion::Korean;
  }
  return CjkRegion::SimplifiedChinese;
}

// One stretch of the line shaped in one face.
struct Piece {
  int start = 0;
  int end = 0;
  int face = 0;
  int run = 0;
  Script script = Script::Common;
  bool rightToLeft = false;
  int level = 0;
  std::vector<int> kept;  // indices of the code points drawn (missing ones left out)
  TTF_Font* font = nullptr;
  float pen = 0;       // pen advance in pixels
  int inkLeft = 0;     // pixels the picture reaches left of the pen
  float x = 0;         // pen position in the line
  int baseline = 0;    // rows from the picture's top to the baseline
  SurfacePtr surface;  // when rasterizing
};

// Splits a line into pieces: each script run in the first face that has all its characters (or
// the most of them), with single characters that face lacks moved to the first face that has
// them. Characters no face has are left out and counted.
template <class Provides>
std::vector<Piece> SplitIntoPieces(const std::u32string& text, int faces, const Provides& provides,
                                   int& missing) {
  std::vector<Piece> pieces;
  const std::vector<ScriptRun> runs = ItemizeScripts(text);
  for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
    const ScriptRun& run = runs[r];
    int runFace = -1;
    int bestCovered = 0;
    for (int f = 0; f < faces; ++f) {
      int covered = 0;
      int needed = 0;
      for (int i = run.start; i < run.start + run.count; ++i) {
        if (IsIgnorable(text[i])) continue;
        ++needed;
        if (provides(f, text[i])) ++covered;
      }
      if (covered == needed) {
        runFace = f;
        break;
      }
      if (covered > bestCovered) {
        bestCovered = covered;
        runFace = f;
      }
    }
    for (int i = run.start; i < run.start + run.count; ++i) {
      const char32_t cp = text[i];
      int face = -1;
      if (IsIgnorable(cp)) {
        face = !pieces.empty() && pieces.back().run == r ? pieces.back().face : runFace;
      } else if (runFace >= 0 && provides(runFace, cp)) {
        face = runFace;
      } else {
        for (int f = 0; f < faces && face < 0; ++f) {
          if (provides(f, cp)) face = f;
        }
      }
      if (face < 0 || cp < 0x20) {
        ++missing;
        continue;
      }
      if (pieces.empty() || pieces.back().face != face || pieces.back().run != r) {
        Piece p;
        p.start = i;
        p.face = face;
        p.run = r;
        p.script = run.script;
        p.rightToLeft = run.rightToLeft;
        p.level = run.level;
        pieces.push_back(std::move(p));
      }
      pieces.back().end = i + 1;
      pieces.back().kept.push_back(i);
    }
  }
  return pieces;
}

// Shapes one piece in its font (already opened): its pen advance, each character's share of it,
// and its picture when asked.
void ShapePiece(const SdlTtfLibrary& ttf, Piece& p, const std::u32string& text, bool rasterize,
                std::vector<float>& advances) {
  ttf.setFontScriptName(p.font, ScriptTag(p.script));
  ttf.setFontDirection(p.font, p.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  std::string utf8;
  for (const int i : p.kept) AppendUtf8(utf8, text[i]);
  int w = 0;
  int h = 0;
  if (ttf.sizeUtf8(p.font, utf8.c_str(), &w, &h) != 0) w = 0;

  // Each character's own metrics: its advance, and how far it reaches above the font's ascent.
  std::vector<float> own(p.kept.size(), 0.0f);
  float sum = 0;
  int top = 0;
  for (std::size_t k = 0; k < p.kept.size(); ++k) {
    int maxY = 0, advance = 0;
    if (ttf.glyphMetrics32(p.font, text[p.kept[k]], nullptr, nullptr, nullptr, &maxY, &advance) ==
        0) {
      own[k] = static_cast<float>(std::max(0, advance));
      top = std::max(top, maxY);
    }
    sum += own[k];
  }
  // The measured width spans the ink as well as the pen: take off what the outer glyphs reach
  // past the pen on either side (glyphs read right to left start at the logical end).
  const char32_t first = text[p.rightToLeft ? p.kept.back() : p.kept.front()];
  const char32_t last = text[p.rightToLeft ? p.kept.front() : p.kept.back()];
  int minX = 0, maxX = 0, advance = 0;
  if (ttf.glyphMetrics32(p.font, first, &minX, nullptr, nullptr, nullptr, &advance) == 0) {
    p.inkLeft = std::max(0, -minX);
  }
  int inkRight = 0;
  if (ttf.glyphMetrics32(p.font, last, nullptr, &maxX, nullptr, nullptr, &advance) == 0) {
    inkRight = std::max(0, maxX - advance);
  }
  p.pen = static_cast<float>(std::max(0, w - p.inkLeft - inkRight));
  for (std::size_t k = 0; k < p.kept.size(); ++k) {
    advances[p.kept[k]] =
        sum > 0 ? p.pen * own[k] / sum : p.pen / static_cast<float>(p.kept.size());
  }

  if (!rasterize || p.pen + static_cast<float>(p.inkLeft) <= 0) return;
  p.surface.reset(ttf.renderUtf8Blended(p.font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
  if (p.surface && p.surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    p.surface.reset(SDL_ConvertSurfaceFormat(p.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  if (!p.surface) return;
  // A picture taller than the font grows above the ascent where a glyph reaches higher (stacked
  // accents) and below the descent otherwise; the baseline moves down by the first part only.
  const int ascent = ttf.fontAscent(p.font);
  const int extra = std::max(0, p.surface->h - ttf.fontHeight(p.font));
  p.baseline = ascent + std::clamp(top - ascent, 0, extra);
}

// One picture for the line: every piece's glyphs on a shared baseline, overlaps keeping the
// stronger coverage.
void ComposeLine(const std::vector<Piece>& pieces, ShapedLine& out) {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool any = false;
  for (const Piece& p : pieces) {
    if (!p.surface) continue;
    const int x = static_cast<int>(std::lround(p.x)) - p.inkLeft;
    const int y = -p.baseline;
    left = any ? std::min(left, x) : x;
    right = any ? std::max(right, x + p.surface->w) : x + p.surface->w;
    top = any ? std::min(top, y) : y;
    bottom = any ? std::max(bottom, y + p.surface->h) : y + p.surface->h;
    any = true;
  }
  if (!any || right <= left || bottom <= top) return;
  Image& image = out.image;
  image.width = right - left;
  image.height = bottom - top;
  image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
  for (std::size_t k = 3; k < image.rgba.size(); k += 4) image.rgba[k] = 0;
  for (const Piece& p : pieces) {
    if (!p.surface) continue;
    SDL_Surface* s = p.surface.get();
    const int ox = static_cast<int>(std::lround(p.x)) - p.inkLeft - left;
    const int oy = -p.baseline - top;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * s->pitch);
      std::uint8_t* dst = &image.rgba[(static_cast<std::size_t>(oy + y) * image.width + ox) * 4];
      for (int x = 0; x < s->w; ++x) {
        const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
        dst[x * 4 + 3] = std::max(dst[x * 4 + 3], alpha);
      }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  }
  out.originX = static_cast<float>(-left);
  out.baseline = static_cast<float>(-top);
}

// FreeType allows one library across threads only if faces are made and done under a lock;
// SDL_ttf's start and stop count on a plain integer.
std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

SdlFontBackend::SdlFontBackend(std::vector<std::filesystem::path> folders, bool systemFonts,
                               bool startNow)
    : m_folders(folders),
      m_systemFonts(systemFonts),
      m_catalog(std::move(folders), systemFonts, startNow) {
  if (startNow) SdlTtfLibrary::StartLoading();
}

void SdlFontBackend::StartLoading() {
  SdlTtfLibrary::StartLoading();
  m_catalog.StartAsking();
}

bool SdlFontBackend::IsValid() const {
  return SdlTtfLibrary::Get() != nullptr;
}

SdlFontBackend::~SdlFontBackend() {
  const std::lock_guard lock(LibraryMutex());
  for (auto& [key, entry] : m_fonts) {
    // A font was opened, so the library is there.
    if (entry.font != nullptr) SdlTtfLibrary::Get()->closeFont(entry.font);
  }
  m_fonts.clear();
}

const std::vector<FontFace>& SdlFontBackend::Chain(const FontSpec& spec, CjkRegion region) {
  const auto key = std::make_pair(spec.name, static_cast<int>(region));
  auto it = m_chains.find(key);
  if (it == m_chains.end()) it = m_chains.emplace(key, m_catalog.Chain(spec.name, region)).first;
  return it->second;
}

void SdlFontBackend::EvictIfFull() {
  if (m_fonts.size() < kMaxOpenFonts) return;
  // Fonts touched by the current call are in use by it and stay open.
  auto oldest = m_fonts.end();
  for (auto it = m_fonts.begin(); it != m_fonts.end(); ++it) {
    if (it->second.lastUse < m_useClock &&
        (oldest == m_fonts.end() || it->second.lastUse < oldest->second.lastUse)) {
      oldest = it;
    }
  }
  if (oldest == m_fonts.end()) return;
  if (oldest->second.font != nullptr) {
    const std::lock_guard lock(LibraryMutex());
    SdlTtfLibrary::Get()->closeFont(oldest->second.font);
  }
  m_fonts.erase(oldest);
}

SdlFontBackend::OpenFont* SdlFontBackend::Open(const FontFace& face, int pixelSize) {
  FontKey key{face.file.string(), face.index};
  auto it = m_fonts.find(key);
  if (it == m_fonts.end()) {
    EvictIfFull();
    const SdlTtfLibrary& ttf = *SdlTtfLibrary::Get();  // asked for by a call that checked it
    TTF_Font* font = nullptr;
    {
      const std::lock_guard lock(LibraryMutex());
      font = ttf.openFontIndex(face.file.c_str(), pixelSize, face.index);
    }
    if (font == nullptr) {
      Log::Error("text", "cannot open font %s (face %ld): %s", face.file.c_str(), face.index,
                 TTF_GetError());
    }
    it = m_fonts.emplace(std::move(key), OpenFont{font, pixelSize, 0}).first;
  }
  it->second.lastUse = m_useClock;
  return &it->second;
}

TTF_Font* SdlFontBackend::Sized(const FontFace& face, int pixelSize) {
  OpenFont* open = Open(face, pixelSize);
  if (open->font == nullptr) return nullptr;
  // A new size empties the face's glyph cache, so it is changed only when a call needs another.
  if (open->pixelSize != pixelSize) {
    if (SdlTtfLibrary::Get()->setFontSize(open->font, pixelSize) != 0) {
      Log::Error("text", "cannot set font %s to %d px: %s", face.file.c_str(), pixelSize,
                 TTF_GetError());
      return nullptr;
    }
    open->pixelSize = pixelSize;
  }
  return open->font;
}

FontBackend::Factory SdlFontBackend::WorkerFactory() const {
  if (!IsValid()) return {};
  return [folders = m_folders, systemFonts = m_systemFonts]() -> std::unique_ptr<FontBackend> {
    return std::make_unique<SdlFontBackend>(folders, systemFonts);
  };
}

FontMetrics SdlFontBackend::Metrics(const FontSpec& font, int pixelSize) {
  ++m_useClock;
  const SdlTtfLibrary* const library = SdlTtfLibrary::Get();
  if (library == nullptr || pixelSize <= 0) return {};
  const SdlTtfLibrary& ttf = *library;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  for (const FontFace& face :
       Chain(font, CjkRegionForLanguage(font.language).value_or(CjkRegion::SimplifiedChinese))) {
    if (TTF_Font* f = Sized(face, pixelSize)) {
      return {static_cast<float>(ttf.fontAscent(f)), static_cast<float>(-ttf.fontDescent(f)),
              static_cast<float>(ttf.fontLineSkip(f))};
    }
  }
  return {};
}

ShapedLine SdlFontBackend::Shape(std::string_view line, const FontSpec& spec, int pixelSize,
                                 bool rasterize) {
  ++m_useClock;
  ShapedLine out;
  std::u32string text = DecodeUtf8(line);
  // A tab is drawn as a blank; fonts have no picture for it.
  std::replace(text.begin(), text.end(), U'\t', U' ');
  out.advances.assign(text.size(), 0.0f);
  const SdlTtfLibrary* const library = SdlTtfLibrary::Get();
  if (library == nullptr || text.empty() || pixelSize <= 0) return out;
  const SdlTtfLibrary& ttf = *library;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  const std::vector<FontFace>& chain = Chain(spec, RegionFor(spec.language, text));

  // A face is opened when a character is first looked for in it: Latin text in the default face
  // never opens the fallbacks (the CJK collection takes longer to open than a frame lasts).
  std::vector<TTF_Font*> probes(chain.size(), nullptr);
  std::vector<char> probed(chain.size(), 0);
  auto provides = [&](int face, char32_t cp) {
    const auto f = static_cast<std::size_t>(face);
    if (probed[f] == 0) {
      probed[f] = 1;
      probes[f] = Open(chain[f], pixelSize)->font;
    }
    return probes[f] != nullptr && ttf.glyphIsProvided32(probes[f], cp) != 0;
  };
  std::vector<Piece> pieces =
      SplitIntoPieces(text, static_cast<int>(chain.size()), provides, out.missingGlyphs);
  for (Piece& p : pieces) {
    p.font = Sized(chain[p.face], pixelSize);
    if (p.font != nullptr) ShapePiece(ttf, p, text, rasterize, out.advances);
  }

  // Display order and pen positions.
  std::vector<ScriptRun> levels;
  levels.reserve(pieces.size());
  for (const Piece& p : pieces) {
    levels.push_back({p.start, p.end - p.start, p.script, p.rightToLeft, p.level});
  }
  float penX = 0;
  for (const int index : VisualRunOrder(levels)) {
    Piece& p = pieces[index];
    p.x = penX;
    penX += p.pen;
    out.runs.push_back({p.start, p.end - p.start, p.script, p.rightToLeft,
                        p.font != nullptr ? chain[p.face].name : std::string()});
  }
  out.width = penX;
  if (rasterize) ComposeLine(pieces, out);
  return out;
}

}  // namespace engine::sdl
