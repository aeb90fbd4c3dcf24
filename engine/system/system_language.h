#pragma once
// The user's language as the numbers the game and its service screens store and compare: the
// system-language codes 0 Afrikaans .. 42 Hindi, 43 Unknown. On Linux it comes from the locale
// that messages are shown in (LC_ALL, then LC_MESSAGES, then LANG; the first that is set and not
// empty), whose language and region give the number; "C", "POSIX" and unset give Unknown.

#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage : int {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Hindi = 42,
  Unknown = 43,
};

class SystemLocale {
 public:
  // The language of the current environment.
  [[nodiscard]] static SystemLanguage Language();
  // The locale name the language is taken from ("de_AT.UTF-8"); empty when none is set.
  [[nodiscard]] static std::string Name();
  // The language of a locale name: "language[_REGION][.codeset][@modifier]", also with '-' and a
  // script ("zh-Hant-TW", "sr_RS@latin"). Case does not matter.
  [[nodiscard]] static SystemLanguage FromLocaleName(std::string_view name);
};

}  // namespace engine
