#include "engine/text/script_itemizer.h"

#include <algorithm>

namespace engine {
namespace {

struct Range {
  char32_t first;
  char32_t last;
  Script script;
};

// Blocks of the scripts the program shows, in ascending order. Anything else is Other; the ASCII
// and Latin-1 punctuation and the general punctuation block are Common.
constexpr Range kRanges[] = {
    {0x0041, 0x005A, Script::Latin},      {0x0061, 0x007A, Script::Latin},
    {0x00AA, 0x00AA, Script::Latin},      {0x00BA, 0x00BA, Script::Latin},
    {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x024F, Script::Latin},      {0x0250, 0x02AF, Script::Latin},
    {0x0300, 0x036F, Script::Inherited},  {0x0370, 0x03FF, Script::Greek},
    {0x0400, 0x052F, Script::Cyrillic},   {0x0591, 0x05C7, Script::Inherited},
    {0x05D0, 0x05FF, Script::Hebrew},     {0x0600, 0x064A, Script::Arabic},
    {0x064B, 0x065F, Script::Inherited},  {0x0660, 0x0669, Script::Common},
    {0x066A, 0x066F, Script::Arabic},     {0x0670, 0x0670, Script::Inherited},
    {0x0671, 0x06EF, Script::Arabic},     {0x06F0, 0x06F9, Script::Common},
    {0x06FA, 0x06FF, Script::Arabic},     {0x0750, 0x077F, Script::Arabic},
    {0x0900, 0x097F, Script::Devanagari}, {0x0E00, 0x0E7F, Script::Thai},
    {0x1100, 0x11FF, Script::Hangul},     {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},      {0x2000, 0x206F, Script::Common},
    {0x20D0, 0x20FF, Script::Inherited},  {0x2E80, 0x2FDF, Script::Han},
    {0x3000, 0x303F, Script::Han},        {0x3040, 0x30FF, Script::Han},
    {0x3130, 0x318F, Script::Hangul},     {0x31F0, 0x31FF, Script::Han},
    {0x3200, 0x33FF, Script::Han},        {0x3400, 0x4DBF, Script::Han},
    {0x4E00, 0x9FFF, Script::Han},        {0xA960, 0xA97F, Script::Hangul},
    {0xAC00, 0xD7AF, Script::Hangul},     {0xD7B0, 0xD7FF, Script::Hangul},
    {0xF900, 0xFAFF, Script::Han},        {0xFB1D, 0xFB4F, Script::Hebrew},
    {0xFB50, 0xFDFF, Script::Arabic},     {0xFE00, 0xFE0F, Script::Inherited},
    {0xFE20, 0xFE2F, Script::Inherited},  {0xFE30, 0xFE4F, Script::Han},
    {0xFE70, 0xFEFF, Script::Arabic},     {0xFF01, 0xFF60, Script::Han},
    {0xFF61, 0xFF9F, Script::Han},        {0xFFA0, 0xFFDC, Script::Hangul},
    {0xFFE0, 0xFFEE, Script::Han},        {0x20000, 0x3FFFF, Script::Han},
};

bool IsStrong(Script s) {
  return s != Script::Common && s != Script::Inherited;
}

}  // namespace

Script ScriptOf(char32_t cp) {
  if (cp < 0x80) {
    return ((cp | 0x20) >= 'a' && (cp | 0x20) <= 'z') ? Script::Latin : Script::Common;
  }
  if (cp < 0xC0 && cp != 0xAA && cp != 0xBA) return Script::Common;
  if (cp == 0xD7 || cp == 0xF7) return Script::Common;
  if (cp == 0xFEFF) return Script::Common;
  // Thai and Devanagari marks stay in their own script so that a run never starts with them.
  const auto* end = std::end(kRanges);
  const auto* it = std::upper_bound(std::begin(kRanges), end, cp,
                                    [](char32_t c, const Range& r) { return c < r.first; });
  if (it == std::begin(kRanges)) return Script::Other;
  --it;
  if (cp <= it->last) return it->script;
  // Punctuation and symbols outside the listed blocks (arrows, maths, shapes) act as Common.
  if ((cp >= 0x2070 && cp <= 0x2BFF) || (cp >= 0xFFF0 && cp <= 0xFFFF)) return Script::Common;
  return Script::Other;
}

const char* ScriptTag(Script script) {
  switch (script) {
    case Script::Common:
    case Script::Inherited:
      return "Zyyy";
    case Script::Latin:
      return "Latn";
    case Script::Greek:
      return "Grek";
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Arabic:
      return "Arab";
    case Script::Hebrew:
      return "Hebr";
    case Script::Thai:
      return "Thai";
    case Script::Devanagari:
      return "Deva";
    case Script::Han:
      return "Hani";
    case Script::Hangul:
      return "Hang";
    case Script::Other:
      return "Zzzz";
  }
  return "Zzzz";
}

bool IsRightToLeft(Script script) {
  return script == Script::Arabic || script == Script::Hebrew;
}

bool IsCombiningMark(char32_t cp) {
  if (ScriptOf(cp) == Script::Inherited) return true;
  // Thai vowels and tone marks above and below the consonant.
  if (cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E)) return true;
  // Devanagari signs and dependent vowels.
  if ((cp >= 0x0900 && cp <= 0x0903) || (cp >= 0x093A && cp <= 0x094F && cp != 0x093D) ||
      (cp >= 0x0951 && cp <= 0x0957) || cp == 0x0962 || cp == 0x0963) {
    return true;
  }
  // Korean jamo vowels and finals that combine into the syllable before them.
  return cp >= 0x1160 && cp <= 0x11FF;
}

