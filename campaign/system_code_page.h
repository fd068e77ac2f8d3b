// The system code page's side of codepage.h, one implementation per
// platform: the Windows API's on Windows; elsewhere the program's own
// tables of the code page chosen at start (system_code_page_choice.h),
// Windows-1252 until one is chosen.
#pragma once

#include <string>
#include <string_view>

namespace kestavon {

std::string Utf8ToSystemCodePage(std::string_view utf8);

std::string SystemCodePageToUtf8(std::string_view text);

bool SameSystemCodePageName(std::string_view a, std::string_view b);

// Whether the code page stores `cp` as a character other than "?": as its
// own byte or as its closest one.
bool SystemCodePageStores(char32_t cp);

// The number of the code page: 1252, 1251, ...
int SystemCodePageNumber();

// A multi-byte code page (kMultiByteCodePages) the system's language asks
// for, which the program does not convert, so that it uses
// SystemCodePageNumber() instead; 0 when there is none.
int DeclinedSystemCodePage();

}  // namespace kestavon
