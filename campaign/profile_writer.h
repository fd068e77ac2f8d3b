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
//
// A key whose line already reads as the value would (see ValueAsRead) may be
// left as it stands, byte for byte: KeepReadAlike asks for that. A line
// `name = "Ace"` then stays as it is for the value "Ace", as does a line of
// blanks for a value of blanks, which every reader reads as empty.
enum class ReadAlikeLine { Rewrite, Keep };

class ProfileFile {
public:
    // Reads the file at `path`; a missing file reads as empty, and is
    // created by Save (its folder never is).
    explicit ProfileFile(std::filesystem::path path, std::chrono::milliseconds lock_wait = kLockWait);

    ProfileWriteOutcome Set(std::string_view section, std::string_view key, std::string_view value,
                            ReadAlikeLine read_alike = ReadAlikeLine::Rewrite);
    ProfileWriteOutcome Save();

    // Starts the run from `text`, a whole profile file's bytes (a campaign
    // copied into place from where it was opened), in place of the file's
    // own: Save then stores that text with the run's changes, even when the
    // run changes nothing in it. Call it before the first Set of a run.
    void StartFrom(std::string text);

    // How opening the file for the run went: stored() when it is held for
    // the run, and otherwise why not.
    const ProfileWriteOutcome& opened() const { return opened_; }

    // The encoding the file's text is stored in.
    TextEncoding encoding() const { return encoding_; }

    // The fingerprint (fingerprint.h) of the file's bytes as this run found
    // them under its hold, until Save; nothing when no file was there.
    std::optional<std::uint64_t> found() const;
    // The fingerprint of the bytes the last Save left in the file.
    std::uint64_t saved() const;

    // The text as it now stands, with the run's changes: before the first
    // Set, the file's bytes as found.
    std::string Text() const { return text_->Text(); }

private:
    void Open();
    bool ReadsAlike(std::string_view section, std::string_view key, std::string_view value);

    std::filesystem::path path_;
    std::chrono::milliseconds lock_wait_;
    FileUpdate update_;
    ProfileWriteOutcome opened_;  // how the run's start went
    TextEncoding encoding_ = TextEncoding::SystemCodePage;
    std::optional<ProfileIndex> text_;  // the file as read, with the run's changes
    bool started_elsewhere_ = false;    // text_ did not come from the file
    bool found_file_ = false;  // a file was there when the run was opened
    // The fingerprint of the file found, once text_ holds another text.
    std::optional<std::uint64_t> found_elsewhere_;
};

// One key set and stored on its own.
ProfileWriteOutcome SetProfileString(std::string_view section, std::string_view key,
                                     std::string_view value, const std::filesystem::path& path);

// The same as a plain result: nonzero when the key is stored, zero when not.
std::int32_t WriteProfileString(std::string_view section, std::string_view key,
                                std::string_view value, const std::filesystem::path& path);

}  // namespace kestavon
