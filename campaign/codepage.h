// Windows-1252, the code page campaign files are stored in.
#pragma once

#include <string>
#include <string_view>

namespace kestavon {

// Converts UTF-8 to Windows-1252. A character the code page lacks, and each
// malformed UTF-8 sequence, becomes "?", as the simulator's platform does.
std::string Utf8ToWindows1252(std::string_view utf8);

// Lower-cases one Windows-1252 byte: ASCII letters and the accented letters
// of the code page (so "[PLAYER]" and "[Player]", "É" and "é" match).
unsigned char FoldWindows1252Case(unsigned char c);

}  // namespace kestavon
