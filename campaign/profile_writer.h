// The profile (INI) file writer: every line of a campaign file is set by one
// call of WriteProfileString.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kestavon {

enum class ProfileWriteStatus {
    Set,           // the file now holds the value, and was rewritten for it
    Unchanged,     // the file already held the value; nothing was written
    RefusedInput,  // a name or value would break the file's lines
    CannotRead,    // the file exists but could not be read (or is a folder)
    CannotWrite,   // the file could not be created or replaced
};

struct ProfileWriteOutcome {
    ProfileWriteStatus status = ProfileWriteStatus::Set;
    int error = 0;  // the system error behind CannotRead and CannotWrite

    bool stored() const {
        return status == ProfileWriteStatus::Set || status == ProfileWriteStatus::Unchanged;
    }
};

// Sets `key` of `section` to `value` in the file at `path`, creating the
// file (never its folder) if need be. Names and value are UTF-8 and stored
// in Windows-1252. Refused: an empty section or key, any CR or LF, a "]" in
// the section, a "=" in the key, and a key that would read as a header or
// comment line (starting with "[", ";" or "#"). The file is replaced
// atomically, so on any failure it stays as it was.
ProfileWriteOutcome SetProfileString(std::string_view section, std::string_view key,
                                     std::string_view value, const std::filesystem::path& path);

// The same as a plain result: nonzero when the key is stored, zero when not.
std::int32_t WriteProfileString(std::string_view section, std::string_view key,
                                std::string_view value, const std::filesystem::path& path);

}  // namespace kestavon
