/*
 * Converts button identifiers between numbers, enum members and names through one constant table,
 * which both lookups scan from the top. A value absent from the table falls back to _NONE or its
 * name, so an enum member works here only once it has an entry.
 */
#include "sdk/views/e_button.h"

namespace Vemu {

namespace {

struct Entry {
  EButton::E value;
  const char* name;
};

constexpr Entry kEntries[] = {
    {EButton::_NONE, "_NONE"},
    {EButton::_QUIT, "_QUIT"},
    {EButton::_CLOSED, "_CLOSED"},
    {EButton::_BACK, "_BACK"},
    {EButton::_YES, "_YES"},
    {EButton::_NO, "_NO"},
    {EButton::_LAITER, "_LAITER"},
    {EButton::_ESC, "_ESC"},
    {EButton::_CANCEL, "_CANCEL"},
    {EButton::_REDIRECT, "_REDIRECT"},
    {EButton::_PRIVACY_POLICY, "_PRIVACY_POLICY"},
    {EButton::_TERMS_OF_USE, "_TERMS_OF_USE"},
    {EButton::_LEGAL_TO_LINK, "_LEGAL_TO_LINK"},
    {EButton::_MUSIC, "_MUSIC"},
    {EButton::_SOUND, "_SOUND"},
    {EButton::_LANGUAGE, "_LANGUAGE"},
    {EButton::_MORE_GAMES, "_MORE_GAMES"},
    {EButton::_SITE, "_SITE"},
    {EButton::_RATE, "_RATE"},
    {EButton::_VIEW_SETTING_MAIN, "_VIEW_SETTING_MAIN"},
    {EButton::_VIEW_SETTING_LEGAL, "_VIEW_SETTING_LEGAL"},
    {EButton::_VIEW_SETTING_PROFILE, "_VIEW_SETTING_PROFILE"},
    {EButton::_VIEW_SETTING_SUPORT, "_VIEW_SETTING_SUPORT"},
    {EButton::_SING_IN, "_SING_IN"},
    {EButton::_SING_OUT, "_SING_OUT"},
    {EButton::_FORGOT_PASSWORD, "_FORGOT_PASSWORD"},
    {EButton::_ITEM, "_ITEM"},
};

}  // namespace

// Compares as integers, so an arbitrary number is never cast to the enum. The numbering has gaps:
// 11 returns _TERMS_OF_USE, while 12 matches no entry and returns _NONE.
EButton::E EButton::GetName(int _index) {
  for (const Entry& entry : kEntries) {
    if (static_cast<int>(entry.value) == _index) return entry.value;
  }
  return _NONE;
}

const char* EButton::GetString(E _eButton) {
  for (const Entry& entry : kEntries) {
    if (entry.value == _eButton) return entry.name;
  }
  return "_NONE";
}

}  // namespace Vemu
