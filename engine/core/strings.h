#pragma once
// Small text helpers shared by the engine's parsers (HTTP headers, input scripts, system files).
// ASCII only: bytes above 127 are never blanks and compare as they are.

#include <string_view>

namespace engine {

// Equal byte for byte, ignoring the case of ASCII letters.
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// `text` without the blanks (space, tab, line breaks, vertical tab, form feed, NUL) at either end.
[[nodiscard]] std::string_view Trim(std::string_view text);

}  // namespace engine