bool IsDigit(char32_t cp) {
  return (cp >= '0' && cp <= '9') || (cp >= 0x0660 && cp <= 0x0669) ||
         (cp >= 0x06F0 && cp <= 0x06F9);
}

bool IsKana(char32_t cp) {
  return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) ||
         (cp >= 0xFF66 && cp <= 0xFF9F);
}

bool IsHangul(char32_t cp) {
  return ScriptOf(cp) == Script::Hangul;
}

bool IsRightToLeftParagraph(std::u32string_view line) {
  for (const char32_t cp : line) {
    const Script s = ScriptOf(cp);
    if (IsStrong(s)) return IsRightToLeft(s);
  }
  return false;
}

std::vector<ScriptRun> ItemizeScripts(std::u32string_view line) {
  const int n = static_cast<int>(line.size());
  std::vector<Script> resolved(line.size());
  for (int i = 0; i < n; ++i) resolved[i] = ScriptOf(line[i]);
  // Marks take the script of what they sit on.
  for (int i = 0; i < n; ++i) {
    if (resolved[i] == Script::Inherited) resolved[i] = i > 0 ? resolved[i - 1] : Script::Common;
  }
  // The first strong script, for common characters that lead the line.
  Script next = Script::Common;
  for (int i = 0; i < n; ++i) {
    if (IsStrong(resolved[i])) {
      next = resolved[i];
      break;
    }
  }
  std::vector<bool> number(line.size(), false);
  Script previous = next;
  for (int i = 0; i < n; ++i) {
    if (IsStrong(resolved[i])) {
      previous = resolved[i];
      continue;
    }
    // Digits in right-to-left text still read left to right.
    number[i] = IsRightToLeft(previous) && IsDigit(line[i]);
    resolved[i] = previous;
  }
  const bool rtlParagraph = IsRightToLeftParagraph(line);
  std::vector<ScriptRun> runs;
  bool lastIsNumber = false;
  for (int i = 0; i < n; ++i) {
    if (!runs.empty() && runs.back().script == resolved[i] && lastIsNumber == number[i]) {
      ++runs.back().count;
      continue;
    }
    lastIsNumber = number[i];
    ScriptRun run;
    run.start = i;
    run.count = 1;
    run.script = resolved[i];
    run.rightToLeft = IsRightToLeft(resolved[i]) && !number[i];
    // Levels: left-to-right text is 0 in a left-to-right paragraph and 2 in a right-to-left one;
    // right-to-left text is 1; numbers inside right-to-left text are 2.
    if (number[i]) {
      run.level = 2;
    } else if (run.rightToLeft) {
      run.level = 1;
    } else {
      run.level = rtlParagraph ? 2 : 0;
    }
    runs.push_back(run);
  }
  return runs;
}

std::vector<int> VisualRunOrder(const std::vector<ScriptRun>& runs) {
  std::vector<int> order(runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) order[i] = static_cast<int>(i);
  int highest = 0;
  int lowestOdd = 99;
  for (const ScriptRun& r : runs) {
    highest = std::max(highest, r.level);
    if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
  }
  // Rule L2: from the highest level down to the lowest odd one, reverse every stretch of runs at
  // that level or above.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    std::size_t i = 0;
    while (i < order.size()) {
      if (runs[order[i]].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < order.size() && runs[order[j]].level >= level) ++j;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                   order.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return order;
}

}  // namespace engine
