// The profile (INI) file writer: every line of a campaign file is set
// through it, one key at a time.
#pragma once

#include "atomic_file.h"
#include "codepage.h"
#include "profile_index.h"
#include "write_outcome.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestavon {

// A profile file opened for a run of writes. Each Set sees the ones before
// it; Save stores them all at once by replacing the file atomically, so a
// failure leaves the file as it was before the run, never half updated.
//
// From opening to Save the file is held against every other writer (see
// FileUpdate): a second writer of the same file waits its turn, at most
// `lock_wait`, so neither overwrites the other's change unseen. A Set after
// Save starts a new run on the file as it then is.
//
// A file larger than any profile file (see profile_text.h) is refused
// before it is read.
//
// Names and values are UTF-8. They are stored in the system code page, or
// in UTF-8 in a file that starts with a UTF-8 byte-order mark; a file in
// UTF-16 is refused. The blanks around a section or key name are dropped.
// Set refuses an empty section or key, any CR, LF or zero character, a "]"
// in the section, a "=" in the key, and a key that would read as a header
// or comment line (starting with "[", ";" or "#"); a refused Set changes
// nothing.
class ProfileFile {
public:
    // Reads the file at `path`; a missing file reads as empty, and is
    // created by Save (its folder never is).
    explicit ProfileFile(std::filesystem::path path, std::chrono::milliseconds lock_wait = kLockWait);

    ProfileWriteOutcome Set(std::string_view section, std::string_view key, std::string_view value);
    ProfileWriteOutcome Save();

    // The encoding the file's text is stored in.
    TextEncoding encoding() const { return encoding_; }

private:
    void Open();

    std::filesystem::path path_;
    std::chrono::milliseconds lock_wait_;
    FileUpdate update_;
    ProfileWriteOutcome opened_;  // how the run's start went
    TextEncoding encoding_ = TextEncoding::SystemCodePage;
    std::optional<ProfileIndex> text_;  // the file as read, with the run's changes
};

// One key set and stored on its own.
ProfileWriteOutcome SetProfileString(std::string_view section, std::string_view key,
                                     std::string_view value, const std::filesystem::path& path);

// The same as a plain result: nonzero when the key is stored, zero when not.
std::int32_t WriteProfileString(std::string_view section, std::string_view key,
                                std::string_view value, const std::filesystem::path& path);

}  // namespace kestavon
