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
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestavon {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 after a UTF-8 byte-order mark, the system code page otherwise.
TextEncoding EncodingOf(std::string_view text);

// Whether the text starts with a UTF-16 byte-order mark: 16-bit text that
// none of the lines above can be found in.
bool IsUtf16Text(std::string_view text);

// The text without the spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// A key line's value (every byte after its "=") as the platform's profile
// reader gives it, and so as the simulator reads it: it ends at a zero
// character, if it holds one; the blanks around it are dropped; then one
// pair of matching quotes around it, ' or ", is dropped.
std::string_view ValueAsRead(std::string_view value);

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

// The start of every header line, in order: one pass over the text that
// looks only at the lines holding a "[".
std::vector<std::size_t> HeaderLines(std::string_view text);

// The line ending that lines added to `text` get: that of its first line,
// CR LF when it has none yet.
std::string_view LineEndingOf(std::string_view text);

// Whether text added after `text` starts on a line of its own: at the very
// start (after a byte-order mark) or after a line ending.
bool EndsAtLineStart(std::string_view text);

// The largest profile file read or updated: campaign files are a few
// kilobytes, and a file this size is something else picked by mistake.
inline constexpr std::uintmax_t kLargestProfileFile = 16u * 1024u * 1024u;

// Whether the file at `path` (links followed) is larger than that.
bool IsLargerThanAnyProfile(const std::filesystem::path& path);

}  // namespace kestavon
