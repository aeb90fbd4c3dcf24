/*
 * Turns the environment's locale name into a SystemLanguage number. Name picks the variable, and
 * FromLocaleName strips the suffixes, lowercases the rest, splits it into parts and looks the
 * first part up in a table. Chinese alone also depends on the later parts, since script and region
 * choose between its variants. The environment is read again on each call, and whatever is not
 * recognized ends as Unknown.
 */
#include "engine/system/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {
namespace {

using L = SystemLanguage;

// ISO 639 codes, with the retired ones some systems still report (iw, in, no, sh, mo).
constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},
    {"be", L::Belarusian},    {"bg", L::Bulgarian},     {"ca", L::Catalan},
    {"zh", L::Chinese},       {"cs", L::Czech},         {"da", L::Danish},
    {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},
    {"fo", L::Faroese},       {"fi", L::Finnish},       {"fr", L::French},
    {"de", L::German},        {"el", L::Greek},         {"he", L::Hebrew},
    {"iw", L::Hebrew},        {"hu", L::Hungarian},     {"is", L::Icelandic},
    {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},
    {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},
    {"lt", L::Lithuanian},    {"nb", L::Norwegian},     {"nn", L::Norwegian},
    {"no", L::Norwegian},     {"pl", L::Polish},        {"pt", L::Portuguese},
    {"ro", L::Romanian},      {"mo", L::Romanian},      {"ru", L::Russian},
    {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian},
    {"sh", L::SerboCroatian}, {"sk", L::Slovak},        {"sl", L::Slovenian},
    {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},
    {"tr", L::Turkish},       {"uk", L::Ukrainian},     {"vi", L::Vietnamese},
    {"hi", L::Hindi},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Chinese by script first (an explicit script wins), then by region; plain "zh" stays Chinese.
SystemLanguage ChineseVariant(const std::vector<std::string>& parts) {
  // Scripts get a full pass before regions so that position does not matter: "zh-hans-hk" is
  // simplified although "hk" alone means traditional.
  for (const std::string& part : parts) {
    if (part == "hans") return L::ChineseSimplified;
    if (part == "hant") return L::ChineseTraditional;
  }
  for (const std::string& part : parts) {
    if (part == "cn" || part == "sg") return L::ChineseSimplified;
    // Here "mo" is a region; as a first part, the same letters are looked up as a language and
    // give Romanian.
    if (part == "tw" || part == "hk" || part == "mo") return L::ChineseTraditional;
  }
  return L::Chinese;
}

}  // namespace

// A missing '.' or '@' is found at npos, the largest value, so min picks whichever comes first,
// and with neither the whole name stays. "sr_RS@latin" is cut to "sr_RS".
SystemLanguage SystemLocale::FromLocaleName(std::string_view name) {
  // The codeset and modifier say nothing about the language.
  name = name.substr(0, std::min(name.find('.'), name.find('@')));
  const std::string lowered = Lower(name);
  std::vector<std::string> parts;
  std::size_t start = 0;
  // With <=, even an empty name yields one empty part, so parts.front() below is valid. For
  // "zh-hant-tw" the parts start at 0, 3 and 8; the last ends at the size, 10, and start becomes
  // 11, which stops the loop.
  while (start <= lowered.size()) {
    const std::size_t end = std::min(lowered.find_first_of("_-", start), lowered.size());
    parts.push_back(lowered.substr(start, end - start));
    start = end + 1;
  }
  const std::string& language = parts.front();
  if (language.empty() || language == "c" || language == "posix") return L::Unknown;
  if (language == "zh") return ChineseVariant(parts);
  // The whole first part must match, so a longer code that merely begins with a listed one stays
  // Unknown.
  for (const auto& [code, value] : kLanguages) {
    if (code == language) return value;
  }
  return L::Unknown;
}

std::string SystemLocale::Name() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

SystemLanguage SystemLocale::Language() {
  return FromLocaleName(Name());
}

}  // namespace engine
