#pragma once
// Splits one line of text into runs of a single writing system, so that each run can be shaped
// with a font that has its letters and with the script and direction the shaper needs (Arabic
// joining, Thai and Devanagari marks). Spaces, punctuation and marks join the run around them;
// digits inside right-to-left text form runs of their own that read left to right. Display order
// follows the Unicode reordering rule for embedding levels, in a reduced form: the paragraph takes
// the direction of its first letter, and there are no explicit embeddings.

#include <string_view>
#include <vector>

namespace engine {

enum class Script {
  Common,     // spaces, digits, punctuation, symbols
  Inherited,  // combining marks: the script of the letter before them
  Latin,
  Greek,
  Cyrillic,
  Arabic,
  Hebrew,
  Thai,
  Devanagari,
  Han,  // Chinese characters, kana and the CJK symbols and full-width forms
  Hangul,
  Other,
};

[[nodiscard]] Script ScriptOf(char32_t codePoint);
// The ISO 15924 tag a shaper expects ("Latn", "Arab"); "Zyyy" for Common, "Zzzz" for Other.
[[nodiscard]] const char* ScriptTag(Script script);
[[nodiscard]] bool IsRightToLeft(Script script);
// A mark that sits on the letter before it (accents, Thai vowels above and below, matras).
[[nodiscard]] bool IsCombiningMark(char32_t codePoint);
// European and Arabic-Indic digits.
[[nodiscard]] bool IsDigit(char32_t codePoint);
[[nodiscard]] bool IsKana(char32_t codePoint);
[[nodiscard]] bool IsHangul(char32_t codePoint);

struct ScriptRun {
  int start = 0;  // index of the first code point in the line
  int count = 0;
  Script script = Script::Common;
  bool rightToLeft = false;
  int level = 0;  // embedding level: even reads left to right

  bool operator==(const ScriptRun&) const = default;
};

// Runs in logical order covering every code point of `line` (which holds no line breaks).
[[nodiscard]] std::vector<ScriptRun> ItemizeScripts(std::u32string_view line);
// True when the first letter of the line belongs to a right-to-left script.
[[nodiscard]] bool IsRightToLeftParagraph(std::u32string_view line);
// Indices into `runs` from left to right on the screen.
[[nodiscard]] std::vector<int> VisualRunOrder(const std::vector<ScriptRun>& runs);

}  // namespace engine
