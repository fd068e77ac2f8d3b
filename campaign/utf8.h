// Decoding UTF-8 one character at a time.
#pragma once

#include <string>
#include <string_view>

namespace kestavon {

inline constexpr char32_t kMalformedUtf8 = 0xFFFFFFFF;

// Decodes the UTF-8 sequence at text[pos] and moves pos past it. A malformed
// sequence gives kMalformedUtf8 and moves pos past its first byte only.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t cp);

}  // namespace kestavon
