#pragma once
// UTF-8 to code points and back, for text layout. Decoding never fails: a malformed or truncated
// sequence, an overlong form or a surrogate becomes U+FFFD, one per bad byte, so that indices of
// characters stay meaningful for any input.

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
// Code points above U+10FFFF and surrogates are written as U+FFFD.
[[nodiscard]] std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
