// The text of a profile file: "[section]" header lines and "key=value"
// lines, read the way the writer finds its names, so that a reader of the
// same files can find them the same way.
//
// - A line ends with CR LF, LF or CR alone; the last line may have no end.
// - A UTF-8 byte-order mark at the very start belongs to no line, and makes
//   the whole text UTF-8; otherwise it is in the system code page.
// - A line whose first non-blank character is "[" and that holds a "]" is
//   a header; its name is what lies between them, without the blanks around
//   it. A line starting with ";" or "#" is a comment. Any other line with a
//   "=" after a non-blank name is a key line; its value is every byte after
//   the first "=" up to the line's end, as it stands.
// - Section and key names are compared ignoring letter case and the blanks
//   (spaces and tabs) around them.
// - Of several sections with the same name, only the first counts: the keys
//   of later ones are not found. Of several keys with the same name in it,
//   the first counts.
#pragma once

#include "codepage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kestavon {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 after a UTF-8 byte-order mark, the system code page otherwise.
TextEncoding EncodingOf(std::string_view text);

// Whether the text starts with a UTF-16 byte-order mark: 16-bit text that
// none of the lines above can be found in.
bool IsUtf16Text(std::string_view text);

// The text without the spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

enum class ProfileLineKind { Other, Header, Key };

// One line of a profile text, as offsets into it.
struct ProfileLine {
    std::size_t content_end = 0;  // before the line ending
    std::size_t end = 0;          // after the line ending: where the next line begins
    ProfileLineKind kind = ProfileLineKind::Other;
    std::string_view name;        // section or key name, without blanks around it
    std::size_t value_begin = 0;  // a key line's value: from just after the "=" to content_end
};

// Reads the line that begins at `begin`. With `keys_wanted` false, key
// lines read as Other, which saves the search for their "=".
ProfileLine ReadProfileLine(std::string_view text, std::size_t begin, bool keys_wanted = true);

// Where `key` of `section` stands in a text, or would go.
struct ProfileKeyPlace {
    bool section_found = false;
    bool key_found = false;
    std::size_t value_begin = 0;  // the value's bytes, when key_found
    std::size_t value_end = 0;
    // When the section is found but not the key: just after the last key
    // line of the section (or its header), where the key's line would go.
    std::size_t insert_at = 0;
};

// Finds `key` in the first section named `section`; both names are given
// in the text's encoding and compared as described above.
ProfileKeyPlace FindProfileKey(std::string_view text, std::string_view section, std::string_view key,
                               TextEncoding encoding);

// Sets `key` of `section` to `value` in `text`; returns whether the text
// changed. A found key keeps its line and only the text after its "=" is
// replaced. A missing key goes after the last key line of the section's
// first occurrence (or right under its header), a missing section at the
// end. The blanks around the given names are dropped. Every other byte is
// kept as it was; added lines end as the text's first line does (CR LF when
// it has no line ending yet).
//
// All four texts are in `encoding`, and the caller has made sure that they
// hold nothing that would break a line (see profile_writer.h).
bool SetProfileKey(std::string& text, std::string_view section, std::string_view key,
                   std::string_view value, TextEncoding encoding);

}  // namespace kestavon
