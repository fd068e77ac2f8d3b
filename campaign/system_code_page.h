// The system code page's side of codepage.h, one implementation per
// platform: the Windows API's on Windows, Windows-1252 with the platform's
// best-fit rules elsewhere.
#pragma once

#include <string>
#include <string_view>

namespace kestavon {

std::string Utf8ToSystemCodePage(std::string_view utf8);

std::string SystemCodePageToUtf8(std::string_view text);

bool SameSystemCodePageName(std::string_view a, std::string_view b);

}  // namespace kestavon
