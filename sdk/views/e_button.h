#pragma once
// Which SDK button a button is; screens branch on it. Also the legal screen's document type
// (_PRIVACY_POLICY, _TERMS_OF_USE, _NONE when closed), whose member name is the document's file
// name. No values other than those below are defined.

#include <cstdint>
#include <functional>

namespace Vemu {

class EButton {
 public:
  enum E : std::int32_t {
    _NONE = 0,
    _QUIT = 1,
    _CLOSED = 2,
    _BACK = 3,
    _YES = 4,
    _NO = 5,
    _LAITER = 6,
    _ESC = 7,
    _CANCEL = 8,
    _REDIRECT = 9,
    _PRIVACY_POLICY = 10,
    _TERMS_OF_USE = 11,
    _LEGAL_TO_LINK = 14,
    _MUSIC = 15,
    _SOUND = 16,
    _LANGUAGE = 17,
    _MORE_GAMES = 18,
    _SITE = 19,
    _RATE = 20,
    _VIEW_SETTING_MAIN = 21,
    _VIEW_SETTING_LEGAL = 22,
    _VIEW_SETTING_PROFILE = 23,
    _VIEW_SETTING_SUPORT = 24,
    _SING_IN = 25,
    _SING_OUT = 26,
    _FORGOT_PASSWORD = 27,
    _ITEM = 30,
  };

  EButton() = delete;

  // The member for a number; _NONE for a number that names no member.
  [[nodiscard]] static E GetName(int _index);
  [[nodiscard]] static int GetIndex(E _eButton) { return static_cast<int>(_eButton); }
  // The member's name with its underscore ("_PRIVACY_POLICY"); "_NONE" for an unknown value.
  [[nodiscard]] static const char* GetString(E _eButton);
};

class AButton;
// A screen's handler of a finished press.
using OnClick = std::function<void(AButton& _button)>;

}  // namespace Vemu
