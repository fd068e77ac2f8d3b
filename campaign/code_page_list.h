// The Windows code pages the program knows by number, listed once: the
// conversion tables (code_page_tables.h), the command line's help and
// refusals, and the choice from the locale all take their numbers from here.
#pragma once

#include "player_text.h"

#include <array>
#include <string>
#include <string_view>

namespace kestavon {

// A single-byte code page the program converts itself where there is no
// Windows, the script it is for, and a locale that gives it, as a player
// may name one to start the program and the simulator in.
struct SingleByteCodePage {
    int number;
    std::string_view script;  // in English; Words gives the player's
    std::string_view locale;
};

// In the order of their tables. tools/code_pages/generate_code_page_tables.py
// reads the numbers from here.
inline constexpr std::array<SingleByteCodePage, 10> kSingleByteCodePages = {{
    {874, KESTAVON_TEXT("Kestavon", "Thai"), "th_TH.UTF-8"},
    {1250, KESTAVON_TEXT("Kestavon", "Central European"), "pl_PL.UTF-8"},
    {1251, KESTAVON_TEXT("Kestavon", "Cyrillic"), "ru_RU.UTF-8"},
    {1252, KESTAVON_TEXT("Kestavon", "Western European"), "en_US.UTF-8"},
    {1253, KESTAVON_TEXT("Kestavon", "Greek"), "el_GR.UTF-8"},
    {1254, KESTAVON_TEXT("Kestavon", "Turkish"), "tr_TR.UTF-8"},
    {1255, KESTAVON_TEXT("Kestavon", "Hebrew"), "he_IL.UTF-8"},
    {1256, KESTAVON_TEXT("Kestavon", "Arabic"), "ar_EG.UTF-8"},
    {1257, KESTAVON_TEXT("Kestavon", "Baltic"), "lt_LT.UTF-8"},
    {1258, KESTAVON_TEXT("Kestavon", "Vietnamese"), "vi_VN.UTF-8"},
}};

// The code pages that hold some characters in two bytes, which a system's
// language may ask for and the program does not write: Japanese, Chinese
// (simplified), Korean, Chinese (traditional).
inline constexpr std::array<int, 4> kMultiByteCodePages = {932, 936, 949, 950};

bool IsMultiByteCodePage(int code_page);

// The single-byte code pages in words, a run of consecutive numbers as one
// ("1250 to 1258"), the runs joined by `conjunction`: "874 and 1250 to
// 1258". Where `named`, a run of one code page gives its script: "874 (Thai)
// or 1250 to 1258". The words are the player's (Words); `conjunction` is
// given in the player's language.
std::string SingleByteCodePagesInWords(std::string_view conjunction, bool named);

}  // namespace kestavon
