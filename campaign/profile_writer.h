// The profile (INI) file writer: every line of a campaign file is set
// through it, one key at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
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

// A profile file opened for a run of writes. Each Set sees the ones before
// it; Save stores them all at once by replacing the file atomically, so a
// failure leaves the file as it was before the run, never half updated.
//
// Names and values are UTF-8 and stored in Windows-1252. Set refuses an
// empty section or key, any CR or LF, a "]" in the section, a "=" in the
// key, and a key that would read as a header or comment line (starting
// with "[", ";" or "#"); a refused Set changes nothing.
class ProfileFile {
public:
    // Reads the file at `path`; a missing file reads as empty, and is
    // created by Save (its folder never is).
    explicit ProfileFile(std::filesystem::path path);

    ProfileWriteOutcome Set(std::string_view section, std::string_view key, std::string_view value);
    ProfileWriteOutcome Save();

private:
    std::filesystem::path path_;
    int read_error_ = 0;
    std::string original_;
    std::string text_;
};

// One key set and stored on its own.
ProfileWriteOutcome SetProfileString(std::string_view section, std::string_view key,
                                     std::string_view value, const std::filesystem::path& path);

// The same as a plain result: nonzero when the key is stored, zero when not.
std::int32_t WriteProfileString(std::string_view section, std::string_view key,
                                std::string_view value, const std::filesystem::path& path);

}  // namespace kestavon
