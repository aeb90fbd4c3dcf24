#include "sdk/views/text_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/text/text_mesh.h"

namespace Vemu {

namespace {

// The camera of the SDK's views shows 2 world units from the bottom of the screen to the top.
constexpr float kWorldHeight = 2.0f;

// One code point of UTF-8 starting at `_i`: its value and its length in bytes.
char32_t Decode(std::string_view _s, std::size_t _i, std::size_t& _length) {
  const auto c = static_cast<unsigned char>(_s[_i]);
  _length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  if (_i + _length > _s.size()) {
    _length = 1;
    return c;
  }
  char32_t value = _length == 1 ? c : c & (0xFF >> (_length + 1));
  for (std::size_t k = 1; k < _length; ++k) {
    value = (value << 6) | (static_cast<unsigned char>(_s[_i + k]) & 0x3F);
  }
  return value;
}

// Characters a line may not start with: combining marks (Thai vowels and tones, Arabic and Hebrew
// points, kana voicing marks) and closing punctuation.
bool NoBreakBefore(char32_t _c) {
  return (_c >= 0x0300 && _c <= 0x036F) || (_c >= 0x0591 && _c <= 0x05C7) ||
         (_c >= 0x064B && _c <= 0x065F) || _c == 0x0670 || _c == 0x0E31 ||
         (_c >= 0x0E34 && _c <= 0x0E3A) || (_c >= 0x0E47 && _c <= 0x0E4E) ||
         (_c >= 0x3099 && _c <= 0x309C) || _c == 0x3001 || _c == 0x3002 || _c == 0xFF01 ||
         _c == 0xFF1F || _c == 0xFF0C || _c == 0x30FC || _c == U'!' || _c == U'?' || _c == U'.' ||
         _c == U',' || _c == U':' || _c == U')' || _c == 0x061F || _c == 0x060C;
}

// The pieces a line may break between: words with their trailing blank, or single characters
// (with what must stay on them) in a text without blanks.
std::vector<std::string> Pieces(const std::string& _text) {
  std::vector<std::string> pieces;
  const bool hasBlanks = _text.find(' ') != std::string::npos;
  std::size_t i = 0;
  while (i < _text.size()) {
    std::size_t length = 0;
    const char32_t c = Decode(_text, i, length);
    const bool glue =
        !pieces.empty() && (NoBreakBefore(c) || (hasBlanks && pieces.back().back() != ' '));
    if (glue) {
      pieces.back() += _text.substr(i, length);
    } else {
      pieces.push_back(_text.substr(i, length));
    }
    i += length;
  }
  return pieces;
}

std::string TrimEnd(std::string _s) {
  while (!_s.empty() && _s.back() == ' ') _s.pop_back();
  return _s;
}

}  // namespace

float TextFit::LocalWidth(const engine::TextMesh& _mesh) {
  const float scale = std::abs(_mesh.GetTransform().LossyScale().x);
  return scale > 0.0f ? _mesh.Width() / scale : 0.0f;
}

float TextFit::LocalWidth(const engine::TextMesh& _mesh, std::string_view _text) {
  const float scale = std::abs(_mesh.GetTransform().LossyScale().x);
  return scale > 0.0f ? _mesh.MeasureWidth(_text) / scale : 0.0f;
}

float TextFit::MinTap(const engine::Transform& _transform) {
  const int height = engine::Screen::Height();
  if (height <= 0) return 0.0f;
  const engine::Vec3 scale = _transform.LossyScale();
  const float s = std::max(std::abs(scale.x), std::abs(scale.y));
  return s > 0.0f ? kMinTapPixels * kWorldHeight / static_cast<float>(height) / s : 0.0f;
}

std::vector<std::string> TextFit::Wrap(const engine::TextMesh& _mesh, const std::string& _text,
                                       float _maxWidth) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& piece : Pieces(_text)) {
    const std::string candidate = line + piece;
    if (!line.empty() && LocalWidth(_mesh, TrimEnd(candidate)) > _maxWidth) {
      lines.push_back(TrimEnd(line));
      line = piece;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(TrimEnd(line));
  return lines;
}

void TextFit::Fit(engine::TextMesh& _mesh, const std::string& _text, int _fontSize, float _maxWidth,
                  float _floor) {
  _mesh.SetFontSize(_fontSize);
  _mesh.SetText(_text);
  if (_maxWidth <= 0.0f) return;
  const float width = LocalWidth(_mesh);
  if (width <= _maxWidth) return;
  const int floorSize = std::max(1, static_cast<int>(static_cast<float>(_fontSize) * _floor));
  const int shrunk =
      static_cast<int>(static_cast<float>(_fontSize) * _maxWidth / width);  // widths scale alike
  if (shrunk >= floorSize) {
    _mesh.SetFontSize(shrunk);
    // Rounding of advances may leave it a hair too wide.
    while (_mesh.FontSize() > floorSize && LocalWidth(_mesh) > _maxWidth) {
      _mesh.SetFontSize(_mesh.FontSize() - 1);
    }
    if (LocalWidth(_mesh) <= _maxWidth) return;
  }
  _mesh.SetFontSize(floorSize);
  const std::vector<std::string> lines = Wrap(_mesh, _text, _maxWidth);
  std::string wrapped;
  for (const std::string& line : lines) wrapped += (wrapped.empty() ? "" : "\n") + line;
  _mesh.SetText(wrapped);
  // A single word wider than the box at the floor: smaller still, as much as it takes.
  const float wrappedWidth = LocalWidth(_mesh);
  if (wrappedWidth > _maxWidth) {
    _mesh.SetFontSize(
        std::max(1, static_cast<int>(static_cast<float>(floorSize) * _maxWidth / wrappedWidth)));
  }
}

}  // namespace Vemu
