#pragma once
// The one localisation of the process (ILocales): made by the views root, kept for the process.
// At construction the starting language is the stored one if any, else the system language
// (Unknown counts as English); a language is offered when the table has a column for it and the
// flag folder a sprite whose name starts with its number and "_". A start language that is not
// offered becomes English. The choice is stored and its texts loaded; only the texts of the
// active language are kept, and the table is read again on every switch.

#include <map>
#include <memory>
#include <string>

#include "sdk/views/i_locales.h"

namespace Vemu {

class Locales final : public ILocales {
 public:
  static constexpr const char* mk_language = "mk_languageVemuCenter";
  static constexpr const char* kTablePath = "Vemu/Views/Languages/Localelanguage";
  static constexpr const char* kFlagFolder = "Vemu/Views/Languages/iconFlag";
  static constexpr int kEnglish = 10;

  // Creates the instance once (later calls do nothing) and sets the slot.
  static void Create();
  // Clears the slot and frees the instance (tests; a new Create reads everything again).
  static void Destroy();

  int SetLanguageActive(int _languageIDSelected) override;
  [[nodiscard]] int GetLanguage() const override { return m_languageID; }
  [[nodiscard]] std::string GetLocale(const std::string& _key) const override;
  [[nodiscard]] const std::map<int, LocaleExtra>& languagesAvailable() const override {
    return md_languagesAvailable;
  }
  [[nodiscard]] std::shared_ptr<const engine::Sprite> GetLanguageFlag(
      int _languageID) const override;

  // The text renderers' hint for scripts that several languages share ("ja", "ko", "zh-Hans",
  // "zh-Hant"); "" for the others.
  [[nodiscard]] static std::string GetTextLanguage(int _languageID);
  // True for the languages written right to left (Arabic, Hebrew).
  [[nodiscard]] static bool IsRightToLeft(int _languageID);

  // The language the texts start in: the stored choice, else the system's, else English.
  [[nodiscard]] static int PreferredLanguage();
  // The texts of that language (English when the table has no column for it), for what is
  // written before the SDK's screens exist (the daily reminder).
  [[nodiscard]] static std::map<std::string, std::string> TextsAtStart();

 private:
  Locales();
  [[nodiscard]] static std::string ReadTable();

  std::map<int, LocaleExtra> md_languagesAvailable;
  std::map<std::string, std::string> md_locale;
  int m_languageID = kEnglish;
};

}  // namespace Vemu
