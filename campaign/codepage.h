// Windows-1252, the code page campaign files are stored in.
#pragma once

#include <string>
#include <string_view>

namespace kestavon {

// Converts UTF-8 to Windows-1252. A character the code page lacks, and each
// malformed UTF-8 sequence, becomes "?", as the simulator's platform does.
std::string Utf8ToWindows1252(std::string_view utf8);

// Converts Windows-1252 to UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD, the replacement
// character, so that they show as something odd rather than vanish.
std::string Windows1252ToUtf8(std::string_view windows1252);

// Lower-cases one Windows-1252 byte: ASCII letters and the accented letters
// of the code page (so "[PLAYER]" and "[Player]", "É" and "é" match).
unsigned char FoldWindows1252Case(unsigned char c);

}  // namespace kestavon
