/*
 * Joins two resources, the flag sprites and the header row of the text table, into the set of
 * offered languages, and keeps the texts of one of them in a map for lookups. Construction picks
 * the starting language and fills that map; a later switch replaces the map, the active number and
 * the stored preference together. The static helpers work without an instance, so starting texts
 * can be read before Create has run.
 */
#include "sdk/views/locales.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprites.h"
#include "engine/resources/resources.h"
#include "engine/system/system_language.h"
#include "sdk/base/sdk_slots.h"
#include "sdk/views/locale_table.h"

namespace Vemu {

namespace {

std::unique_ptr<Locales>& Instance() {
  static std::unique_ptr<Locales> instance;
  return instance;
}

// The number before the first "_" of a flag's file name; false when there is none.
bool FlagLanguage(std::string_view _path, int& _id) {
  // For "iconFlag/10_en.png" the name is "10_en.png" and the id 10. The digits must reach right up
  // to the underscore: "10a_en.png" is refused because parsing stops at the "a".
  const std::size_t slash = _path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? _path : _path.substr(slash + 1);
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos || underscore == 0) return false;
  const auto result = std::from_chars(name.data(), name.data() + underscore, _id);
  return result.ec == std::errc() && result.ptr == name.data() + underscore;
}

}  // namespace

void Locales::Create() {
  if (Instance()) return;
  Instance().reset(new Locales());
  Set_this(Instance().get());
  SdkSlots::Track(&Instance(), &Locales::Destroy);
}

void Locales::Destroy() {
  // The slot is compared before the reset, while the instance's address is still known; a
  // different ILocales set there meanwhile stays in place.
  SdkSlots::Forget(&Instance());
  if (_this() == Instance().get()) Set_this(nullptr);
  Instance().reset();
}

std::string Locales::ReadTable() {
  auto text = engine::Resources::ReadText(kTablePath, {".txt", ".tsv", ""});
  return text ? std::move(*text) : std::string();
}

// A stored choice wins over the system language. The result may be a language that is not offered,
// so each caller does its own fallback to English.
int Locales::PreferredLanguage() {
  const int system = static_cast<int>(engine::SystemLocale::Language());
  int start = system == static_cast<int>(engine::SystemLanguage::Unknown) ? kEnglish : system;
  if (engine::Preferences::HasKey(mk_language)) {
    start = engine::Preferences::GetInt(mk_language, kEnglish);
  }
  return start;
}

std::map<std::string, std::string> Locales::TextsAtStart() {
  const std::string table = ReadTable();
  const std::map<int, int> columns = LocaleTable::ParseHeader(table);
  // Only the table's columns decide here; flags are not looked at, unlike in the constructor.
  auto column = columns.find(PreferredLanguage());
  if (column == columns.end()) column = columns.find(kEnglish);
  if (column == columns.end()) return {};
  return LocaleTable::ParseTexts(table, column->second);
}

Locales::Locales() {
  int start = PreferredLanguage();

  const std::map<int, int> columns = LocaleTable::ParseHeader(ReadTable());
  for (const std::string& path : engine::Resources::List(kFlagFolder, {".svg", ".png"})) {
    int id = 0;
    if (!FlagLanguage(path, id)) {
      engine::Log::Warning("sdk", "localisation: flag %s has no language number; skipped",
                           path.c_str());
      continue;
    }
    // With several flags for one number, the first one listed that has a column and loads is kept.
    if (md_languagesAvailable.contains(id)) continue;
    const auto column = columns.find(id);
    if (column == columns.end()) continue;
    auto flag = engine::Sprites::Load(path);
    if (!flag) continue;
    md_languagesAvailable.emplace(id, LocaleExtra(column->second, std::move(flag)));
  }
  if (!md_languagesAvailable.contains(kEnglish)) {
    engine::Log::Error("sdk", "localisation: English is not offered; texts show their keys");
  }

  // The fallback is stored too, so it replaces an earlier choice that is no longer offered. If
  // English is missing as well, md_locale stays empty and GetLocale returns the keys.
  if (!md_languagesAvailable.contains(start)) start = kEnglish;
  engine::Preferences::SetInt(mk_language, start);
  engine::Preferences::Save();
  m_languageID = start;
  const auto active = md_languagesAvailable.find(start);
  if (active != md_languagesAvailable.end()) {
    md_locale = LocaleTable::ParseTexts(ReadTable(), active->second.languageIndex());
  }
}

int Locales::SetLanguageActive(int _languageIDSelected) {
  const auto language = md_languagesAvailable.find(_languageIDSelected);
  if (language == md_languagesAvailable.end()) return m_languageID;
  // The table's temporary string lives until this statement ends, and the map owns its strings, so
  // nothing refers to the table afterwards.
  md_locale = LocaleTable::ParseTexts(ReadTable(), language->second.languageIndex());
  m_languageID = _languageIDSelected;
  engine::Preferences::SetInt(mk_language, m_languageID);
  engine::Preferences::Save();
  return m_languageID;
}

std::string Locales::GetLocale(const std::string& _key) const {
  // An entry whose text is empty is returned as empty; only an absent key comes back as itself.
  const auto text = md_locale.find(_key);
  return text == md_locale.end() ? _key : text->second;
}

std::shared_ptr<const engine::Sprite> Locales::GetLanguageFlag(int _languageID) const {
  const auto language = md_languagesAvailable.find(_languageID);
  return language == md_languagesAvailable.end() ? nullptr : language->second.flag();
}

std::string Locales::GetTextLanguage(int _languageID) {
  switch (_languageID) {
    case 22:
      return "ja";
    case 23:
      return "ko";
    case 6:
    case 40:
      return "zh-Hans";
    case 41:
      return "zh-Hant";
    default:
      return "";
  }
}

bool Locales::IsRightToLeft(int _languageID) {
  return _languageID == 1 || _languageID == 17;
}

}  // namespace Vemu
