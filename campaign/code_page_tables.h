// The Windows single-byte code pages the program converts itself where
// there is no Windows to do it: their bytes and the characters they store.
#pragma once

#include "code_page_list.h"

#include <array>
#include <cstddef>

namespace kestavon {

// A character and the byte it is stored as: its own, or the closest one
// the code page has ("Ł" as "L" in Windows-1252).
struct CodePageFit {
    char16_t character;
    unsigned char byte;
};

// One code page. Bytes below 0x80 are ASCII in each; `bytes` holds the
// characters of bytes 0x80 to 0xFF. `fits` lists every character from
// U+0080 up that the code page stores as something other than "?", sorted
// by character; a character it does not list becomes "?".
struct CodePageTable {
    int number;
    const char16_t* bytes;
    const CodePageFit* fits;
    std::size_t fit_count;
};

// One per code page of kSingleByteCodePages, in that order.
extern const std::array<CodePageTable, kSingleByteCodePages.size()> kCodePageTables;

}  // namespace kestavon
