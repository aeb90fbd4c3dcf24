#include "engine/render/image_header.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::uint32_t Byte(std::string_view b, std::size_t i) {
  return static_cast<unsigned char>(b[i]);
}
std::uint32_t Be16(std::string_view b, std::size_t i) {
  return Byte(b, i) << 8 | Byte(b, i + 1);
}
std::uint32_t Le16(std::string_view b, std::size_t i) {
  return Byte(b, i) | Byte(b, i + 1) << 8;
}
std::uint32_t Be32(std::string_view b, std::size_t i) {
  return Be16(b, i) << 16 | Be16(b, i + 2);
}
std::uint32_t Le32(std::string_view b, std::size_t i) {
  return Le16(b, i) | Le16(b, i + 2) << 16;
}
std::uint32_t Le24(std::string_view b, std::size_t i) {
  return Le16(b, i) | Byte(b, i + 2) << 16;
}

std::optional<ImageSize> Size(std::int64_t w, std::int64_t h) {
  if (w <= 0 || h <= 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
  return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageSize> Png(std::string_view b) {
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  return Size(Be32(b, 16), Be32(b, 20));
}

std::optional<ImageSize> Jpeg(std::string_view b) {
  // Walk the markers to the first start-of-frame.
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (Byte(b, i) != 0xFF) return std::nullopt;
    const std::uint32_t marker = Byte(b, i + 1);
    if (marker == 0xFF) {
      ++i;  // fill byte
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    const std::uint32_t length = Be16(b, i + 2);
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (i + 9 > b.size()) return std::nullopt;
      return Size(Be16(b, i + 7), Be16(b, i + 5));
    }
    if (length < 2) return std::nullopt;
    i += 2 + length;
  }
  return std::nullopt;
}

std::optional<ImageSize> Webp(std::string_view b) {
  if (b.size() < 30) return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  if (chunk == "VP8 ") return Size(Le16(b, 26) & 0x3FFF, Le16(b, 28) & 0x3FFF);
  if (chunk == "VP8L") {
    const std::uint32_t bits = Le32(b, 21);
    return Size((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
  }
  if (chunk == "VP8X") return Size(Le24(b, 24) + 1, Le24(b, 27) + 1);
  return std::nullopt;
}

// Skips a chain of GIF data sub-blocks (a length byte, then that many bytes, until a 0 length);
// the position after it, or npos when the data ends first.
std::size_t SkipSubBlocks(std::string_view b, std::size_t i) {
  while (i < b.size()) {
    const std::uint32_t length = Byte(b, i);
    ++i;
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

// The decoder allocates every frame at its own size (and the logical screen), so the largest of
// them is the picture's size: a tiny logical screen cannot hide a huge frame.
std::optional<ImageSize> Gif(std::string_view b) {
  std::int64_t width = Le16(b, 6);
  std::int64_t height = Le16(b, 8);
  if (b.size() < 13) return Size(width, height);  // no frame follows: nothing more to allocate
  std::size_t i = 13;
  if ((Byte(b, 10) & 0x80) != 0) i += 3u << ((Byte(b, 10) & 0x07) + 1);
  while (i < b.size()) {
    const std::uint32_t block = Byte(b, i);
    if (block == 0x3B) break;  // trailer
    if (block == 0x21) {       // extension: label, then sub-blocks
      i = i + 2 <= b.size() ? SkipSubBlocks(b, i + 2) : std::string_view::npos;
    } else if (block == 0x2C) {  // image descriptor
      if (i + 10 > b.size()) break;
      width = std::max<std::int64_t>(width, std::int64_t{Le16(b, i + 1)} + Le16(b, i + 5));
      height = std::max<std::int64_t>(height, std::int64_t{Le16(b, i + 3)} + Le16(b, i + 7));
      const std::uint32_t flags = Byte(b, i + 9);
      i += 10;
      if ((flags & 0x80) != 0) i += 3u << ((flags & 0x07) + 1);
      i = i + 1 <= b.size() ? SkipSubBlocks(b, i + 1) : std::string_view::npos;  // LZW code size
    } else {
      return std::nullopt;  // not a GIF block: a decoder would stop or guess
    }
    if (i == std::string_view::npos) break;
  }
  return Size(width, height);
}

// The text of attribute `name` in an element's attribute text; empty when it is absent.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: after white space, followed by '='.
    const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                                   tag[at - 1] == '\t' || tag[at - 1] == '\r');
    std::size_t i = at + name.size();
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (!starts || i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && tag[i] == ' ') ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    const char quote = tag[i++];
    const std::size_t end = tag.find(quote, i);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i, end - i);
  }
  return std::nullopt;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A number at the start of `text` (leading white space skipped), and the text after it.
std::optional<double> Number(std::string_view& text) {
  while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

// A width or height in pixels at 96 per inch, as SVG renderers read the root element's size;
// zero for a percentage or a value that does not read, which leaves the view box to decide.
double Length(std::string_view text) {
  const std::optional<double> value = Number(text);
  if (!value || *value <= 0.0) return 0.0;
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  struct Unit {
    std::string_view name;
    double pixels;
  };
  static constexpr Unit kUnits[] = {{"", 1.0},    {"px", 1.0},         {"pt", 96.0 / 72.0},
                                    {"pc", 16.0}, {"mm", 96.0 / 25.4}, {"cm", 96.0 / 2.54},
                                    {"in", 96.0}, {"em", 12.0},        {"ex", 12.0 * 0.52}};
  for (const Unit& unit : kUnits) {
    if (text == unit.name) return *value * unit.pixels;
  }
  return 0.0;
}

}  // namespace

std::optional<ImageSize> ImageHeader::PeekSvg(std::string_view svg) {
  // The root element "svg" itself, not an element whose name merely starts so ("<svgx").
  std::size_t open = svg.find("<svg");
  while (open != std::string_view::npos && open + 4 < svg.size() && !IsSpace(svg[open + 4]) &&
         svg[open + 4] != '>' && svg[open + 4] != '/') {
    open = svg.find("<svg", open + 4);
  }
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = svg.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(open + 4, close - open - 4);
  double width = Length(Attribute(tag, "width").value_or(""));
  double height = Length(Attribute(tag, "height").value_or(""));
  // A side the root element leaves open is the view box's.
  std::string_view box = Attribute(tag, "viewBox").value_or("");
  const std::optional<double> x = Number(box);
  const std::optional<double> y = x ? Number(box) : std::nullopt;
  const std::optional<double> boxWidth = y ? Number(box) : std::nullopt;
  const std::optional<double> boxHeight = boxWidth ? Number(box) : std::nullopt;
  if (boxHeight) {
    if (width <= 0.0) width = *boxWidth;
    if (height <= 0.0) height = *boxHeight;
  }
  // Past this a side is no size at all (and would overflow the conversion).
  constexpr double kLargest = 0x7fffffff;
  if (!(width > 0.0 && width <= kLargest && height > 0.0 && height <= kLargest)) {
    return std::nullopt;
  }
  return Size(static_cast<std::int64_t>(std::ceil(width - 1e-6)),
              static_cast<std::int64_t>(std::ceil(height - 1e-6)));
}
std::optional<ImageSize> ImageHeader::Peek(std::string_view b) {
  if (b.size() >= 8 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n") return Png(b);
  if (b.size() >= 3 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8 && Byte(b, 2) == 0xFF) {
    return Jpeg(b);
  }
  if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
    return Gif(b);
  }
  if (b.size() >= 26 && b.substr(0, 2) == "BM") {
    const std::int64_t w = static_cast<std::int32_t>(Le32(b, 18));
    const std::int64_t h = static_cast<std::int32_t>(Le32(b, 22));
    return Size(w, std::llabs(h));  // a negative height stores rows top down
  }
  if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WEBP") return Webp(b);
  return std::nullopt;
}

}  // namespace engine
