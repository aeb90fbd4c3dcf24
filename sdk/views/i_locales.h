#pragma once
// The SDK screens' texts in the chosen language, the offered languages with their flags, and the
// chosen language (stored across runs under "mk_languageVemuCenter"). Language identifiers are
// the system-language numbers (10 English). Main thread only.

#include <map>
#include <memory>
#include <string>

#include "sdk/views/locale_extra.h"

namespace Vemu {

class ILocales {
 public:
  ILocales() = default;
  ILocales(const ILocales&) = delete;
  ILocales& operator=(const ILocales&) = delete;
  virtual ~ILocales() = default;

  // Switches to the language if it is offered and returns the language now active; otherwise
  // returns the active language and keeps the texts.
  virtual int SetLanguageActive(int _languageIDSelected) = 0;
  [[nodiscard]] virtual int GetLanguage() const = 0;
  // The text of the key in the active language; the key itself when the table lacks it.
  [[nodiscard]] virtual std::string GetLocale(const std::string& _key) const = 0;
  [[nodiscard]] virtual const std::map<int, LocaleExtra>& languagesAvailable() const = 0;
  // The flag of an offered language; null for one that is not offered.
  [[nodiscard]] virtual std::shared_ptr<const engine::Sprite> GetLanguageFlag(
      int _languageID) const = 0;

  [[nodiscard]] static ILocales* _this() { return mi_this; }
  static void Set_this(ILocales* _locales) { mi_this = _locales; }

 private:
  static inline ILocales* mi_this = nullptr;
};

}  // namespace Vemu
