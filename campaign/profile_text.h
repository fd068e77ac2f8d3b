// The text of a profile file: "[section]" header lines and "key=value" lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestavon {

// Sets `key` of `section` to `value` in `text`; returns whether the text
// changed. Sections and keys
// are matched ignoring letter case and the blanks around their names; the
// first match keeps its line and only the text after its "=" is replaced.
// A missing key goes after the last key line of the section's first
// occurrence (or right under its header), a missing section at the end.
// Every other byte is kept as it was; added lines end with CR LF.
//
// All four texts are in the file's encoding, and the caller has made sure
// that they hold nothing that would break a line (see profile_writer.h).
bool SetProfileKey(std::string& text, std::string_view section, std::string_view key,
                   std::string_view value);

// The value of `key` in `section` of `text`, found by the same rules as
// SetProfileKey finds the line it sets: names compared ignoring letter case
// and the blanks around them, only the first occurrence of the section, the
// first matching key line in it. The value is everything after the "=" up to
// the line ending, as it stands; nothing when there is no such key.
// The names are in the text's encoding.
std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key);

}  // namespace kestavon
