// The encodings of a profile file's text, and the conversion of the
// program's UTF-8 text into them and back.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestavon {

enum class TextEncoding {
    // The system's ANSI code page: on Windows the one the system is set to
    // (1252 in Western Europe, 1250 in Poland, 1251 in Russia); elsewhere
    // the one the locale gives the simulator under Wine, or the one named
    // at start (system_code_page_choice.h).
    SystemCodePage,
    // UTF-8, for a file that starts with a UTF-8 byte-order mark.
    Utf8,
};

// Converts UTF-8 text to `encoding`. Into the code page, a character it
// lacks becomes its closest one, as the platform's own conversion does
// ("Ł" becomes "L"), or "?" when nothing is close. A malformed UTF-8
// sequence becomes "?" in either encoding.
std::string FromUtf8(std::string_view utf8, TextEncoding encoding);

// Converts text in `encoding` to UTF-8: from the code page each byte as
// the platform's own conversion reads it; UTF-8 as it stands, with each
// malformed sequence becoming "?".
std::string ToUtf8(std::string_view text, TextEncoding encoding);

// The characters of `utf8` that `encoding` cannot store, not even as a
// close one, so that FromUtf8 would make them "?": each once, in the order
// they first come. Empty when all of them can be stored, as in UTF-8.
std::string UnstorableCharacters(std::string_view utf8, TextEncoding encoding);

// The characters of `utf8` that `encoding` stores as a close one of its
// own, each once, in the order they first come, with the one it becomes:
// {"Ł", "L"}. Empty in UTF-8, which stores every character as it is.
std::vector<std::pair<std::string, std::string>> CloseCharacters(std::string_view utf8,
                                                                 TextEncoding encoding);

// The encoding's name as players meet it: "Windows-1252", "UTF-8".
std::string EncodingName(TextEncoding encoding);

// Whether two names in `encoding` are the same, ignoring letter case
// ("[PLAYER]" and "[Player]", "É" and "é").
bool SameNameIgnoringCase(std::string_view a, std::string_view b, TextEncoding encoding);

}  // namespace kestavon
