// Choosing the system code page where there is no Windows to set it: from
// the locale, as Wine picks the ANSI code page of the Windows programs it
// runs (the simulator among them), or as the player names it.
#pragma once

#include <string>
#include <string_view>

namespace kestavon {

// Whether the program converts `code_page` itself: one of
// kSingleByteCodePages (code_page_list.h).
bool IsOfferedCodePage(int code_page);

// Makes `code_page` the system code page when it is offered; returns false
// and changes nothing when not.
bool UseSystemCodePage(int code_page);

// The ANSI code page Windows gives the language of a POSIX locale name
// ("ru_RU.UTF-8" 1251, "pl_PL" 1250, "sr_RS@latin" 1250, "ja_JP" 932),
// 1252 for "C", "POSIX", an empty name and languages without one of their
// own.
int LocaleCodePage(std::string_view locale);

// The locale that decides the characters' encoding: LC_ALL, LC_CTYPE or
// LANG, the first one set and not empty.
std::string EnvironmentLocale();

// Makes the code page of `locale` the system code page; a multi-byte one
// leaves Windows-1252 and is remembered as DeclinedSystemCodePage().
void UseLocaleCodePage(std::string_view locale);

}  // namespace kestavon
